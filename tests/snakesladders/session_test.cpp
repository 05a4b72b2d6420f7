#include <gmock/gmock.h>

#include "moves.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "tests/support/latency.h"
#include "tests/support/refusals.h"

namespace mg::test::snakes {

TEST(Launch, AnUnreadableRecordShowsTheErrorAndConnectsNobody) {
    Match match({.game = "snakesladders", .without = {"noOfTokensPerPlayer"}});
    Player& me = match.player();
    me.waitForText("ErrorMsg", "Fetch Data Catch Error #001");
    me.pause();
    me.resume();
    me.run(5);
    EXPECT_EQ(match.server.connections(), 0);
    EXPECT_TRUE(me.canTap("SomethingWentWrong/homeButton"));
}

TEST(Session, StartsOnceTheServerAnswers) {
    Match match({.game = "snakesladders", .beforeGame = [](StandIn& server) { server.goOffline(); }});
    match.player().waitFor("Disconnection");
    match.run(4);
    match.server.goOnline();
    match.player().waitFor("Searching", 3);
    EXPECT_FALSE(match.player().sees("Disconnection"));
    EXPECT_EQ(match.server.received("joinGame").size(), 1u);
}

// Neither a refused attempt nor the server's own hang-up ends the session.
TEST(Session, ComesBackAfterARefusedConnectionOrTheServersDisconnect) {
    Match match(refusingAtFirst({.game = "snakesladders"}));
    Player& me = match.player();
    expectBackAfterRefusals(match, [&] { me.waitFor("GamePanel"); });

    match.server.disconnect();
    match.waitForReceived("joinGame", 3, 10);
    me.waitUntilGone("Reconnecting", 5);
}

TEST(Session, ThatWasCalledOffKeepsItsPopupAndNeverReconnects) {
    const std::pair<const char*, const char*> endings[] = {
        {"playersNotMatched", "NoPlayerPanel"}, {"matchNotExist", "MatchNotExist"}, {"gameCancel", "GameCancelled"}};
    for (const auto& [event, popup] : endings) {
        Match match({.game = "snakesladders", .serverOptions = Json::object({{"nobodyComes", true}})});
        Player& me = match.player();
        me.waitFor("Searching");
        match.send(event, Json("-"));
        match.server.dropConnections();
        me.run(1);
        me.pause();
        me.resume();
        me.run(4);
        EXPECT_EQ(match.server.connections(), 0) << event;
        EXPECT_TRUE(me.canTap(std::string(popup) + "/homeButton")) << event;
    }
}

TEST(Session, KeepsTheSearchCountdownAtZeroWhenNobodyCame) {
    Match match(
        {.game = "snakesladders",
         .overrides = Json::object({{"waiting_time", 4}}),
         .serverOptions = Json::object(
             {{"nobodyComes", true}, {"choices", Json::object({{"snakesladders.quietReturnToSearch", true}})}})});
    Player& me = match.player();
    me.waitFor("Searching");
    me.waitUntil([&] { return me.text("_searchingTimer") == "0"; });
    me.step();
    EXPECT_TRUE(me.sees("_searchingTimer")) << "once the time is out";
    match.server.dropConnections();
    match.waitForReceived("joinGame", 2);
    me.step();
    EXPECT_TRUE(me.sees("_searchingTimer")) << "across a new connection that heard nothing new";
    me.waitFor("NoPlayerPanel");
    match.server.dropConnections();
    me.run(1);
    me.screenshot("snakesladders-nobody");
    EXPECT_TRUE(me.sees("_searchingTimer")) << "once the server gave up and the line went";
    EXPECT_EQ(me.text("_searchingTimer"), "0");
}

TEST(Session, SaysTheMatchIsGoneEvenOverNoOpponent) {
    Match match({.game = "snakesladders", .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    match.send("playersNotMatched", Json("-"));
    match.send("matchNotExist", Json("-"));
    EXPECT_TRUE(me.sees("NoPlayerPanel"));
    EXPECT_TRUE(me.canTap("MatchNotExist/homeButton"));
}

// A server may leave a roll unanswered and only say again whose turn it is: the player rolls again.
TEST(Session, RollsAgainWhenTheServerAnnouncesTheSameTurnAgain) {
    Match match({.game = "snakesladders",
                 .serverOptions = rolls("2, 2").set("choices", Json::object({{"snakesladders.turnAgain", true}}))});
    Player& me = match.player();
    while (match.server.sent("openTokenData").empty()) {
        act(me);
        me.run(1);
    }
    EXPECT_GT(match.server.received("rollDice").size(), 1u);
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
}

// A server may answer a return in the player's own turn with the snapshot alone: the die that the turn offered before
// the drop still rolls, and the roll reaches the server.
TEST(Session, RollsOnAReturnInItsOwnTurnThatIsNotSaidAgain) {
    Match match(
        {.game = "snakesladders",
         .serverOptions = rolls("2, 2").set("choices", Json::object({{"snakesladders.noTurnAfterSnapshot", true}}))});
    Player& me = match.player();
    const Node& hint = me.scene().find("hint");
    me.waitUntil([&] { return hint.isShown() && me.text("hint") == "Tap to roll"; }, kPatience, "the first roll");
    const size_t turns = match.server.sent("turn", "player1").size();
    const size_t snapshots = match.server.sent("reconnectToGame", "player1").size();
    match.server.dropConnections();
    match.waitForSent("reconnectToGame", snapshots + 1, 10);
    me.run(0.5f);
    ASSERT_EQ(match.server.sent("turn", "player1").size(), turns) << "the turn was said again";
    me.tap("_btnDice");
    match.waitForReceived("rollDice", 1, 3);
}

// "roomJoined" tells who sits in the room, in mid-match too: as the server answers the player's return, before or
// after its snapshot, or as it tells the table that another player came back. The board and the roll stay; the seats
// take the names that the room gives.
TEST(Session, KeepsTheBoardWhenTheRoomIsToldInMidMatch) {
    for (const char* when : {"before", "after", "to the table"}) {
        SCOPED_TRACE(when);
        const bool returns = when != std::string("to the table");
        Match match({.game = "snakesladders",
                     .serverOptions = rolls("2, 2").set(
                         "choices", Json::object({{"snakesladders.roomJoinedInMidMatch", returns ? when : "no"}}))});
        Player& me = match.player();
        const Node& hint = me.scene().find("hint");
        const auto asksToRoll = [&] { return hint.isShown() && me.text("hint") == "Tap to roll"; };
        me.waitUntil(asksToRoll, kPatience, "the first roll");
        const size_t rooms = match.server.sent("roomJoined").size();
        if (returns) {
            match.server.dropConnections();
        } else {
            match.send("roomJoined", renamedOpponents(match.server.sent("roomJoined").back().data));
        }
        match.waitForSent("roomJoined", rooms + 1);
        me.waitUntil(asksToRoll, 4, "the roll goes on on the board");
        EXPECT_FALSE(me.sees("Searching"));
        if (!returns) {
            EXPECT_EQ(me.text("seat1/_nameTxt"), "Renamed") << "what the room says of a seated player";
        }
        me.tap("_btnDice");
        match.waitForReceived("rollDice", 1, 3);
        EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    }
}

// The player's own news of a turn may come before the table's: the die and the tokens still answer.
TEST(Session, PlaysATurnWhoseOwnNewsCameFirst) {
    Match match(
        {.game = "snakesladders",
         .serverOptions = rolls("2, 3, 6, 1").set("choices", Json::object({{"snakesladders.turnDataFirst", true}}))});
    Player& me = match.player();
    while (match.server.received("moveToken").size() < 2 && !me.sees("GameOverPanel")) {
        act(me);
        me.run(1);
    }
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    EXPECT_GE(match.server.received("rollDice").size(), 2u);
}

// The roll that the last turn offered is spent; a new "turn" of the same player without its own news offers
// nothing yet.
TEST(Session, ANewTurnOfTheSamePlayerDoesNotTakeTheLastTurnsOffer) {
    Match match({.game = "snakesladders", .serverOptions = contest(1, 30)});
    Player& me = match.player();
    match.waitForSent("gameStart");
    match.server.setScripted(true);
    const auto turn = [](std::string_view dice) {
        return Json::object({{"turnPlayerID", "player1"},
                             {"turnTimerDuration", "15"},
                             {"turnTimerCurrentSeconds", "15"},
                             {"currentDiceValue", dice},
                             {"IsDiceClicked", false}});
    };
    me.run(0.5f);
    match.send("turn", turn("6"));
    match.send("myTurnData",
               Json::object({{"playerID", "player1"}, {"isDiceActive", true}, {"aretokenActive", false}}));
    me.run(0.3f);
    me.tap("_btnDice");
    match.waitForReceived("rollDice");
    match.send("diceData", Json::object({{"playerID", "player1"}, {"diceValue", 6}}));
    me.run(2);
    match.send("turn", turn("3"));
    me.step();
    me.tapAt("_btnDice");
    me.step();
    EXPECT_EQ(match.server.received("rollDice").size(), 1u) << "a roll that no news of this turn offered";
}

// A loss that still pays shows what it paid beside the currency's logo.
TEST(Session, ShowsTheAmountOfALossAtARankThatPays) {
    Match match({.game = "snakesladders", .scripted = true});
    Player& me = match.player();
    match.waitForReceived("authPlayer");
    match.send("sendGameOver", Json::parse(R"([
        {"isWon":true,"playerID":"bot1","myScore":"40","playerWonAmount":{"rank":"Rank 1","price":20}},
        {"isWon":false,"playerID":"player1","myScore":"12","playerWonAmount":{"rank":"Rank 2","price":5}}])"));
    EXPECT_EQ(me.text("_headingTxt"), "YOU HAVE LOST THE GAME!");
    for (const char* part : {"_wonLostDescTxt", "AmtSymbol", "_wonLostTxt"}) EXPECT_TRUE(me.sees(part)) << part;
    EXPECT_EQ(me.text("_wonLostDescTxt"), "YOU'VE LOST");
    EXPECT_EQ(me.text("_wonLostTxt"), "5");
    EXPECT_FALSE(me.sees("WonAmoutObj"));
}

TEST(Junk, InAnyMemberOfAnyEventIsOnlyLogged) {
    Match match({.game = "snakesladders", .overrides = contest(2, 3), .serverOptions = rolls("4,4, 2,2")});
    Player& me = match.player();
    me.waitFor("hint");
    me.tap("chatButton");
    me.tap("phrase");
    for (int i = 0; i < 3; ++i) act(me);
    me.waitFor("SkipsPanel");
    playToTheEnd(me);

    std::map<std::string, Json> samples;
    for (const WireEvent& sent : match.server.sent()) samples[sent.event] = sent.data;
    const Json snapshot = samples["reconnectToGame"] = samples["gameSync"] = samples.at("gameStart");
    samples["sendSnakeTokenData"] = samples["sendMoveTokenData"] = samples.at("sendLadderTokenData");
    samples["gameAlreadyCompleted"] = samples.at("sendGameOver").at(0);
    for (const char* event : {"gameLeave", "playerLeftTheGame", "playersNotMatched", "matchNotExist", "gameCancel",
                              "someThingWentWrong", "tokenReachedAtHome"}) {
        samples[event] = Json::object({{"playerID", "bot1"}});
    }
    EXPECT_EQ(samples.size(), 27u);

    match.server.setScripted(true);
    const Node& errorPopup = me.scene().find("SomethingWentWrong");
    for (const auto& [event, sample] : samples) {
        match.send("gameSync", snapshot);
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
        for (const Junk& junk : mutationsOf(sample)) match.send(event, junk);
        EXPECT_FALSE(errorPopup.isActive()) << event;
    }
    me.run(3);
    me.tap("homeButton");
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

int latencyOf(const Player& me) {
    return parseInt(replaceAll(me.text("pingText"), "MS", ""));
}

// The line is read from the answers alone, each against the latest ping, and the ping keeps its beat meanwhile: a line
// that goes silent reads as it last did, and answers 2.5 s late read as half a second.
TEST(Latency, KeepsItsBeatAndReadsOnlyTheAnswers) {
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "late");
        Match match({.game = "snakesladders", .serverOptions = Json::parse(R"({"nobodyComes":true})")});
        Player& me = match.player();
        me.waitUntil([&] { return !me.text("pingText").empty(); }, 3, "a first reading");
        const int first = latencyOf(me);
        EXPECT_LT(first, 100);
        if (silent)
            match.server.swallow("pong");
        else
            match.server.delay(2.5, "pong");
        for (float waited = 0; waited < 5; waited += 0.1f) {
            me.run(0.1f);
            ASSERT_FALSE(me.sees("LowInternetPanel")) << me.text("pingText") << " after " << waited << " s";
        }
        expectPingsEvery(match, "ping", {1});
        if (silent)
            EXPECT_EQ(latencyOf(me), first);
        else
            EXPECT_NEAR(latencyOf(me), 525, 50);
    }
}

// The connection stays open in the background, where no frame may run: a pong to a ping that went before it, read once
// the player is back, is timed in the time in front, and the time away reads as no slow line.
TEST(Latency, ReadsNoSlowLineFromTheTimeInTheBackground) {
    Match match({.game = "snakesladders", .serverOptions = Json::parse(R"({"nobodyComes":true})")});
    Player& me = match.player();
    me.waitUntil([&] { return !me.text("pingText").empty(); }, 3, "a first reading");
    match.server.delay(0.2, "pong", {.count = 1});
    const size_t sent = match.server.received("ping").size();
    match.waitForReceived("ping", sent + 1);
    me.pause();
    match.stall(10);
    me.resume();
    EXPECT_LT(latencyOf(me), 500) << me.text("pingText");
    EXPECT_FALSE(me.sees("LowInternetPanel"));
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

// Once the join is out, every way back is the match's leave, asked first, whatever the line: while the network is
// gone the confirmed leave shows that the player is leaving, and goes once the next connection has joined.
TEST(Session, LeavesAJoinedMatchThroughItsLeaveWhateverTheLine) {
    Match match({.game = "snakesladders",
                 .serverOptions = Json::parse(R"({"nobodyComes":true})"),
                 .beforeGame = [](StandIn& server) { server.hold("roomJoined"); }});
    Player& me = match.player();
    match.waitForReceived("joinGame");
    me.tap("Splash/homeButton");
    EXPECT_TRUE(me.sees("LeaveGamePopup"));
    me.tap("stayButton");

    match.server.release("roomJoined");
    match.server.goOffline();
    me.waitFor("Reconnecting");
    me.run(4);
    for (const char* popup : {"Reconnecting", "Disconnection"})
        EXPECT_FALSE(me.canTap(std::string(popup) + "/homeButton"));
    me.pressBack();
    me.tap("confirmLeaveButton");
    me.waitFor("leavingNotice");
    EXPECT_FALSE(me.hasQuit());

    match.server.goOnline();
    match.waitForReceived("gameLeave");
    EXPECT_EQ(match.server.received("gameLeave")[0].connection, match.server.received("joinGame").back().connection);
    EXPECT_TRUE(me.hasQuit());
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

// A match that the server says is over, or a player it refuses, has nothing left to leave.
TEST(Session, GoesStraightHomeFromAMatchTheServerHasClosed) {
    Match match({.game = "snakesladders", .serverOptions = Json::parse(R"({"nobodyComes":true})")});
    Player& me = match.player();
    me.waitFor("Searching");
    match.send("gameAlreadyCompleted", Json::object({{"playerID", "player1"}, {"rank", "1"}}));
    me.tap("gameAlreadyCompleted/homeButton");
    EXPECT_TRUE(me.hasQuit());
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

// A refusal holds only until a later connection is let in: its join makes a match to lose again.
TEST(Session, HoldsTheMatchOfAJoinThatFollowsARefusal) {
    Match match({.game = "snakesladders", .scripted = true});
    Player& me = match.player();
    match.waitForReceived("authPlayer");
    match.send("authStatus", Json("false"));
    me.waitFor("AuthFailed");
    match.server.dropConnections();
    match.waitForReceived("authPlayer", 2);
    match.send("authStatus", Json("true"));
    match.waitForReceived("joinGame");
    me.tap("AuthFailed/homeButton");
    EXPECT_FALSE(me.hasQuit()) << "the joined match was left without its leave";
    EXPECT_TRUE(me.sees("LeaveGamePopup"));
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

// A connection that is up but has not joined yet cannot carry the leave either: it goes once that connection joins.
TEST(Session, LeavesOnceANewConnectionHasJoined) {
    Match match({.game = "snakesladders", .serverOptions = Json::parse(R"({"nobodyComes":true})")});
    Player& me = match.player();
    me.waitFor("Searching");
    match.server.hold("authStatus");
    match.server.dropConnections();
    match.waitForReceived("authPlayer", 2);
    me.pressBack();
    me.tap("confirmLeaveButton");
    me.waitFor("leavingNotice");
    EXPECT_FALSE(me.hasQuit()) << "left with a leave that could not go";

    match.server.release("authStatus");
    match.waitForReceived("gameLeave");
    EXPECT_EQ(match.server.received("gameLeave")[0].connection, 2);
    EXPECT_TRUE(me.hasQuit());
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

// Told that the match is over, the player is done with it: the socket does not take them back after the server or the
// line closes it, the search's leave lies under the popup, and the back key only goes home, with no leave.
TEST(Session, IsDoneWithAMatchTheServerSaysIsOverWhoeverClosesTheSocket) {
    for (const bool cutsTheLine : {false, true}) {
        SCOPED_TRACE(cutsTheLine);
        Match match({.game = "snakesladders", .serverOptions = Json::parse(R"({"nobodyComes":true})")});
        Player& me = match.player();
        me.waitFor("Searching");
        match.server.setScripted(true);
        match.send("gameAlreadyCompleted", Json::object({{"playerID", "player1"}, {"rank", "1"}}));
        me.waitFor("gameAlreadyCompleted");
        expectNoReturnAfterTheEnd(match, cutsTheLine);
        EXPECT_FALSE(me.canTap("Searching/leaveButton")) << "the search screen's leave is over the popup";
        EXPECT_TRUE(me.canTap("gameAlreadyCompleted/homeButton"));
        me.pressBack();
        EXPECT_TRUE(me.hasQuit());
        EXPECT_TRUE(match.server.received("gameLeave").empty());
    }
}

Json rollTurn(std::string_view player, std::string_view dice) {
    return Json::object({{"turnPlayerID", player},
                         {"turnTimerDuration", "15"},
                         {"turnTimerCurrentSeconds", "15"},
                         {"currentDiceValue", dice},
                         {"IsDiceClicked", false}});
}
const Json ownRoll = Json::object({{"playerID", "player1"}, {"isDiceActive", true}, {"aretokenActive", false}});

// The player's own news of a roll, told before its turn, in the orders the table's news may take around it.
struct Order {
    const char* name;
    std::vector<std::pair<const char*, Json>> events;
};

TEST(Session, TheDieOfferedStaysLiveWhateverOrderTheTurnsNewsTakes) {
    const Order orders[] = {
        {"turn said again after own news first",
         {{"myTurnData", ownRoll}, {"turn", rollTurn("player1", "3")}, {"turn", rollTurn("player1", "3")}}},
        {"turn said again after the usual order",
         {{"turn", rollTurn("player1", "3")}, {"myTurnData", ownRoll}, {"turn", rollTurn("player1", "3")}}},
        {"opponent's late roll between own news and turn",
         {{"myTurnData", ownRoll},
          {"diceData", Json::object({{"playerID", "bot1"}, {"diceValue", 2}})},
          {"turn", rollTurn("player1", "3")}}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        Match match({.game = "snakesladders", .serverOptions = contest(1, 30)});
        Player& me = match.player();
        match.waitForSent("gameStart");
        match.server.setScripted(true);
        me.run(0.5f);
        match.send("turn", rollTurn("bot1", "2"));
        me.run(0.3f);
        for (const auto& [event, data] : order.events) match.send(event, data);
        me.run(0.3f);
        me.tapAt("_btnDice");
        me.run(0.3f);
        EXPECT_EQ(match.server.received("rollDice").size(), 1u);
    }
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

TEST(Ending, KeepsTheResultWhateverNewsOfTheMatchComesAfterIt) {
    for (const char* event : {"reconnectToGame", "gameStart", "gameSync", "roomJoined"}) {
        SCOPED_TRACE(event);
        Match match({.game = "snakesladders"});
        Player& me = match.player();
        me.waitFor("hint");
        const Json news = event == std::string("roomJoined") ? match.server.sent("roomJoined").back().data
                                                             : match.server.call("snapshot");
        match.server.setScripted(true);
        match.send("sendGameOver", Json::array({match.server.call("result")}));
        expectTheResultToStay(match, event, news);
    }
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

// The other player lets every turn run out, so that the server is in that player's turn when this one is back; the
// server answers a return with the snapshot alone.
MatchOptions awayFromAWaitingTurn() {
    return {.game = "snakesladders",
            .players = 2,
            .humans = 2,
            .overrides = contest(2, 30),
            .serverOptions = rolls("3, 5, 4")
                                 .set("turnSeconds", 15)
                                 .set("choices", Json::object({{"snakesladders.noTurnAfterSnapshot", true}}))};
}

// Takes the line away for so long, with the app in the background or not, and has the player tap where they were
// asked to as soon as the board is back: 2 s after the connection, and here before the snapshot.
void tapOnReturn(Match& match, float away, bool inBackground, const std::function<Spot()>& where) {
    Player& me = match.player();
    if (inBackground) me.pause();
    match.server.goOffline();
    me.run(away);
    match.server.hold("reconnectToGame");
    match.server.goOnline();
    if (inBackground) me.resume();
    match.waitForReceived("joinGame", 2);
    me.waitUntil([&] { return me.sees("GamePanel") && !me.sees("Reconnecting"); });
    me.tapAt(where());
    match.server.release("reconnectToGame");
    me.run(0.5f);
}

// The turn's clock runs on at the server while the line is down and the board is hidden, or the app is away. Come back
// to the snapshot alone, the player rolls only while the turn that was told still has time: after it, a tap sends
// nothing, for the server has long moved on.
TEST(Session, RollsOnlyWithinTheTurnItWasToldAfterALostLine) {
    const struct {
        float away;
        bool inBackground;
        bool rolls;
    } absences[] = {{2, false, true}, {20, false, false}, {20, true, false}};
    for (const auto& absence : absences) {
        SCOPED_TRACE(fmt::format("{} s away{}", absence.away, absence.inBackground ? " in the background" : ""));
        Match match(awayFromAWaitingTurn());
        Player& me = match.player();
        me.waitUntil([&] { return me.sees("hint") && me.text("hint") == "Tap to roll"; });
        tapOnReturn(match, absence.away, absence.inBackground, [] { return Spot("_btnDice"); });
        if (!absence.rolls && !absence.inBackground) me.screenshot("snakesladders-turn-over-while-away");
        EXPECT_EQ(match.server.received("rollDice").size(), absence.rolls ? 1u : 0u);
        EXPECT_FALSE(me.canTap("_btnDice"));
    }
}

// So with a token offered after the roll.
TEST(Session, PicksOnlyWithinTheTurnItWasToldAfterALostLine) {
    for (const bool picks : {true, false}) {
        SCOPED_TRACE(picks);
        Match match(awayFromAWaitingTurn());
        Player& me = match.player();
        act(me);  // the first token comes out, and the other player's turn runs out before the next roll
        me.waitUntil([&] { return me.sees("hint") && me.text("hint") == "Tap to roll"; });
        me.tap("_btnDice");
        me.waitFor("_highlight");
        tapOnReturn(match, picks ? 2 : 20, false, [&] { return Spot(*me.node("_highlight[-1]").parent()); });
        EXPECT_EQ(match.server.received("moveToken").size(), picks ? 1u : 0u);
        EXPECT_TRUE(me.nodes("_highlight").empty()) << "the offer after the return";
    }
}

}  // namespace mg::test::snakes

namespace mg::test::snakes {

// The server may tell the player's turn while the app is in the background; its clock runs from then, not from the
// return. Back with time left, the ring shows what is left and the roll goes; back in the turn's last second, the die
// is already out of reach.
TEST(Session, ATurnToldInTheBackgroundRunsFromWhenItWasTold) {
    const struct {
        float away;  // after the turn was told
        float ring;
        bool rolls;
    } absences[] = {{8, 0.7f, true}, {14.5f, 0.05f, false}};
    for (const auto& absence : absences) {
        SCOPED_TRACE(fmt::format("back {} s after the turn was told", absence.away));
        Match match(awayFromAWaitingTurn());
        Player& me = match.player();
        const auto toldTurns = [&](size_t count) {
            me.waitUntil([&] { return match.server.sent("turn", "player1").size() >= count; }, 40);
        };
        toldTurns(2);  // the player's first turn ran out, and the other player's is running out too
        me.pause();
        toldTurns(3);
        me.run(absence.away);
        me.resume();
        match.waitForReceived("joinGame", 2);
        const Image& ring = me.node("TurnTimer").get<Image>();
        EXPECT_NEAR(ring.fillAmount(), absence.ring, 0.05f);
        EXPECT_EQ(me.canTap("_btnDice"), absence.rolls);
        if (absence.rolls) {
            me.screenshot("snakesladders-turn-told-in-background");
            me.tap("_btnDice");
            match.waitForReceived("rollDice");
        }
    }
}

// After a won result, news that nobody was matched or that the match does not exist cannot be true of it: the result
// stays, alone. A cancellation is the server's later word: its panel opens, and its way home answers.
TEST(Ending, AfterAWinPutsAwayNewsThatNobodyCameButShowsACancellation) {
    const std::pair<const char*, const char*> cases[] = {
        {"gameCancel", "GameCancelled"}, {"playersNotMatched", "NoPlayerPanel"}, {"matchNotExist", "MatchNotExist"}};
    for (const auto& [event, panel] : cases) {
        SCOPED_TRACE(event);
        Match match({.game = "snakesladders"});
        Player& me = match.player();
        me.waitFor("hint");
        match.server.setScripted(true);
        Json won = match.server.call("result");
        won.set("isWon", true);
        match.send("sendGameOver", Json::array({won}));
        if (event == std::string("gameCancel")) {
            expectTheCancellationToShow(match, "GameOverPanel", event, panel, "halvoBack",
                                        "snakesladders-cancelled-after-the-result");
            continue;
        }
        const std::string heading = me.text("_headingTxt");
        expectTheResultToStay(match, event, Json("The match is off"));
        EXPECT_FALSE(me.sees(panel));
        EXPECT_EQ(me.text("_headingTxt"), heading);
    }
}

}  // namespace mg::test::snakes

namespace mg::test {

// The waiting time is the server's: a frame held for seconds, on a phone busy with something else, comes off it whole.
TEST(Session, TheSearchCountdownCountsALongFrameWhole) {
    Match match({.game = "snakesladders",
                 .overrides = Json::object({{"waiting_time", 20}}),
                 .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    me.waitUntil([&] { return !me.text("_searchingTimer").empty(); });
    me.run(0.5f);
    const int before = std::stoi(me.text("_searchingTimer"));
    match.stall(5);
    EXPECT_NEAR(std::stoi(me.text("_searchingTimer")), before - 5, 1) << "from " << before;
}

}  // namespace mg::test

namespace mg::test {

// A long frame at the end of the search leaves no negative number on the spent countdown, which stays on screen.
TEST(Session, ASpentSearchCountdownNeverReadsNegativeAfterALongFrame) {
    Match match({.game = "snakesladders",
                 .overrides = Json::object({{"waiting_time", 20}}),
                 .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    me.waitUntil([&] { return me.text("_searchingTimer") == "2"; });
    match.stall(5);
    for (int i = 0; i < 10; ++i) me.step();
    ASSERT_TRUE(me.sees("_searchingTimer"));
    EXPECT_FALSE(me.text("_searchingTimer").starts_with("-")) << me.text("_searchingTimer");
}

}  // namespace mg::test

namespace mg::test {

// Back from the background (the host gives the first frame the whole time away), the search screen does not
// take that time as a frame.
TEST(Session, TheTimeAwayIsNoFrameOfTheSearchCountdown) {
    Match match({.game = "snakesladders",
                 .overrides = Json::object({{"waiting_time", 20}}),
                 .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    me.waitUntil([&] { return me.text("_searchingTimer") == "15"; });
    me.pause();
    me.engine().setPaused(false);
    match.stall(3);  // the host's first frame after the return brings the time away, short of the search's end
    me.step();
    EXPECT_GE(std::stoi(me.text("_searchingTimer")), 14) << "the time away was taken as a frame of the countdown";
}

}  // namespace mg::test

namespace mg::test {

// A room told at the end of a frame held for seconds: the server has only just given its waiting time, and the frame
// takes nothing of it.
TEST(Session, TheWaitingTimeToldAtTheEndOfALongFrameIsKeptWhole) {
    Match match({.game = "snakesladders",
                 .overrides = Json::object({{"waiting_time", 600}}),
                 .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    me.waitUntil([&] { return !me.text("_searchingTimer").empty(); });
    match.server.setScripted(true);
    match.server.emit("roomJoined", match.server.sent("roomJoined").back().data.set("waitingTimerTime", "20"));
    match.stall(10);
    EXPECT_EQ(me.text("_searchingTimer"), "20");
}

}  // namespace mg::test
