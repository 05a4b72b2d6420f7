#include <gmock/gmock.h>

#include "moves.h"
#include "tests/support/latency.h"

namespace mg::test {

using testing::Contains;
using testing::Not;

// On a phone busy elsewhere for seconds at a time, the turn's ring loses every frame whole, as the server's clock
// does, and the striker closes when the server's last moments of the turn come.
TEST(TurnClock, KeepsTheServersTimeThroughFramesOfSeconds) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    const auto& params = me.engine().shared<carrom::GlobalParam>();
    const float left = params.currentTurnTimer;
    ASSERT_GT(left, 8);
    for (int i = 0; i < 3; ++i) match.stall(2);
    EXPECT_NEAR(params.currentTurnTimer, left - 6, 0.1f);
    me.screenshot("carrom-turn-through-long-frames");
    EXPECT_NEAR(me.node("seat0/timerImage").get<Image>().fillAmount(), (left - 6) / params.turnTimerDuration, 0.01f);
    match.stall(left - 6 - 0.6f);
    shoot(me, {0, 2000});
    EXPECT_THAT(match.server.received("strikerRelease"), testing::IsEmpty());
}

// The search's and the pre-start's countdowns, too, lose every frame whole, as the server's do.
TEST(TurnClock, TheCountdownsBeforeTheMatchKeepTheServersTimeThroughFramesOfSeconds) {
    Json room;
    Json preStart;
    {
        Match match({.game = "carrom"});
        waitForTurn(match.player());
        room = match.server.sent("roomJoined").back().data;
        preStart = match.server.sent("preStart").back().data;
    }
    Match match({.game = "carrom", .scripted = true});
    Player& me = match.player();
    match.waitForReceived("authPlayer");
    match.send("roomJoined", room.set("waitingTimerTime", 20));
    for (int i = 0; i < 3; ++i) match.stall(2);
    EXPECT_EQ(me.text("waitingTimertxt"), "14");
    match.send("preStart", preStart.set("gameStartTime", "9.4"));
    for (int i = 0; i < 3; ++i) match.stall(2);
    EXPECT_EQ(me.text("preStartTimertxt"), "3");
}

// The countdowns before the match, told at the end of a long frame, have lost nothing of that frame; one that a long
// frame runs past its end shows no count below zero. (The turn's clock is not given the frame back: the shot clock
// reads it against the server's own readings.)
TEST(TurnClock, CountdownsToldAtTheEndOfALongFrameKeepTheirWholeTimeAndEndAtZero) {
    Json room;
    Json preStart;
    {
        Match match({.game = "carrom"});
        waitForTurn(match.player());
        room = match.server.sent("roomJoined").back().data;
        preStart = match.server.sent("preStart").back().data;
    }
    Match match({.game = "carrom", .scripted = true});
    Player& me = match.player();
    match.waitForReceived("authPlayer");
    match.server.emit("roomJoined", room.set("waitingTimerTime", 20));
    match.stall(5);
    EXPECT_EQ(me.text("waitingTimertxt"), "20");
    match.stall(30);
    EXPECT_EQ(me.text("waitingTimertxt"), "0");
    match.server.emit("preStart", preStart.set("gameStartTime", "9.4"));
    match.stall(5);
    EXPECT_EQ(me.text("preStartTimertxt"), "9");
    match.stall(30);
    EXPECT_EQ(me.text("preStartTimertxt"), "0");
}

// Whose turn it is and whether it has been shot, as the news of it comes: late, again, or only in a snapshot.

// The server hangs up on a player as each turn starts and answers the return late, so that the player hears of the
// turn only from a snapshot, which here comes when its clock has run below where the last shot left it. The player on
// turn pockets a man and goes again; in that new turn the one on turn shoots, and the one watching plays the shot.
TEST(Snapshot, OfANewTurnThatHasRunDownIsPlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {"onTurn", "no"}, {"onTurn", "floor"}, {"onTurn", "ceil"}, {"watching", "no"}, {"watching", "round"}};
    for (const auto& [away, rounding] : cases) {
        SCOPED_TRACE(fmt::format("{}, clock {}", away, rounding));
        const bool watches = std::string_view(away) == "watching";
        Match match({.game = "carrom",
                     .humans = watches ? 2 : 1,
                     .serverOptions = choosing(Json::object({{"carrom.hangsUpAtTheTurn", away},
                                                             {"carrom.snapshotLate", 3},
                                                             {"carrom.clockInWholeSeconds", rounding}}),
                                               coinsCount(3))});
        Player& me = match.player();
        const char* absent = watches ? "player2" : "player1";
        waitForTurn(me);
        match.waitUntil([&] { return !match.server.sent("reconnectToGame", absent).empty(); });
        lineUp(match, 3);
        const size_t snapshots = match.server.sent("reconnectToGame", absent).size();
        const size_t joins = match.server.received("joinGame", absent).size();
        // The first snapshot of the new turn is lost in a drop, and the next comes when its clock has run on.
        match.server.swallow("reconnectToGame", {.player = absent, .count = 1});
        pocketLinedUp(me);
        match.waitForReceived("EndTurn");
        match.waitUntil([&] { return match.server.received("joinGame", absent).size() > joins; });
        match.run(3.5f);
        match.server.dropConnections(absent);
        match.waitUntil([&] { return match.server.sent("reconnectToGame", absent).size() > snapshots; });
        match.step();
        me.waitUntil([&] { return isMyTurn(me); }, 2, "the new turn");
        EXPECT_LT(match.player(watches ? 2 : 1).engine().shared<carrom::GlobalParam>().currentTurnTimer, 17.5f);
        if (!watches) {
            shoot(me, {0, 2000});
            match.waitForReceived("strikerRelease", 2);
            continue;
        }
        Player& other = match.player(2);
        const auto& theirs = other.engine().shared<carrom::GlobalParam>();
        other.run(0.5f);
        EXPECT_FALSE(theirs.stopTurn);
        EXPECT_FALSE(theirs.isLocalPlayerTurn);
        shoot(me, {0, 2000});
        match.waitForSent("strikerReleasedMovement", 2);
        other.step();
        EXPECT_TRUE(boardOf(other).isRolling()) << "the opponent's shot is not replayed";
    }
}

// One shot a turn: the turn announced again with its running clock is the turn that was shot, whether its end has
// been reported or a snapshot has come between.
TEST(Snapshot, OrATurnAnnouncedAgainLeavesAShotTurnShot) {
    for (const bool snapshotFirst : {false, true}) {
        SCOPED_TRACE(snapshotFirst ? "after a snapshot" : "after the report");
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        shoot(me, {0, -750});
        match.waitForReceived("EndTurn");
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        if (snapshotFirst) {
            Json snapshot = match.server.call("snapshot");
            snapshot.set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", "0");
            match.server.emit("reconnectToGame", snapshot);
            me.run(0.3f);
        }
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", params.currentTurnTimer));
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me));
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        EXPECT_EQ(match.server.received("preTemp").size(), 1u);
    }
}

// A player who pockets a piece goes again, and a server may let that new turn's clock run on from the shot turn's, in
// fine or in whole seconds: the turn announced after the report went is played, whether the pocketing was seen here or
// only heard from the server, and whether the server stopped the shot turn's clock, which the new one runs on below.
// Without a pocket the same news is the shot turn announced again (above).
TEST(Turn, OfThePlayerWhoPocketedWhoseClockRunsOnFromTheShotIsPlayed) {
    struct Case {
        bool isWhole;
        bool isHeardOnly;
        bool isStopped;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}, {true, false, true}};
    for (const auto& [isWhole, isHeardOnly, isStopped] : cases) {
        SCOPED_TRACE(fmt::format("{}, the pocket {}, the clock {}", isWhole ? "whole seconds" : "fine",
                                 isHeardOnly ? "heard only" : "seen here", isStopped ? "stopped" : "running"));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        if (!isHeardOnly) lineUp(match, 3);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        if (isHeardOnly) {
            shoot(me, {0, -750});
            match.waitForReceived("strikerRelease");
            const Json potted = Json::object({{"roomId", "room1"},
                                              {"playerId", "player1"},
                                              {"cid", 3},
                                              {"positionX", 3.02f},
                                              {"positionY", 3.02f},
                                              {"index", 0},
                                              {"turnId", "player1"}});
            match.server.emit("coinPotted", potted);
        } else {
            pocketLinedUp(me);
        }
        const double shotAt = me.engine().clock().time;
        const float shotReading = params.currentTurnTimer;
        if (isStopped) match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        match.waitForReceived("EndTurn");
        me.run(0.5f);  // the server's pause before the next turn
        const float runOn = shotReading - static_cast<float>(me.engine().clock().time - shotAt);
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", isWhole ? std::floor(runOn) : runOn));
        me.run(0.3f);
        EXPECT_TRUE(isMyTurn(me));
        shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease", 2);
        match.waitForReceived("EndTurn", 2);
    }
}

// A pocketing shot; the server stopped the clock, and announces the shot turn again at that stopped reading, to the
// hundredth or in whole seconds, just after the report went, having said nothing of the man that fell. A running new
// turn would not read the stopped clock.
// The server's reading lies off this client's at the news of the stop by how much slower or faster that news came
// than the turn's.
TEST(Turn, APocketingTurnAnnouncedAgainAtTheStoppedClockStaysShot) {
    struct Case {
        const char* rounding;
        float jitter;  // the server's stopped reading, less this client's
    };
    for (const auto& [rounding, jitter] :
         {Case{"", 0}, Case{"floor", 0}, Case{"ceil", 0}, Case{"", 0.05f}, Case{"", -0.05f}, Case{"", -0.1f}}) {
        SCOPED_TRACE(fmt::format("rounding '{}', {} s off", rounding, jitter));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        waitForTurn(me);
        lineUp(match, 3);
        me.run(1);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        pocketLinedUp(me);
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.2f);
        const float reading = me.engine().shared<carrom::GlobalParam>().currentTurnTimer;
        const std::string_view round = rounding;
        const float told = round == "floor"  ? std::floor(reading)
                           : round == "ceil" ? std::ceil(reading)
                                             : std::round((reading + jitter) * 100) / 100;
        match.waitForReceived("EndTurn");
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", told));
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me)) << "the shot turn, announced again at " << told;
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        EXPECT_EQ(match.server.received("preTemp").size(), 1u);
    }
}

// A pocketing shot whose man the server names ("coinPotted") 0.2 s after it stopped the clock; once the report has
// gone, a "turn" of the player at the stopped reading, to the hundredth or in whole seconds. When the man is the
// player's own, the server owes them a further turn, and a turn it sent once it had the report is that one: it comes
// no sooner than about a round trip after the report went. On a line measured slow, a turn that comes at once after
// the report left the server before the report reached it, and is the shot turn told again; as it is when the man
// that fell is the opponent's, which wins the player nothing, or when the shot was also a foul.
TEST(Turn, OfThePlayerOwedABonusAtTheStoppedReadingAfterTheReportIsPlayed) {
    // A foul in the same shot, before or after the man fell. A piece put back once the shot has ended follows from
    // the server's judgement of it, which may give the turn on: as when the player's last man fell with the queen
    // not covered.
    enum class Foul { None, StrikerBefore, StrikerAfter, Penalty, PenaltyAfterTheEnd };
    struct Case {
        const char* what;
        int fallen;  // 3 is one of the player's white men, 4 one of the opponent's black ones
        Foul foul;
        bool isWhole;
        float lineRoundTrip;  // what the pongs measure
        float after;          // the turn's news, in seconds after the report reached the server
        bool isPlayed;
        // The colours a snapshot tells, in place of the player's seat's "White" and the fallen man's own.
        const char* seatColour = nullptr;
        const char* manColour = nullptr;
    };
    const Case cases[] = {
        {"an own man, at once", 3, Foul::None, false, 0, 0, true},
        {"the same in whole seconds", 3, Foul::None, true, 0, 0, true},
        {"on a slow line, after the report's way up and the turn's way down", 3, Foul::None, false, 0.3f, 0.3f, true},
        {"on a slow line, at once", 3, Foul::None, false, 0.3f, 0, false},
        {"the opponent's man, at once", 4, Foul::None, false, 0, 0, false},
        {"an own man, then the striker", 3, Foul::StrikerAfter, false, 0, 0, false},
        {"the striker, then an own man", 3, Foul::StrikerBefore, false, 0, 0, false},
        {"an own man, then a piece put back as a penalty", 3, Foul::Penalty, false, 0, 0, false},
        {"an own man, and a piece put back once the report has gone", 3, Foul::PenaltyAfterTheEnd, false, 0, 0, true},
        // Only "White" is the white seat, and only "white" a white man: any other text is black.
        {"a white man, the seat told \"white\"", 3, Foul::None, false, 0, 0, false, "white"},
        {"a man told \"White\", the seat \"White\"", 3, Foul::None, false, 0, 0, false, nullptr, "White"},
        {"a man told \"WHITE\", the seat told \"white\"", 3, Foul::None, false, 0, 0, true, "white", "WHITE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        if (c.lineRoundTrip > 0) match.server.delay(c.lineRoundTrip, "pong");
        const auto recoloured = [&](Json record) {
            Json players = Json::array(), coins = Json::array();
            for (Json player : record["playersInRoom"].items()) {
                if (c.seatColour && player["playerID"].asText() == "player1") player.set("color", c.seatColour);
                players.push(player);
            }
            record.set("playersInRoom", players);
            if (!record["coins"].isArray()) return record;
            for (Json coin : record["coins"].items()) {
                if (c.manColour && coin["cid"].asInt() == c.fallen) coin.set("color", c.manColour);
                coins.push(coin);
            }
            return record.set("coins", coins);
        };
        if (c.seatColour || c.manColour) {
            // The men take their colours from the first "preStart" only: this one, made from the server's table.
            match.server.hold("preStart", {.count = 1});
            const auto table = [&] {
                try {
                    return match.server.call("snapshot");
                } catch (const std::exception&) {
                    return Json();
                }
            };
            me.waitUntil([&] { return table()["playersInRoom"].size() == 2; }, kPatience, "the table filled");
            me.run(0.2f);
            const Json seated = table();
            const Json preStart = Json(seated)
                                      .set("coins", seated["coins"]["coins"])
                                      .set("gameStartTime", "3")
                                      .set("coinsCount", "3")
                                      .set("underArm", false);
            match.server.emit("preStart", recoloured(preStart));
            me.run(0.2f);
            match.server.release("preStart");
        }
        waitForTurn(me);
        if (c.lineRoundTrip > 0)
            me.waitUntil([&] { return readingOf(me, "pingtxt") >= c.lineRoundTrip * 1000; }, kPatience,
                         "the slow line measured");
        lineUp(match, c.fallen);
        me.run(1);
        match.server.setScripted(true);
        if (c.seatColour || c.manColour) {
            // A snapshot tells the seats again (the men keep the colours that "preStart" gave them).
            match.server.emit("reconnectToGame", recoloured(match.server.sent("reconnectToGame").back().data));
            me.run(0.5f);
            ASSERT_TRUE(isMyTurn(me));
        }
        const Json turn = match.server.sent("turn").back().data;
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.2f);
        const float reading = params.currentTurnTimer;
        const auto fell = [&](int cid) {
            match.server.emit("coinPotted", Json::object({{"roomId", "room1"},
                                                          {"playerId", "player1"},
                                                          {"cid", cid},
                                                          {"positionX", 3.02f},
                                                          {"positionY", 3.02f},
                                                          {"index", 0},
                                                          {"turnId", "player1"}}));
        };
        if (c.foul == Foul::StrikerBefore) fell(carrom::kStrikerId);
        fell(c.fallen);
        if (c.foul == Foul::StrikerAfter) fell(carrom::kStrikerId);
        const auto penalty = [&] {
            match.server.emit("coinPottedPentality", Json::object({{"cid", c.fallen},
                                                                   {"roomId", "room1"},
                                                                   {"playerID", "player1"},
                                                                   {"positionX", 1.0f},
                                                                   {"positionY", 1.0f}}));
        };
        if (c.foul == Foul::Penalty) penalty();
        match.waitForReceived("EndTurn");
        if (c.foul == Foul::PenaltyAfterTheEnd) {
            penalty();
            me.step();
        }
        if (c.after > 0) me.run(c.after);
        const float told = c.isWhole ? std::floor(reading) : std::round(reading * 100) / 100;
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", told));
        me.run(0.3f);
        EXPECT_EQ(isMyTurn(me), c.isPlayed) << "a turn at " << told << ", the clock stopped at " << reading;
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), c.isPlayed ? 2u : 1u);
        EXPECT_EQ(match.server.received("preTemp").size(), c.isPlayed ? 2u : 1u);
    }
}

// An app started again after its player shot knows of the shot only what the server says: the snapshot's clock of the
// shot turn reads nothing left, and so does that turn when it is announced again, whether the server stopped its clock
// or let it run on. The player cannot shoot it a second time, and shoots the next turn of their own.
TEST(Snapshot, AShotTurnAnnouncedAgainToAnAppStartedAgainStaysShot) {
    for (const bool runsOn : {false, true}) {
        SCOPED_TRACE(runsOn ? "a clock that runs on" : "a stopped clock");
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.waitsForTheEndTurn", true},
                                                             {"carrom.turnAnnouncedAgain", 8},
                                                             {"carrom.clockRunsOn", runsOn}}))});
        Player& me = match.player();
        waitForTurn(me);
        shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease");
        me.restart();
        const double snapshotAt = match.waitForSent("reconnectToGame").time;
        const WireEvent again = match.waitForSent("turn", 2);
        ASSERT_GT(again.time, snapshotAt);
        ASSERT_EQ(again.data["turnPlayerID"], "player1");
        me.run(0.3f);
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);

        const double endAt = match.waitForSent("endTurnSync").time;
        me.waitUntil(
            [&] {
                const auto turns = match.server.sent("turn", "player1");
                return turns.back().time > endAt && turns.back().data["turnPlayerID"] == "player1";
            },
            kPatience, "the next turn");
        me.run(0.3f);
        shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease", 2);
    }
}

// A server that waits for the shooter's report of the resting board hears it, and the men that fell on the way, once
// the player is back: whether the snapshot came while the pieces still rolled, they came to rest offline, or the
// background stopped them where they stood; also from a server that never said it stopped the turn's clock, whose
// snapshot reads it as it has run on, through the seconds the app spent in the background; and from a server that
// writes its places rounded.
TEST(Snapshot, AShotCutOffByADropIsStillReported) {
    enum class Cut { Drop, Offline, Background };
    struct Case {
        Cut cut;
        bool clockRunsOn;
        const char* places;
    };
    for (const auto& [cut, clockRunsOn, places] :
         {Case{Cut::Drop, false, "no"}, Case{Cut::Offline, false, "no"}, Case{Cut::Background, false, "no"},
          Case{Cut::Background, true, "no"}, Case{Cut::Drop, false, "tenth"}, Case{Cut::Drop, false, "hundredth"}}) {
        SCOPED_TRACE(fmt::format("{}{}, places rounded: {}",
                                 cut == Cut::Drop      ? "a snapshot while it rolls"
                                 : cut == Cut::Offline ? "at rest offline"
                                                       : "paused",
                                 clockRunsOn ? ", the clock running on" : "", places));
        Json choices = Json::object({{"carrom.waitsForTheEndTurn", true}, {"carrom.placesRounded", places}});
        if (clockRunsOn) choices.set("carrom.clockRunsOn", true).set("carrom.clockAfterTheShot", true);
        Match match({.game = "carrom", .serverOptions = choosing(choices, coinsCount(3))});
        Player& me = match.player();
        waitForTurn(me);
        lineUp(match, 3);
        pocketLinedUp(me);
        me.run(0.1f);
        if (cut == Cut::Offline) {
            me.setReachable(false);
            me.run(5);
            me.setReachable(true);
        } else if (cut == Cut::Background) {
            // Gone after the man fell, while the striker still rolls.
            me.waitUntil([&] { return !match.server.received("poting").empty(); }, 2, "the man's fall");
            ASSERT_TRUE(boardOf(me).isRolling());
            me.pause();
            me.run(2);
            me.resume();
        } else {
            match.server.dropConnections("player1");
        }
        match.waitForSent("reconnectToGame", 2);
        const WireEvent end = match.waitForReceived("EndTurn", 1, 5);
        EXPECT_GT(end.time, match.server.sent("reconnectToGame").back().time);
        EXPECT_EQ(end.data["coins"][3]["isPocketed"], true);
        const auto potting = match.server.received("poting", "player1");
        ASSERT_EQ(potting.size(), 1u);
        EXPECT_EQ(potting[0].data["cid"], 3);
        me.waitForText("seat0/coinCollecttxt", "<sprite=0>2/3", 2);
        waitForTurn(me);
        EXPECT_EQ(match.server.received("EndTurn").size(), 1u);
    }
}

// The opponent's resting board, late: it comes after the player's own "turn". Before the player's shot it sets the
// board the shot starts from; once the player has shot, that shot has left it behind: the shot rolls on, and its end
// goes once.
TEST(Sync, OfTheOpponentsTurnLeavesThePlayersShotInPlay) {
    for (const bool afterTheShot : {false, true}) {
        SCOPED_TRACE(afterTheShot ? "after the shot" : "before the shot");
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        Json coins = Json::array();
        const Json snapshot = match.server.call("snapshot");
        for (Json coin : snapshot["coins"]["coins"]) {
            coins.push(coin["cid"] == 5 ? coin.set("positionX", 1.5f).set("positionY", 1.5f) : coin);
        }
        const Json sync = Json::object({{"playerID", "bot1"},
                                        {"roomID", me.engine().shared<carrom::GlobalParam>().RoomID.str()},
                                        {"coins", coins},
                                        {"StrikerPosx", 0},
                                        {"StrikerPosy", 2.45f}});
        const carrom::Board& board = boardOf(me);
        if (afterTheShot) {
            shoot(me, {0, 2000});
            me.run(0.2f);
            ASSERT_TRUE(board.isRolling());
        }
        match.server.emit("endTurnSync", sync);
        me.step();
        if (!afterTheShot) {
            EXPECT_EQ(board.coin(5).position(), (Vec2{1.5f, 1.5f}));
            EXPECT_TRUE(isMyTurn(me));
            shoot(me, {0, 2000});
        } else {
            EXPECT_TRUE(board.isRolling());
        }
        const Json end = match.waitForReceived("EndTurn").data;
        me.run(1);
        EXPECT_EQ(match.server.received("EndTurn").size(), 1u);
        EXPECT_EQ(board.coin(5).position(),
                  (Vec2{end["coins"][5]["positionX"].asFloat(), end["coins"][5]["positionY"].asFloat()}));
    }
}

// The player's own resting board, late: the player pocketed a man, and it comes once they have shot again in the turn
// that this won them. It ends the turn it was sent for: the new shot rolls on, and its end goes.
TEST(Sync, OfThePlayersLastTurnLeavesTheNextShotInPlay) {
    Match match({.game = "carrom", .serverOptions = coinsCount(3)});
    Player& me = match.player();
    waitForTurn(me);
    lineUp(match, 3);
    match.server.hold("endTurnSync", {.player = "player1"});
    pocketLinedUp(me);
    match.waitForReceived("EndTurn");
    match.waitForSent("turn", 2);
    waitForTurn(me);
    const carrom::Board& board = boardOf(me);
    shoot(me, {0, 2000});
    me.run(0.2f);
    ASSERT_TRUE(board.isRolling());
    match.server.release("endTurnSync");
    me.step();
    EXPECT_TRUE(board.isRolling());
    me.screenshot("carrom-late-own-sync");
    const Json end = match.waitForReceived("EndTurn", 2).data;
    me.run(1);
    EXPECT_EQ(match.server.received("EndTurn").size(), 2u);
    EXPECT_EQ(toJson(board.records()), end["coins"]);
}

// After the start a "roomJoined" only says who sits where: the board stays in view, and the player's side with it.
TEST(Snapshot, ARoomJoinedOrAListInAnotherOrderLeavesTheBoardAsItIs) {
    // When the "roomJoined" comes, after the snapshot or before it; and whether the players are listed in another
    // order.
    const std::pair<const char*, bool> cases[] = {{"after", false}, {"after", true}, {"before", true}};
    for (const auto& [roomJoined, otherOrder] : cases) {
        SCOPED_TRACE(fmt::format("roomJoined {}, {} order", roomJoined, otherOrder ? "another" : "the same"));
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.roomJoinedInMidMatch", roomJoined},
                                                             {"carrom.playersInAnotherOrder", otherOrder}}))});
        Player& me = match.player();
        waitForTurn(me);
        match.server.dropConnections("player1");
        match.waitForSent("reconnectToGame", 1);
        match.waitForSent("roomJoined", 2);
        me.run(1);
        EXPECT_FALSE(me.sees("searchPanel"));
        EXPECT_EQ(me.scene().camera().rotation, 0);
        EXPECT_TRUE(isMyTurn(me));
        me.screenshot("carrom-back-in-the-match");
    }
}

// A man that the server has taken off rolls on unseen, and is not heard either: not even when the striker hits it.
TEST(Hits, OfAPieceTakenOffAreNotHeard) {
    Match match({.game = "carrom", .serverOptions = coinsCount(3)});
    Player& me = match.player();
    waitForTurn(me);
    Json places = Json::object();
    for (int cid = 0; cid < 7; ++cid) places.set(std::to_string(cid), nullptr);
    places.set("3", Json::array({0, 0}));
    match.server.call("arrange", places);
    match.step();
    match.server.setScripted(true);
    me.forget();
    shoot(me, {0, 2000});
    match.server.emit("coinPotted", Json::parse(R"({"cid":3,"playerId":"player1","positionX":0,"positionY":0})"));
    me.run(2);
    EXPECT_THAT(me.sounds(), Not(Contains("strikerHitCoinSound")));
    EXPECT_THAT(me.sounds(), Contains("strikerHitEdgeSound"));
}

}  // namespace mg::test

namespace mg::test {
namespace {

// The player aims for five seconds and pockets a man; the turn that this wins them is not announced to `untold`, who
// hears of it only from a snapshot. Gives the clock at which the shot stopped the turn, as `params` read it.
float pocketWithTheNextTurnUntold(Match& match, Player& me, const char* untold, const carrom::GlobalParam& params) {
    waitForTurn(me);
    lineUp(match, 3);
    me.run(5);
    match.server.swallow("turn", {.player = untold, .count = 1});
    pocketLinedUp(me);
    me.run(0.3f);
    EXPECT_TRUE(params.stopTurn) << "the shot stops the clock";
    const float stopped = params.currentTurnTimer;
    match.waitForReceived("EndTurn");
    me.waitUntil([&] { return match.server.call("snapshot")["currentTurnTimerTimeStamp"].asFloat() > 0; }, 5,
                 "the new turn");
    return stopped;
}

}  // namespace

// The player pockets a man and goes again, but hears of the new turn only from the snapshot that answers a drop, which
// comes when the new turn's clock reads about where the shot stopped the old one, finely or in whole seconds. The
// new turn began after the shot ended: after the server's resting board came, or, when the server sends that to the
// other player only, after the server had read this player's report.
TEST(Snapshot, OfTheNextTurnOfTheSamePlayerReadingNearTheShotIsPlayed) {
    struct Case {
        const char* rounding;
        float offset;
        bool isSyncToTheOpponentOnly;
    };
    std::vector<Case> cases;
    for (const char* rounding : {"no", "round"}) {
        for (const float offset : {-3.0f, -1.5f, -0.6f, -0.2f, 0.0f, 0.3f, 1.0f})
            cases.push_back({rounding, offset, false});
        for (const float offset : {-0.6f, 0.0f, 0.3f}) cases.push_back({rounding, offset, true});
    }
    for (const auto& [rounding, offset, isSyncToTheOpponentOnly] : cases) {
        SCOPED_TRACE(fmt::format("clock {}, snapshot {} s from the stopped reading{}", rounding, offset,
                                 isSyncToTheOpponentOnly ? ", no resting board for the shooter" : ""));
        Match match(
            {.game = "carrom",
             .serverOptions = choosing(Json::object({{"carrom.clockInWholeSeconds", rounding},
                                                     {"carrom.syncToTheOpponentOnly", isSyncToTheOpponentOnly}}),
                                       coinsCount(3))});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        const float stopped = pocketWithTheNextTurnUntold(match, me, "player1", params);
        me.waitUntil(
            [&] {
                return match.server.call("snapshot")["currentTurnTimerTimeStamp"].asFloat() <= stopped + offset + 0.3f;
            },
            25, "the clock");
        const size_t snapshots = match.server.sent("reconnectToGame").size();
        match.server.dropConnections("player1");
        match.waitForSent("reconnectToGame", snapshots + 1, 5);
        me.run(0.5f);
        EXPECT_TRUE(isMyTurn(me));
        EXPECT_FALSE(params.stopTurn);
    }
}

// The connection drops as the player shoots, and the server keeps the player out until a later turn of theirs has
// begun. The report of that old shot never got through; the snapshot that answers the return shows the later turn,
// which is a new one, and the player shoots in it.
TEST(Snapshot, OfALaterTurnAfterAReportLostWithTheConnectionIsPlayed) {
    Match match({.game = "carrom", .serverOptions = coinsCount(3)});
    Player& me = match.player();
    const auto& params = me.engine().shared<carrom::GlobalParam>();
    waitForTurn(me);
    shoot(me, {0, 2000});
    match.waitForReceived("strikerRelease");
    match.server.setDoor("connections", "reject");
    match.server.dropConnections();
    bool wasOthers = false;
    me.waitUntil(
        [&] {
            const Json snapshot = match.server.call("snapshot");
            const bool isMine = snapshot["currentTurnPlayer"] == "player1";
            wasOthers = wasOthers || !isMine;
            return wasOthers && isMine && snapshot["currentTurnTimerTimeStamp"].asFloat() > 6;
        },
        60, "a later turn of the player's at the server");
    ASSERT_TRUE(match.server.received("EndTurn").empty());
    const size_t snapshots = match.server.sent("reconnectToGame", "player1").size();
    match.server.setDoor("connections", "accept");
    match.waitForSent("reconnectToGame", snapshots + 1, 10);
    me.waitUntil([&] { return isMyTurn(me) && !params.stopTurn; }, 3, "the new turn, open to a shot");
    shoot(me, {0, 2000});
    match.waitForReceived("strikerRelease", 2, 3);
}

// The same for the one watching: the opponent pockets and goes again, the watcher hears of that turn only from a
// snapshot whose clock reads about where the shot stopped the old one, and plays the opponent's next shot.
TEST(Snapshot, OfTheOpponentsNextTurnReadingNearTheShotLetsTheWatcherPlayIt) {
    for (const char* rounding : {"no", "round"}) {
        SCOPED_TRACE(rounding);
        Match match(
            {.game = "carrom",
             .humans = 2,
             .serverOptions = choosing(Json::object({{"carrom.clockInWholeSeconds", rounding}}), coinsCount(3))});
        Player& me = match.player();
        Player& other = match.player(2);
        const auto& theirs = other.engine().shared<carrom::GlobalParam>();
        const float stopped = pocketWithTheNextTurnUntold(match, me, "player2", theirs);
        me.waitUntil(
            [&] { return match.server.call("snapshot")["currentTurnTimerTimeStamp"].asFloat() <= stopped + 0.1f; }, 25);
        const size_t snapshots = match.server.sent("reconnectToGame", "player2").size();
        match.server.dropConnections("player2");
        me.waitUntil([&] { return match.server.sent("reconnectToGame", "player2").size() > snapshots; }, 5);
        me.run(0.5f);
        EXPECT_FALSE(theirs.stopTurn) << "the ring stands still";
        ASSERT_TRUE(isMyTurn(me));
        shoot(me, {0, 2000});
        match.waitForSent("strikerReleasedMovement", 2);
        other.step();
        EXPECT_TRUE(boardOf(other).isRolling()) << "the opponent's shot is not replayed";
        EXPECT_FALSE(theirs.isLocalPlayerTurn);
    }
}

// One shot a turn, when a snapshot and then the turn announced again both read the stopped clock, finely or whole.
TEST(Snapshot, AndTheTurnAnnouncedAgainAtTheStoppedClockLeaveItShot) {
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "whole" : "fine");
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        me.run(3);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        shoot(me, {0, -750});
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.2f);
        const float reading = me.engine().shared<carrom::GlobalParam>().currentTurnTimer;
        match.waitForReceived("EndTurn");
        me.run(1);
        Json snapshot = match.server.call("snapshot");
        const std::string text = whole ? fmt::format("{}", std::round(reading)) : fmt::format("{:.2f}", reading);
        snapshot.set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", text);
        match.server.emit("reconnectToGame", snapshot);
        me.run(0.3f);
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", whole ? std::round(reading) : reading));
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me));
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
    }
}

// The news of the player's second turn comes late, the clock stop at once; the shot comes to rest offline, and the
// player is back some seconds later. The server waits for the report with its clock stopped where the shot left it:
// the turn is the shot one, and its report goes once.
TEST(Snapshot, OfAShotTurnWhoseNewsCameLateStaysShotAfterAnOfflineRest) {
    for (const float lateBy : {0.0f, 0.3f, 0.6f}) {
        for (const float away : {2.0f, 6.0f, 12.0f}) {
            SCOPED_TRACE(fmt::format("away {} s, turn {} s late", away, lateBy));
            Match match({.game = "carrom",
                         .serverOptions = choosing(
                             Json::object({{"carrom.waitsForTheEndTurn", true}, {"carrom.clockAfterTheShot", true}}),
                             coinsCount(3))});
            Player& me = match.player();
            waitForTurn(me);
            lineUp(match, 3);
            if (lateBy > 0) match.server.delay(lateBy, "turn", {.player = "player1", .count = 1});
            pocketLinedUp(me);
            match.waitForReceived("EndTurn");
            me.waitUntil([&] { return isMyTurn(me); }, 5, "the second turn");
            me.run(3);
            shoot(me, {0, 2000});
            me.run(0.1f);
            me.setReachable(false);
            me.run(away);
            const size_t snapshots = match.server.sent("reconnectToGame").size();
            me.setReachable(true);
            match.waitForSent("reconnectToGame", snapshots + 1, 5);
            me.run(0.5f);
            EXPECT_FALSE(isMyTurn(me));
            EXPECT_EQ(match.server.received("EndTurn").size(), 2u);
        }
    }
}

// The report of the resting board goes into a connection that has died without a sign; the snapshot that answers the
// return still shows the shot turn, whose server waits for that report with its clock stopped. The report goes again,
// with the board where this shot left it.
TEST(Snapshot, ThatShowsTheShotTurnStillRunningBringsItsLostReportAgain) {
    Match match({.game = "carrom",
                 .serverOptions = choosing(Json::object({{"carrom.waitsForTheEndTurn", true}}), coinsCount(3))});
    Player& me = match.player();
    waitForTurn(me);
    lineUp(match, 3);
    pocketLinedUp(me);
    me.waitUntil([&] { return !match.server.received("poting").empty(); }, 3, "the man's fall");
    match.server.silenceConnections("player1");
    me.waitUntil([&] { return !boardOf(me).isRolling(); }, 10, "the rest");
    const Json rested = toJson(boardOf(me).records());
    me.run(0.5f);
    const size_t snapshots = match.server.sent("reconnectToGame").size();
    match.server.dropConnections("player1");
    match.waitForSent("reconnectToGame", snapshots + 1, 10);
    const WireEvent end = match.waitForReceived("EndTurn", 1, 3);
    EXPECT_EQ(end.data["coins"], rested);
    me.run(1);
    EXPECT_EQ(match.server.received("EndTurn").size(), 1u);
    EXPECT_EQ(toJson(boardOf(me).records()), match.server.call("snapshot")["coins"]["coins"]);
}

// Shot at once; the server ends the shot and pauses before the next turn, keeping the clock where the shot left it; a
// snapshot in that pause names the shot turn. It is not a turn to shoot again, and the next turn starts from the
// server's board.
TEST(Snapshot, InThePauseAfterAQuickShotsEndLeavesItShot) {
    for (const bool opponentOnly : {false, true}) {
        SCOPED_TRACE(opponentOnly ? "resting board to the opponent only" : "resting board to both");
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.clockAfterTheShot", true},
                                                             {"carrom.pauseBetweenTurns", 3},
                                                             {"carrom.syncToTheOpponentOnly", opponentOnly}}))});
        Player& me = match.player();
        waitForTurn(me);
        shoot(me, {0, -750});
        match.waitForReceived("EndTurn");
        me.run(1.2f);  // the resting board, or the answer to a ping after the report
        match.server.dropConnections("player1");
        const Json snapshot = match.waitForSent("reconnectToGame").data;
        EXPECT_EQ(snapshot["currentTurnPlayer"], "player1");
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me)) << "clock " << snapshot["currentTurnTimerTimeStamp"].dump();
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        match.waitForSent("turn", 2, 10);
        me.waitUntil([&] { return !boardOf(me).isRolling(); }, 10, "the rest");
        me.run(0.5f);
        EXPECT_EQ(toJson(boardOf(me).records()), match.server.call("snapshot")["coins"]["coins"])
            << "the board in the next turn";
        match.server.takeRefusals();
    }
}

// Shot after 3 s, the line drops 2.4 s after the report, late in the server's pause before the next turn, when a new
// turn could have run down to where the shot stopped the clock. A clock that reads to the hundredth just where it
// stopped is the kept one. (In whole seconds a running clock reads so for two seconds of every turn: there only when
// the turn began tells, and the next turn of the same player is played.)
TEST(Snapshot, LateInThePauseWithAFineClockLeavesTheShotTurnShot) {
    {
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.clockAfterTheShot", true},
                                                             {"carrom.pauseBetweenTurns", 3},
                                                             {"carrom.clockInWholeSeconds", "no"}}))});
        Player& me = match.player();
        waitForTurn(me);
        me.run(3);
        shoot(me, {0, -750});
        match.waitForReceived("EndTurn");
        me.run(2.4f);
        ASSERT_EQ(match.server.sent("turn").size(), 1u) << "still in the pause";
        match.server.dropConnections("player1");
        const Json snapshot = match.waitForSent("reconnectToGame").data;
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me)) << "clock " << snapshot["currentTurnTimerTimeStamp"].dump();
        match.server.takeRefusals();
    }
}

// The report went; before any word that the server has it, a snapshot names the shot turn, clock kept, and carries the
// server's resting board, which is not quite the player's. The server's board stands.
TEST(Snapshot, OfTheShotTurnAfterTheReportSetsTheServersBoard) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    me.run(3);
    match.server.setScripted(true);
    shoot(me, {0, 2000});
    match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
    me.run(0.2f);
    const float reading = me.engine().shared<carrom::GlobalParam>().currentTurnTimer;
    const WireEvent end = match.waitForReceived("EndTurn", 1, 15);
    Json coins = end.data["coins"];
    Json moved = Json::array();
    for (size_t i = 0; i < coins.size(); ++i) {
        Json coin = coins[i];
        if (i == 4 && !coin["isPocketed"].asBool()) coin.set("positionX", coin["positionX"].asFloat() + 0.05f);
        moved.push(coin);
    }
    Json snapshot = match.server.call("snapshot");
    snapshot.set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", fmt::format("{:.2f}", reading));
    Json inner = snapshot["coins"];
    inner.set("coins", moved);
    snapshot.set("coins", inner);
    match.server.emit("reconnectToGame", snapshot);
    me.run(0.5f);
    EXPECT_EQ(toJson(boardOf(me).records()), moved);
    EXPECT_FALSE(isMyTurn(me));
}

// The player pockets a man and the line goes while the shot rolls; the shot rests offline. A server that does not wait
// for the report ends the shot on its prediction and gives the player the next turn: its board is where the shot came
// to rest here. Back in that turn, the player plays it.
TEST(Snapshot, AfterAnOfflineRestTheNextTurnThatTheServerGaveIsPlayed) {
    for (const float away : {14.0f, 18.0f}) {
        SCOPED_TRACE(fmt::format("away {} s", away));
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.waitsForTheEndTurn", false},
                                                             {"carrom.settlesOnThePrediction", false},
                                                             {"carrom.pauseBetweenTurns", 0},
                                                             {"carrom.snapshotLate", 0}}),
                                               coinsCount(3))});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        lineUp(match, 3);
        me.run(2);
        pocketLinedUp(me);
        me.waitUntil([&] { return !match.server.received("poting").empty(); }, 3, "the man's fall");
        me.setReachable(false);
        me.step();
        ASSERT_TRUE(match.server.received("EndTurn").empty());
        me.run(away);
        const size_t snapshots = match.server.sent("reconnectToGame").size();
        me.setReachable(true);
        const Json snapshot = match.waitForSent("reconnectToGame", snapshots + 1, 5).data;
        ASSERT_EQ(snapshot["currentTurnPlayer"], "player1");
        me.run(0.5f);
        EXPECT_TRUE(isMyTurn(me)) << "clock " << snapshot["currentTurnTimerTimeStamp"].dump() << ", here "
                                  << params.currentTurnTimer;
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(16);
        EXPECT_TRUE(match.server.sent("sendRemainingSkipChancesData", "player1").empty()) << "the turn lapsed";
        match.server.takeRefusals();
    }
}

// An 8-second turn: the player pockets a man at once and goes again, but hears of the new turn only from a snapshot, in
// whole seconds, which reads about where the shot stopped the clock. The shot rested offline and the server settled it
// without the report.
TEST(Snapshot, OfThePocketingPlayersNextTurnInWholeSecondsIsPlayed) {
    for (const char* rounding : {"floor", "ceil", "round"}) {
        SCOPED_TRACE(fmt::format("clock {}", rounding));
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.clockInWholeSeconds", rounding},
                                                             {"carrom.waitsForTheEndTurn", false},
                                                             {"carrom.settlesOnThePrediction", false},
                                                             {"carrom.pauseBetweenTurns", 0},
                                                             {"carrom.snapshotLate", 0}}),
                                               coinsCount(3).set("turnSeconds", 8))});
        Player& me = match.player();
        waitForTurn(me);
        lineUp(match, 3);
        pocketLinedUp(me);
        me.waitUntil([&] { return !match.server.received("poting").empty(); }, 3, "the man's fall");
        me.setReachable(false);
        me.waitUntil([&] { return match.server.call("snapshot")["currentTurnTimerTimeStamp"].asFloat() > 0; }, 15,
                     "the new turn");
        const size_t snapshots = match.server.sent("reconnectToGame").size();
        me.setReachable(true);
        const Json snapshot = match.waitForSent("reconnectToGame", snapshots + 1, 5).data;
        ASSERT_EQ(snapshot["currentTurnPlayer"], "player1");
        me.run(0.3f);
        EXPECT_TRUE(isMyTurn(me)) << "clock " << snapshot["currentTurnTimerTimeStamp"].dump();
        if (isMyTurn(me)) shoot(me, {0, 2000});
        me.run(8);
        EXPECT_TRUE(match.server.sent("sendRemainingSkipChancesData", "player1").empty()) << "the turn lapsed";
        match.server.takeRefusals();
    }
}

// The one watching goes offline while the replay of a pocketing shot rolls, and its man falls there offline. By the
// return the server has settled that shot and the same player has shot again: the fall that the server has from the
// shooter is not reported into the new shot.
TEST(Snapshot, AfterAWatchersOfflineReplayReportsNoFallOfTheShotBefore) {
    Match match({.game = "carrom",
                 .humans = 2,
                 .serverOptions = choosing(Json::object({{"carrom.waitsForTheEndTurn", false},
                                                         {"carrom.settlesOnThePrediction", false},
                                                         {"carrom.relayLate", 0},
                                                         {"carrom.pauseBetweenTurns", 0},
                                                         {"carrom.snapshotLate", 0}}),
                                           coinsCount(3))});
    Player& me = match.player();
    Player& other = match.player(2);
    waitForTurn(me);
    lineUp(match, 3);
    pocketLinedUp(me);
    match.waitForSent("strikerReleasedMovement");
    other.step();
    other.setReachable(false);
    match.waitForReceived("EndTurn");
    match.waitUntil([&] { return isMyTurn(me); });
    match.run(2);
    shoot(me, {0, 2000});
    match.waitForReceived("strikerRelease", 2);
    const size_t snapshots = match.server.sent("reconnectToGame", "player2").size();
    other.setReachable(true);
    match.waitUntil([&] { return match.server.sent("reconnectToGame", "player2").size() > snapshots; });
    match.run(2);
    for (const WireEvent& potting : match.server.received("poting", "player2")) {
        EXPECT_NE(potting.data["cid"], 3) << "the man that fell in the shot before";
    }
}

// The report went and the server read it; the line drops before any word of that comes back, in the server's pause
// before the next turn. The snapshot's board is the reported one, as far as the places the server writes tell: the
// report does not go again.
TEST(Snapshot, WithTheReportedBoardDoesNotBringTheReportAgain) {
    struct Case {
        bool clockKept;
        const char* places;
    };
    for (const auto& [clockKept, places] :
         {Case{false, "no"}, Case{true, "no"}, Case{false, "tenth"}, Case{true, "hundredth"}}) {
        SCOPED_TRACE(fmt::format("{}, places rounded: {}", clockKept ? "clock kept" : "clock 0", places));
        Match match({.game = "carrom",
                     .serverOptions = choosing(Json::object({{"carrom.clockAfterTheShot", clockKept},
                                                             {"carrom.pauseBetweenTurns", 3},
                                                             {"carrom.placesRounded", places}}))});
        Player& me = match.player();
        waitForTurn(me);
        me.run(3);
        shoot(me, {0, -750});
        match.server.swallow("endTurnSync", {.player = "player1"});
        match.server.swallow("pong", {.player = "player1"});
        match.waitForReceived("EndTurn");
        match.server.release();
        match.server.dropConnections("player1");
        const Json snapshot = match.waitForSent("reconnectToGame").data;
        // The server has the report: the snapshot carries its board.
        if (std::string_view(places) == "no") {
            EXPECT_EQ(snapshot["coins"]["coins"], match.server.received("EndTurn")[0].data["coins"]);
        }
        me.run(1);
        EXPECT_EQ(match.server.received("EndTurn").size(), 1u);
        match.server.takeRefusals();
    }
}

}  // namespace mg::test

namespace mg::test {
// A man put back while a pocketing shot rolls, by a penalty or as the queen returned, the line lost before the rest. A
// server that waits for the report still has the board where the shot found it but for the falls and that man: the
// report goes on the return, and the shot turn is not offered again.
TEST(Snapshot, APutBackWhileAPocketingShotRollsLeavesItsReportToGo) {
    struct Case {
        bool runsOn;
        const char* rounding;
        const char* putBack;
    };
    const Case cases[] = {{false, "", "penalty"},     {false, "floor", "penalty"}, {true, "", "penalty"},
                          {true, "floor", "penalty"}, {false, "", "queen"},        {true, "round", "queen"}};
    for (const auto& [runsOn, rounding, putBack] : cases) {
        SCOPED_TRACE(fmt::format("clock runs on {}, rounding '{}', {}", runsOn, rounding, putBack));
        Json choices = Json::object({{"carrom.waitsForTheEndTurn", true},
                                     {"carrom.snapshotLate", 0},
                                     {"carrom.clockAfterTheShot", true},
                                     {"carrom.clockRunsOn", runsOn}});
        if (*rounding) choices.set("carrom.clockInWholeSeconds", rounding);
        Match match({.game = "carrom", .serverOptions = choosing(choices, coinsCount(3))});
        Player& me = match.player();
        waitForTurn(me);
        lineUp(match, 3);
        const bool isQueen = std::string_view(putBack) == "queen";
        const int cid = isQueen ? 0 : 1;  // the queen, or the man that lineUp took off
        if (isQueen) match.server.call("arrange", Json::parse(R"({"0":null})"));
        me.step();
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        Json told = Json::object(
            {{"cid", cid}, {"roomId", "room1"}, {"playerID", "player1"}, {"positionX", 0}, {"positionY", 1}});
        if (isQueen) {
            match.server.emit("queenCoinPotted", told.set("gmeDam", false));
        } else {
            match.server.emit("coinPottedPentality", told);
        }
        me.step();
        me.setReachable(false);
        ASSERT_TRUE(match.server.received("EndTurn").empty());
        match.server.call("arrange", Json::object({{std::to_string(cid), Json::array({0, 1})}}));
        me.run(5);
        ASSERT_FALSE(boardOf(me).isRolling());
        const size_t snapshots = match.server.sent("reconnectToGame").size();
        me.setReachable(true);
        const Json snapshot = match.waitForSent("reconnectToGame", snapshots + 1, 5).data;
        me.run(2);
        EXPECT_FALSE(match.server.received("EndTurn").empty())
            << "snapshot clock " << snapshot["currentTurnTimerTimeStamp"].dump();
        // Without its report the server is still in the shot turn: a turn offered here is that turn again.
        if (match.server.received("EndTurn").empty() && isMyTurn(me)) {
            shoot(me, {0, 2000});
            me.run(1);
        }
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u) << "the shot turn shot twice";
    }
}

// A pocketing shot, and a server that decides the player's next turn before the shot rests here: its "turn" comes
// while the pieces still roll, once the server has stopped the clock or without a word of it. Once the shot rests and
// its report goes, that turn is judged as one that came after the report would be: below the stopped reading (run on,
// fine or in whole seconds), it is the next turn and is played; at the stopped reading it is the shot turn
// told again, and the shot stays the turn's only one. In whole seconds a clock that has run on within the stopped
// second reads the stopped reading, and is taken for the shot turn: only a lower second tells the next turn.
TEST(Turn, OfThePocketingPlayerToldWhileTheShotRollsIsJudgedOnceItRests) {
    struct Case {
        const char* clock;
        bool isStopped;
        bool isNew;
    };
    const Case cases[] = {{"run", true, true},
                          {"runWhole", true, true},
                          {"run", false, true},
                          {"stopped", true, false},
                          {"stoppedWhole", true, false}};
    for (const auto& [clock, isStopped, isNew] : cases) {
        SCOPED_TRACE(fmt::format("clock {}, {}", clock, isStopped ? "stopped" : "never said stopped"));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        lineUp(match, 3);
        me.run(1);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        const float stopped = params.currentTurnTimer;
        if (isStopped) match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.6f);
        ASSERT_TRUE(boardOf(me).isRolling());
        ASSERT_TRUE(match.server.received("EndTurn").empty());
        const std::string_view kind = clock;
        const float told = kind == "run"            ? std::round((stopped - 0.6f) * 100) / 100
                           : kind == "runWhole"     ? std::floor(stopped) - 1
                           : kind == "stoppedWhole" ? std::floor(stopped)
                                                    : std::round(stopped * 100) / 100;
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", told));
        match.waitForReceived("EndTurn");
        me.run(0.3f);
        EXPECT_EQ(isMyTurn(me), isNew) << "told at " << told << " of a clock stopped at " << stopped;
        if (isNew) {
            EXPECT_FALSE(params.stopTurn);
            EXPECT_LT(params.currentTurnTimer, told);
        }
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), isNew ? 2u : 1u);
        EXPECT_EQ(match.server.received("preTemp").size(), isNew ? 2u : 1u);
        if (isNew) match.waitForReceived("EndTurn", 2);
    }
}

// The player's turn, after the opponent's, known only from a snapshot, in whole seconds or finer; its own "turn" comes
// late, with its running clock, just after the player shot it: before the man that the shot pockets falls, or once it
// has fallen and its "poting" has gone. It is the turn in progress, not a next one won by the pocket: once the shot
// rests and its report goes, it has no second shot.
TEST(Turn, OfASnapshotsTurnToldLateAfterItsShotStaysShot) {
    struct Case {
        bool isWhole;
        bool isAfterTheFall;
    };
    for (const auto& [isWhole, isAfterTheFall] :
         {Case{true, false}, Case{false, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(fmt::format("{}, told {} the fall", isWhole ? "whole seconds" : "finer",
                                 isAfterTheFall ? "after" : "before"));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        match.server.emit("turn", Json(turn)
                                      .set("turnPlayerID", "bot1")
                                      .set("strikerPosition", Json::object({{"positionX", 0}, {"positionY", 2.45f}})));
        me.run(1);
        ASSERT_FALSE(isMyTurn(me));
        lineUp(match, 3);
        const float duration = turn["turnTimerDuration"].asFloat();
        Json snapshot = match.server.call("snapshot");
        snapshot.set("currentTurnPlayer", "player1");
        snapshot.set("currentTurnTimerTimeStamp",
                     isWhole ? fmt::format("{}", duration - 1) : fmt::format("{:.2f}", duration - 1.23f));
        match.server.emit("reconnectToGame", snapshot);
        me.run(1);
        ASSERT_TRUE(isMyTurn(me));
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        if (isAfterTheFall) {
            match.waitForReceived("poting");
            ASSERT_TRUE(boardOf(me).isRolling());
        } else {
            me.run(0.2f);
            ASSERT_TRUE(match.server.received("poting").empty());
        }
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds",
                                                 std::round((params.currentTurnTimer - 0.2f) * 100) / 100));
        match.waitForReceived("poting");
        match.waitForReceived("EndTurn");
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me));
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        EXPECT_EQ(match.server.received("preTemp").size(), 1u);
    }
}

// The watcher's side: the opponent's shot pockets their man and the server stops the clock. Its resting board comes,
// and then the opponent's next turn at the stopped reading; or that turn comes while the shot still rolls here, before
// the resting board, below the stopped reading or within its whole second. Either way the opponent's next shot is
// played here.
TEST(Turn, OfTheOpponentWhoPocketedLetsTheirNextShotBeReplayed) {
    struct Case {
        const char* when;
        bool isWhole;
        float below = 0;  // the stopped reading, to the hundredth, while the shot rolls
    };
    for (const auto& [when, isWhole, below] :
         {Case{"afterTheSync", false}, Case{"afterTheSync", true}, Case{"rolling", false, 0.6f},
          Case{"rolling", false, 0.15f}, Case{"rolling", true}}) {
        SCOPED_TRACE(fmt::format("the turn {}{}, {} s below", when, isWhole ? ", whole seconds" : "", below));
        Match match({.game = "carrom"});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        const carrom::Board& board = boardOf(me);
        waitForTurn(me);
        match.server.setScripted(true);
        const Json opponents = Json(match.server.sent("turn").back().data)
                                   .set("turnPlayerID", "bot1")
                                   .set("strikerPosition", Json::object({{"positionX", 0}, {"positionY", 2.45f}}));
        match.server.emit("turn", opponents);
        me.run(1);
        ASSERT_FALSE(isMyTurn(me));
        const Json shot =
            Json::parse(R"({"forcex":9,"forcey":-2000,"positionX":0,"positionY":2.45,"playerID":"bot1"})");
        match.server.emit("strikerReleasedMovement", shot);
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "bot1"}}));
        me.step();
        const float stopped = params.currentTurnTimer;
        me.run(0.3f);
        match.server.emit("coinPotted", Json::object({{"roomId", "room1"},
                                                      {"playerId", "bot1"},
                                                      {"cid", 5},
                                                      {"positionX", -3.02f},
                                                      {"positionY", 3.02f},
                                                      {"index", 0},
                                                      {"turnId", "bot1"}}));
        const bool isRolling = std::string_view(when) == "rolling";
        if (isRolling) {
            ASSERT_TRUE(board.isRolling());
            const float told = isWhole ? std::floor(stopped) : std::round((stopped - below) * 100) / 100;
            match.server.emit("turn", Json(opponents).set("turnTimerCurrentSeconds", told));
        }
        me.waitUntil([&] { return !board.isRolling(); }, kPatience, "the shot at rest");
        match.server.emit("endTurnSync", Json::object({{"playerID", "bot1"}, {"coins", toJson(board.records())}}));
        if (!isRolling) {
            const float told = isWhole ? std::floor(stopped) : std::round(stopped * 100) / 100;
            match.server.emit("turn", Json(opponents).set("turnTimerCurrentSeconds", told));
        }
        me.run(0.5f);
        EXPECT_FALSE(isMyTurn(me));
        EXPECT_FALSE(params.stopTurn);
        match.server.emit("strikerReleasedMovement", shot);
        me.run(0.2f);
        EXPECT_TRUE(board.isRolling()) << "the opponent's next shot is not replayed";
    }
}

// The player's pocketing shot; the server stops the clock and tells the bonus turn while the shot rolls
// here, its clock run on a little below the stop (0.15 s), or it then settles the shot on the prediction and sends its
// resting board to the shooter too. The bonus turn is played either way.
TEST(Turn, OfThePocketingPlayerToldWhileTheShotRollsNearTheStopOrSettledIsPlayed) {
    for (const char* what : {"0.15 s below the stop", "settled by the server's resting board"}) {
        SCOPED_TRACE(what);
        const bool isSynced = std::string_view(what).starts_with("settled");
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        lineUp(match, 3);
        me.run(1);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        const float stopped = params.currentTurnTimer;
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.6f);
        ASSERT_TRUE(boardOf(me).isRolling());
        const float told = std::round((stopped - (isSynced ? 0.6f : 0.15f)) * 100) / 100;
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", told));
        me.run(0.1f);
        if (isSynced) {
            const WireEvent prediction = match.server.received("preTemp").back();
            match.server.emit("endTurnSync",
                              Json::object({{"playerID", "player1"}, {"coins", prediction.data["coins"]}}));
        }
        me.run(3);
        EXPECT_EQ(match.server.received("EndTurn").size(), isSynced ? 0u : 1u);
        EXPECT_TRUE(isMyTurn(me)) << "the bonus turn told at " << told << " of a clock stopped at " << stopped
                                  << " is not played";
    }
}

// The player's pocketing shot, on a server that settles it on the prediction and tells the shooter nothing of it; the
// line goes at the next turn, and the snapshot that answers the return comes while the shot still rolls here. Its board
// is the prediction's, with a man the shot moved where it left it: the server has ended the shot, and the turn it
// names, a little below the stop or in whole seconds, is the bonus turn, which is played.
TEST(Snapshot, WhileTheShotRollsOfTheBonusTurnOnTheSettledBoardIsPlayed) {
    for (const bool isWhole : {false, true}) {
        SCOPED_TRACE(isWhole ? "whole seconds" : "to the hundredth");
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        waitForTurn(me);
        lineUp(match, 3);
        // in the striker's way once it has struck: the shot moves it
        match.server.call("arrange", Json::object({{"5", Json::array({2.8f, 1.8f})}}));
        me.run(1);
        match.server.setScripted(true);
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        const float stopped = params.currentTurnTimer;
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.6f);
        ASSERT_TRUE(boardOf(me).isRolling());
        const float left = stopped - 0.6f;
        const std::string clock = isWhole ? fmt::format("{}", std::floor(left)) : fmt::format("{:.2f}", left);
        Json snapshot = match.server.call("snapshot");
        Json coins = snapshot["coins"];
        coins.set("coins", match.server.received("preTemp").back().data["coins"]);
        match.server.emit(
            "reconnectToGame",
            snapshot.set("currentTurnPlayer", "player1").set("currentTurnTimerTimeStamp", clock).set("coins", coins));
        me.run(3);
        EXPECT_TRUE(isMyTurn(me)) << "the bonus turn at " << clock << " of a clock stopped at " << stopped
                                  << " is not played";
        EXPECT_FALSE(params.stopTurn);
    }
}

// A bonus turn told while the pocketing shot rolls, whose striker place is off the board. Told at any
// other moment the handler stops on it and the match goes on; told now, the shot still comes to rest and reports.
TEST(Turn, WithAPlaceOffTheBoardToldWhileTheShotRollsLeavesTheGameRunning) {
    Match match({.game = "carrom", .serverOptions = coinsCount(3)});
    Player& me = match.player();
    const auto& params = me.engine().shared<carrom::GlobalParam>();
    waitForTurn(me);
    lineUp(match, 3);
    me.run(1);
    match.server.setScripted(true);
    const Json turn = match.server.sent("turn").back().data;
    pocketLinedUp(me);
    match.waitForReceived("strikerRelease");
    const float stopped = params.currentTurnTimer;
    match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
    me.run(0.6f);
    ASSERT_TRUE(boardOf(me).isRolling());
    match.server.emit("turn", Json(turn)
                                  .set("turnTimerCurrentSeconds", std::round((stopped - 0.6f) * 100) / 100)
                                  .set("strikerPosition", Json::object({{"positionX", 99}, {"positionY", -2.45f}})));
    EXPECT_NO_THROW(me.waitUntil([&] { return !boardOf(me).isRolling(); }, kPatience, "the shot at rest"));
    EXPECT_NO_THROW(me.run(0.5f));
    EXPECT_EQ(match.server.received("EndTurn").size(), 1u);
}

// The player's shot rolls, and the server's next "turn" for the same player comes at a clock that the shot turn's
// cannot read: full, or far below both where the shot stopped it and where it would have run down to since, whether or
// not the server said it stopped the clock, and whether or not a man falls. The server has begun a new turn: no report
// of the old shot goes into it, and the new turn is the player's at once, to shoot.
TEST(Turn, AtAClockThatCannotBeTheShotTurnsInMidRollIsPlayedAtOnce) {
    struct Case {
        float secondsLeft;  // of the turn told; 0: its full clock
        bool isStopped;
        bool isPocketing;
    };
    for (const auto& [secondsLeft, isStopped, isPocketing] :
         {Case{0, false, true}, Case{7, true, true}, Case{7, true, false}, Case{8.37f, false, false}}) {
        SCOPED_TRACE(fmt::format("told at {}, {}, {}", secondsLeft, isStopped ? "stopped" : "never said stopped",
                                 isPocketing ? "pocketing" : "no man falls"));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        waitForTurn(me);
        if (isPocketing) lineUp(match, 3);
        me.run(1);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        isPocketing ? pocketLinedUp(me) : shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease");
        if (isStopped) match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(1);
        ASSERT_TRUE(boardOf(me).isRolling());
        match.server.emit("turn", secondsLeft > 0 ? Json(turn).set("turnTimerCurrentSeconds", secondsLeft) : turn);
        me.run(0.1f);
        EXPECT_TRUE(isMyTurn(me)) << "held while the old shot rolls";
        me.run(4);
        EXPECT_TRUE(match.server.received("EndTurn").empty()) << "the old shot's report went into the new turn";
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 2u) << "the new turn cannot be shot";
    }
}

// The same with the stand-in: it settles the shot on the prediction, tells the resting board to the opponent only and
// begins the turn the pocket won at its full clock while the shot still rolls here.
TEST(Turn, BegunOnThePredictionIsPlayedAtOnce) {
    Match match({.game = "carrom",
                 .serverOptions = choosing(Json::object({{"carrom.waitsForTheEndTurn", false},
                                                         {"carrom.settlesOnThePrediction", true},
                                                         {"carrom.settleDelay", 0},
                                                         {"carrom.syncToTheOpponentOnly", true},
                                                         {"carrom.pauseBetweenTurns", 0}}),
                                           coinsCount(3))});
    Player& me = match.player();
    waitForTurn(me);
    lineUp(match, 3);
    me.run(1);
    pocketLinedUp(me);
    match.waitForReceived("strikerRelease");
    const WireEvent next = match.waitForSent("turn", 2, 3);
    const double told = next.time;
    ASSERT_EQ(next.data["turnPlayerID"], "player1");
    me.waitUntil([&] { return isMyTurn(me); }, 10, "the bonus turn");
    EXPECT_LT(match.server.now() - told, 0.2) << "the turn was held";
    for (const WireEvent& end : match.server.received("EndTurn")) {
        EXPECT_LT(end.time, told) << "the old shot's report went into the new turn";
    }
}

}  // namespace mg::test

namespace mg::test {

// As OfThePocketingPlayerToldWhileTheShotRollsNearTheStopOrSettledIsPlayed (0.15 s below the stop), but
// the app spent a few seconds in the background before the match began. The bonus turn told while the shot rolled is
// the same news, and must be played all the same.
TEST(Turn, ToldInMidRollNearTheStopIsPlayedAfterAnEarlierBackground) {
    for (const float away : {0.0f, 6.0f}) {
        SCOPED_TRACE(fmt::format("{} s in the background before the match", away));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const auto& params = me.engine().shared<carrom::GlobalParam>();
        if (away > 0) {
            me.pause();
            me.run(away);
            me.resume();
        }
        waitForTurn(me);
        lineUp(match, 3);
        me.run(1);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        pocketLinedUp(me);
        match.waitForReceived("strikerRelease");
        const float stopped = params.currentTurnTimer;
        match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.6f);
        ASSERT_TRUE(boardOf(me).isRolling());
        const float told = std::round((stopped - 0.15f) * 100) / 100;
        match.server.emit("turn", Json(turn).set("turnTimerCurrentSeconds", told));
        me.run(3);
        EXPECT_EQ(match.server.received("EndTurn").size(), 1u);
        EXPECT_TRUE(isMyTurn(me)) << "the bonus turn told at " << told << " of a clock stopped at " << stopped
                                  << " is not played";
    }
}

}  // namespace mg::test

namespace mg::test {

// The player's shot comes to rest and its report goes; the opponent's shot moves no man on the server, the replay here
// moves some. The server's resting board, which is the one the opponent's shot found, written as the server holds it
// or to the tenth, puts the men where the server has them: whether it comes once the replay has rested, or, as it
// mostly does, while the replay still rolls here.
TEST(Sync, OfTheOpponentAsTheShotFoundIsSetOverAReplayThatMovedTheMen) {
    for (const auto& [isTenth, isRolling] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(fmt::format("places {}, told {}", isTenth ? "written to the tenth" : "as the server holds them",
                                 isRolling ? "while the replay rolls" : "once it rests"));
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const carrom::Board& board = boardOf(me);
        waitForTurn(me);
        // in the way of the opponent's shot here
        match.server.call("arrange", Json::object({{"5", Json::array({0.0f, 1.0f})}}));
        me.run(0.5f);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        shoot(me, {0, -750});
        match.waitForReceived("EndTurn");
        me.run(0.3f);
        const Json opponents = Json(turn)
                                   .set("turnPlayerID", "bot1")
                                   .set("strikerPosition", Json::object({{"positionX", 0}, {"positionY", 2.45f}}));
        match.server.emit("turn", opponents);
        me.run(1);
        std::vector<carrom::CoinData> serverBoard = board.records();
        for (carrom::CoinData& coin : serverBoard) {
            if (!isTenth) break;
            coin.positionX = std::round(coin.positionX * 10) / 10;
            coin.positionY = std::round(coin.positionY * 10) / 10;
        }
        const auto farthestFromTheServers = [&] {
            float farthest = 0;
            for (const carrom::CoinData& coin : board.records()) {
                const auto told = std::ranges::find(serverBoard, coin.cid, &carrom::CoinData::cid);
                if (told == serverBoard.end() || coin.isPocketed || told->isPocketed || coin.cid == 100) continue;
                farthest =
                    std::max(farthest, std::hypot(coin.positionX - told->positionX, coin.positionY - told->positionY));
            }
            return farthest;
        };
        match.server.emit(
            "strikerReleasedMovement",
            Json::parse(R"({"forcex":9,"forcey":-2000,"positionX":0,"positionY":2.45,"playerID":"bot1"})"));
        me.waitUntil([&] { return board.isRolling(); }, kPatience, "the replay");
        if (isRolling) {
            me.waitUntil([&] { return farthestFromTheServers() > 0.2f; }, kPatience, "the replay moving the men");
            ASSERT_TRUE(board.isRolling());
        } else {
            me.waitUntil([&] { return !board.isRolling(); }, kPatience, "the replay at rest");
            ASSERT_GT(farthestFromTheServers(), 0.05f) << "the replay moved no man";
        }
        match.server.emit("endTurnSync", Json::object({{"playerID", "bot1"}, {"coins", toJson(serverBoard)}}));
        me.waitUntil([&] { return !board.isRolling(); }, kPatience, "the replay at rest");
        me.run(0.3f);
        EXPECT_LT(farthestFromTheServers(), 0.01f)
            << "the server's resting board was not set: the watcher's men lie where its replay left them";
    }
}

}  // namespace mg::test

namespace mg::test {

// A server that writes the striker's place on the baseline's edge to a digit that leaves it a hair past the edge: the
// turn is played from the edge. A place truly off the board is still refused.
TEST(Turn, WithItsPlaceWrittenAHairPastTheEdgeIsPlayedFromTheEdge) {
    for (const auto& [x, y] : {std::pair{0.0f, -3.305f}, {0.12f, -3.31f}, {-3.304f, -3.3f}}) {
        SCOPED_TRACE(fmt::format("the place ({}, {})", x, y));
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        match.server.emit("turn", Json(turn)
                                      .set("turnTimerCurrentSeconds", turn["turnTimerDuration"])
                                      .set("strikerPosition", Json::object({{"positionX", x}, {"positionY", y}})));
        me.run(0.5f);
        ASSERT_TRUE(isMyTurn(me)) << "the turn was dropped";
        shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease");
    }
}

// A shot of the player's that moves no man, then the opponent's next shot replayed here, and a resting board of the
// opponent's that is the board as it stands, told while the replay rolls. When the opponent's last resting board left
// the board so, the server did tell it, and it may be a late copy: the replay rolls on to its own end. When the
// player's own shot before (a pocketing one, which won the turn that missed) left it so, no record of the opponent's
// has told it: it is the end of their shot, which moved no man on the server, and it is set over the replay.
TEST(Sync, AfterAShotOfThePlayersThatMovedNoManIsACopyOnlyOfTheOpponentsLastBoard) {
    for (const bool isLeftByOpponent : {true, false}) {
        SCOPED_TRACE(isLeftByOpponent ? "the opponent's board before the miss" : "the player's own rest before it");
        Match match({.game = "carrom", .serverOptions = coinsCount(3)});
        Player& me = match.player();
        const carrom::Board& board = boardOf(me);
        waitForTurn(me);
        // in the way of the opponent's shot here
        match.server.call("arrange", Json::object({{"5", Json::array({0.0f, 1.0f})}}));
        if (!isLeftByOpponent) lineUp(match, 3);
        me.run(0.5f);
        match.server.setScripted(true);
        const Json turn = match.server.sent("turn").back().data;
        const Json opponents = Json(turn)
                                   .set("turnPlayerID", "bot1")
                                   .set("strikerPosition", Json::object({{"positionX", 0}, {"positionY", 2.45f}}));
        if (isLeftByOpponent) {
            // The opponent's turn, whose shot moved no man on the server.
            match.server.emit("turn", opponents);
            me.run(0.5f);
            match.server.emit("endTurnSync", Json::object({{"playerID", "bot1"}, {"coins", toJson(board.records())}}));
        } else {
            pocketLinedUp(me);
            match.waitForReceived("EndTurn");
        }
        me.run(0.3f);
        // The player's turn: a shot that moves no man.
        match.server.emit("turn", turn);
        me.run(0.5f);
        ASSERT_TRUE(isMyTurn(me));
        const Json before = toJson(board.records());
        place(me, 1.8f);
        me.run(0.3f);
        shoot(me, {0, -750});
        match.waitForReceived("EndTurn", isLeftByOpponent ? 1 : 2);
        me.run(0.3f);
        const Json told = toJson(board.records());
        ASSERT_EQ(told, before) << "the player's shot moved a man";
        // The opponent's next shot, replayed here; the board as it stands is told while it rolls.
        match.server.emit("turn", opponents);
        me.run(1);
        match.server.emit(
            "strikerReleasedMovement",
            Json::parse(R"({"forcex":9,"forcey":-2000,"positionX":0,"positionY":2.45,"playerID":"bot1"})"));
        me.waitUntil([&] { return board.isRolling(); }, kPatience, "the replay");
        me.run(0.2f);
        ASSERT_TRUE(board.isRolling());
        ASSERT_NE(toJson(board.records()), told) << "the replay moved no man";
        match.server.emit("endTurnSync", Json::object({{"playerID", "bot1"}, {"coins", told}}));
        me.step();
        if (isLeftByOpponent) {
            EXPECT_TRUE(board.isRolling()) << "a late copy of the opponent's last board stopped the replay";
        } else {
            me.waitUntil([&] { return !board.isRolling(); }, kPatience, "the replay at rest");
            me.run(0.3f);
            EXPECT_EQ(toJson(board.records()), told) << "the opponent's resting board was not set over the replay";
        }
    }
}

}  // namespace mg::test
