#include <gmock/gmock.h>

#include "moves.h"
#include "tests/support/latency.h"

namespace mg::test {
namespace {

Json fifteenSeconds() {
    return Json::object({{"turnSeconds", 15}});
}

// The server's own snapshot, naming the player's turn at `clock`; `fallen`, when set, lies in a pocket there.
Json snapshotOf(Match& match, const std::string& clock, int fallen = -1) {
    Json snapshot = match.server.call("snapshot");
    snapshot.set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", clock);
    Json coins = Json::array();
    for (Json coin : snapshot["coins"]["coins"].items()) {
        if (coin["cid"].asInt() == fallen) coin.set("isPocketed", true).set("positionX", 3.02f).set("positionY", 3.02f);
        coins.push(std::move(coin));
    }
    Json inner = snapshot["coins"];
    return snapshot.set("coins", inner.set("coins", coins));
}

// The player shoots a man into no pocket, a second into the turn, and the report of the resting board goes. The server
// says nothing more: no stop of the clock, no word of the next turn, no answer to a ping.
void shootAndReport(Match& match, Player& me) {
    waitForTurn(me);
    match.server.setScripted(true);
    me.run(1);
    shoot(me, {0, -750});
    match.waitForReceived("EndTurn");
}

// The new turn is the player's to shoot, and the report of the last one does not go again.
void expectPlayed(Match& match, Player& me, const std::string& clock) {
    me.run(0.5f);
    EXPECT_TRUE(isMyTurn(me)) << "clock " << clock;
    EXPECT_FALSE(me.engine().shared<carrom::GlobalParam>().stopTurn);
    if (isMyTurn(me)) {
        shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease", 2, 2);
    }
    EXPECT_EQ(match.server.received("EndTurn").size(), 1u) << "the report went again";
}

}  // namespace

// The line goes soon after the report, and the opponent's short turn passes meanwhile; the snapshot that answers the
// return names the player's next turn, which lasts 8 s where the last one lasted 15. A snapshot does not say how long
// its turn lasts: its clock, far from any the shot turn's could read, shows a new turn, whenever it seems to have
// begun. Whether the server had read the report before the line went (a ping answered after it) changes nothing.
TEST(Snapshot, OfANewTurnShorterThanTheLastIsPlayed) {
    struct Case {
        const char* clock;
        bool isReportRead;
    };
    for (const auto& [clock, isReportRead] :
         {Case{"7.84", false}, Case{"7", false}, Case{"7.84", true}, Case{"7", true}}) {
        SCOPED_TRACE(fmt::format("clock {}, report {}", clock, isReportRead ? "read" : "not known to be read"));
        Match match({.game = "carrom", .serverOptions = fifteenSeconds()});
        Player& me = match.player();
        if (isReportRead) match.server.reply("ping", "pong");
        shootAndReport(match, me);
        // Down 2.7 s after the report either way: the player hears of neither the opponent's turn nor their own next.
        me.run(isReportRead ? 1.5f : 0.3f);
        me.run(isReportRead ? 1.2f : 2.4f);
        match.server.emit("reconnectToGame", snapshotOf(match, clock));
        expectPlayed(match, me, clock);
    }
}

// The opponent has left: the server skips them and starts the player's next turn as soon as the report comes, then
// closes the socket. The snapshot that answers the return reads what is left of that 15-s turn, 0.7 s on, rounded down
// or finely; the shot turn's clock, which the server never said it stopped, would have run down much further.
TEST(Snapshot, OfTheNextTurnWhenTheOpponentIsSkippedIsPlayed) {
    for (const char* clock : {"14", "14.29"}) {
        SCOPED_TRACE(fmt::format("clock {}", clock));
        Match match({.game = "carrom", .serverOptions = fifteenSeconds()});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        match.server.emit("playerLeftTheGame", Json::object({{"roomID", "room1"}, {"playerID", "player2"}}));
        shoot(me, {0, -750});  // at once: the clock still reads above 14
        match.waitForReceived("EndTurn");
        me.run(0.7f);
        match.server.emit("reconnectToGame", snapshotOf(match, clock));
        expectPlayed(match, me, clock);
    }
}

// The player's shot pockets a man (as the server tells) and wins them the next turn, whose clock the server lets run on
// from the shot turn's; the line goes within a moment of the report, before any ping is answered. The snapshot names
// the player at that running clock, with the board where the shot found it but for the fall, as a server keeps it that
// does not take the report's. The report had gone, and a clock that the server never stopped tells nothing against it.
TEST(Snapshot, OfTheTurnThatAPocketWonAfterTheReportWentIsPlayed) {
    for (const float gap : {0.0f, 0.3f}) {
        SCOPED_TRACE(fmt::format("line down {} s after the report", gap));
        Match match({.game = "carrom", .serverOptions = fifteenSeconds()});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        match.server.setScripted(true);
        me.run(1);
        shoot(me, {0, -750});
        match.waitForReceived("strikerRelease");
        match.server.emit("coinPotted", Json::object({{"roomId", "room1"},
                                                      {"playerId", "player1"},
                                                      {"cid", 3},
                                                      {"positionX", 3.02f},
                                                      {"positionY", 3.02f},
                                                      {"index", 0},
                                                      {"turnId", "player1"}}));
        match.waitForReceived("EndTurn");
        me.run(gap + 1.5f);
        const std::string clock = fmt::format("{:.2f}", params.currentTurnTimer);
        match.server.emit("reconnectToGame", snapshotOf(match, clock, 3));
        expectPlayed(match, me, clock);
    }
}

// The player shoots, and the line dies without a sign: the server stopped the shot turn's clock at the shot, but that
// news never reaches here, and the report goes into the dead socket. On return the snapshot names the player at the
// stopped clock, to the hundredth, on the board where the shot found it: the server still waits for the report, which
// goes again, and the shot is not taken a second time. (In whole seconds that clock reads as the next turn's would,
// begun as the report came, on a server that keeps the board the shot found.)
TEST(Snapshot, OfTheShotTurnStoppedUnheardWithTheReportLostStaysShot) {
    for (const float below : {0.0f, 0.05f, 0.2f}) {
        SCOPED_TRACE(fmt::format("the server's stop {} s below the shot here", below));
        Match match({.game = "carrom", .serverOptions = fifteenSeconds()});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        const Json before = match.server.call("snapshot");
        match.server.setScripted(true);
        me.run(1);
        shoot(me, {0, -750});
        match.waitForReceived("strikerRelease");
        const float shotReading = params.currentTurnTimer;
        match.waitForReceived("EndTurn");
        me.run(2.5f);
        const std::string clock = fmt::format("{:.2f}", shotReading - below);
        match.server.emit("reconnectToGame",
                          Json(before).set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", clock));
        me.run(0.5f);
        EXPECT_FALSE(isMyTurn(me)) << "the shot turn offered again at " << clock;
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        EXPECT_EQ(match.server.received("EndTurn").size(), 2u) << "the lost report did not go again";
    }
}

// As above, on a line whose round trip is 0.3 or 0.35 s (slow, still below the unstable-line limit): the server
// stopped the clock when the shot reached it, about a round trip below the reading here at the shot.
TEST(Snapshot, OfTheShotTurnStoppedUnheardOnASlowerLineStaysShot) {
    for (const float below : {0.3f, 0.35f}) {
        SCOPED_TRACE(fmt::format("the server's stop {} s below the shot here", below));
        Match match({.game = "carrom", .serverOptions = fifteenSeconds()});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        match.server.delay(below, "pong");
        waitForTurn(me);
        me.waitUntil([&] { return readingOf(me, "pingtxt") >= below * 1000; }, kPatience, "the slow line measured");
        const Json before = match.server.call("snapshot");
        match.server.setScripted(true);
        me.run(1);
        shoot(me, {0, -750});
        match.waitForReceived("strikerRelease");
        const float shotReading = params.currentTurnTimer;
        match.waitForReceived("EndTurn");
        me.run(2.5f);
        const std::string clock = fmt::format("{:.2f}", shotReading - below);
        match.server.emit("reconnectToGame",
                          Json(before).set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", clock));
        me.run(0.5f);
        EXPECT_FALSE(isMyTurn(me)) << "the shot turn offered again at " << clock << ", shot at " << shotReading;
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        EXPECT_EQ(match.server.received("EndTurn").size(), 2u) << "the lost report did not go again";
    }
}

}  // namespace mg::test

namespace mg::test {

// A striker place that the server wrote a hair past the edge, as a turn's may be, is the edge: a snapshot of the
// opponent's turn puts the striker there, a pre-start is taken whole, and the opponent's shot from there is replayed.
namespace {

Json withStrikersAt(Json record, const char* list, float y) {
    Json players = Json::array();
    for (Json player : record[list].items()) {
        Json striker = player["strikerData"];
        players.push(player.set("strikerData", striker.set("positionX", 0.0f).set("positionY", y)));
    }
    return record.set(list, players);
}

}  // namespace

TEST(Snapshot, WithTheStrikerPlaceAHairPastTheEdgeIsTaken) {
    for (const float y : {3.0f, 3.305f}) {
        SCOPED_TRACE(fmt::format("y {}", y));
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        const Json snapshot = withStrikersAt(snapshotOf(match, "10"), "playersInRoom", y);
        match.server.emit("reconnectToGame", Json(snapshot).set("currentTurnPlayer", "bot1"));
        me.run(0.5f);
        EXPECT_FALSE(isMyTurn(me));
        const Vec2 striker = boardOf(me).striker().position();
        EXPECT_NEAR(striker.x, 0, 1e-4f);
        EXPECT_NEAR(striker.y, std::min(y, carrom::kEdge), 1e-4f) << "the striker left where the last turn had it";
    }
}

TEST(PreStart, WithTheStrikerPlaceAHairPastTheEdgeIsTaken) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    match.server.setScripted(true);
    const Json preStart = withStrikersAt(match.server.sent("preStart").back().data, "playersInRoom", 3.305f);
    match.server.emit("preStart", Json(preStart).set("coinsCount", "4"));
    me.run(0.3f);
    EXPECT_TRUE(me.sees("preStarPanel"));
    EXPECT_EQ(me.text("seat0/coinCollecttxt"), "<sprite=0>0/4");
}

TEST(Replay, OfAShotFromAPlaceAHairPastTheEdgePlaysFromTheEdge) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    match.server.setScripted(true);
    const Json turn = match.server.sent("turn").back().data;
    match.server.emit("turn", Json(turn)
                                  .set("turnPlayerID", "bot1")
                                  .set("strikerPosition", Json::object({{"positionX", 0.0f}, {"positionY", 3.3f}})));
    me.run(0.5f);
    ASSERT_FALSE(isMyTurn(me));
    match.server.emit("strikerReleasedMovement", Json::object({{"forcex", 0.0f},
                                                               {"forcey", -1500.0f},
                                                               {"roomID", "room1"},
                                                               {"positionX", 0.0f},
                                                               {"playerID", "bot1"},
                                                               {"positionY", 3.305f},
                                                               {"cid", 100},
                                                               {"color", ""}}));
    me.step();
    const Vec2 striker = boardOf(me).striker().position();
    EXPECT_TRUE(me.engine().shared<carrom::GlobalParam>().IsStrikerMove) << "the shot was not replayed";
    EXPECT_NEAR(striker.x, 0, 1e-3f);
    EXPECT_LT(striker.y, carrom::kEdge);
}

}  // namespace mg::test
