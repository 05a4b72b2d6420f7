#include <gmock/gmock.h>

#include "kit/settings.h"
#include "moves.h"
#include "tests/support/latency.h"
#include "tests/support/refusals.h"

namespace mg::test {

using testing::HasSubstr;

namespace {

void expectWayOut(Player& me, const std::string& panel) {
    me.tap(panel + "/homeButton");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_EQ(me.hostCalls().back(), "onBackClick");
}

void expectError(Player& me, std::string_view code) {
    me.waitForText("somethingWentWrongErrorCodeText", code, 15);
    expectWayOut(me, "somethingWentWrongPanelGO");
}

}  // namespace

TEST(Launch, ThatCannotBeReadShowsItsCodeAndConnectsNowhere) {
    const MatchOptions cases[] = {
        {.game = "rummy", .overrides = Json::object({{"total_teams", "abc"}})},
        {.game = "rummy", .without = {"room_id"}},
        {.game = "rummy",
         .prepare = [](Engine& engine) { static_cast<RecordingHost&>(engine.host()).hasArguments = false; }},
    };
    for (const MatchOptions& options : cases) {
        Match match(options);
        match.run(3);
        EXPECT_EQ(match.server.connections(), 0);
        expectError(match.player(), "#HLVR001");
    }
}

TEST(Launch, OfADevelopmentBuildTakesItsPlayerFromTheSettings) {
    const auto develop = [](Engine& engine) {
        const Json record = Json::parse(engine.host().extra("data").value());
        auto& settings = engine.shared<kit::Settings>();
        settings.developerServerUrl = record["server_url"].asText();
        settings.developerToken = record["auth_token"].asText();
        settings.developerPlayerId = "player1";
    };
    Match match({.game = "rummy",
                 .settings = Json::object({{"rummyBuildType", "Development"}, {"rummyGameMode", "PoolRummy"}}),
                 .prepare = develop});
    EXPECT_EQ(match.waitForReceived("joinGame").data["gameModeIndex"], Json("2"));
    EXPECT_EQ(match.player().text("buildTypeText"), "Development");
    match.player().waitFor("waitingTimeText");
}

TEST(Joining, GivesUpAfterTenSecondsUnlessTheServerAnswers) {
    Match unanswered({.game = "rummy", .scripted = true});
    expectError(unanswered.player(), "#HLVR002");

    Match unreachable({.game = "rummy", .beforeGame = [](StandIn& server) { server.refuseConnections(); }});
    expectError(unreachable.player(), "#HLVR003");

    const std::pair<const char*, const char*> answers[] = {
        {"gameAlreadyStarted", "gameAlreadyStartedPanelGO"},
        {"gameAuthError", "authenticationFailedPanelGO"},
        {"gameCancel", "gameCancelledPanelGO"},
        {"playersNotMatched", "playersNotMachedPanelGO"},
    };
    for (const auto& [event, panel] : answers) {
        Match match({.game = "rummy", .scripted = true});
        match.server.replyRaw("joinGame", event);
        match.run(15);
        expectWayOut(match.player(), panel);
    }
}

// The join goes out as soon as the connection is up, and a table cannot be left before its game starts: the splash has
// no way back that would leave the match behind. A server that never answers still ends in a panel with one.
TEST(Joining, OffersNoWayBackFromTheSplash) {
    Match match({.game = "rummy", .scripted = true});
    Player& me = match.player();
    match.waitForReceived("joinGame");
    EXPECT_TRUE(me.sees("splashScreenPanelGO"));
    EXPECT_FALSE(me.canTap("splashScreenPanelGO/homeButton"));
}

TEST(Connecting, GivesAnAttemptTheWholeConnectTimeout) {
    Match match({.game = "rummy"});
    Player& me = match.player();
    me.waitFor("waitingTimeText");
    const auto attempts = [&] { return std::ranges::count(me.logLines(), "inside establish connection"); };
    const auto before = attempts();
    // A server slow to accept: the attempt that it has not answered yet is not dropped for another.
    match.server.ignoreConnections();
    match.server.dropConnections();
    match.run(19);
    EXPECT_EQ(attempts(), before + 1);
    EXPECT_TRUE(me.sees("reconnectingPanelGO"));

    match.server.allowConnections();
    match.waitForReceived("sendRecoonection");
    me.waitUntilGone("reconnectingPanelGO");
    EXPECT_EQ(match.server.connections(), 1);
}

TEST(Joining, EndsOnTheTableEvenWhenTheRoomCannotBeSeated) {
    Json seven = Json::array();
    for (const char* id : {"player1", "a", "b", "c", "d", "e", "f"}) {
        seven.push(
            Json::object({{"userID", id}, {"userName", id}, {"gameMaxPlayerLimit", "6"}, {"isDropped", "false"}}));
    }
    const Junk rooms[] = {
        {"unreadable", "nonsense", Junk::Form::Raw},
        {"more players than seats", Json::object({{"playersInRoomList", seven}})},
    };
    for (const Junk& room : rooms) {
        SCOPED_TRACE(room.name);
        Match match({.game = "rummy", .scripted = true});
        Player& me = match.player();
        me.expectErrors();
        match.waitForReceived("joinGame");
        match.send("roomJoined", room);
        me.waitUntilGone("splashScreenPanelGO");
        EXPECT_TRUE(me.sees("gamePlayPanelGO"));
        match.run(12);
        EXPECT_FALSE(me.sees("somethingWentWrongPanelGO")) << "the server has answered";
    }
}

TEST(Key, IsAskedForAgainAndWhatWaitedForItIsHandled) {
    Match match(prepared());
    Player& me = match.player();
    match.server.swallow("playerEncKey");
    match.waitForReceived("playerPermark");
    match.server.emitRaw("playerDropped", "bot1");
    match.server.swallow("reconnection");
    me.step();
    match.server.dropConnections();
    match.waitForReceived("playerPermark", 2);
    EXPECT_FALSE(me.sees("closeDeckArrowGO"));
    EXPECT_FALSE(me.seesText("Dropped"));

    match.server.release("playerEncKey");
    match.server.dropConnections();
    me.waitFor("closeDeckArrowGO", 5);
    EXPECT_EQ(me.text("opponent2/playerStatusText"), "Dropped");
}

TEST(Key, AFloodWhileItIsAwaitedEndsInASnapshot) {
    Match match(prepared());
    match.server.hold("playerEncKey");
    match.waitForReceived("playerPermark");
    for (int i = 0; i < 100; ++i) match.server.resend("hint");
    match.server.release();
    match.waitForSent("reconnection");
    match.run(0.1f);
    pick(match.player());
    EXPECT_EQ(facesInHand(match.player()).size(), 14u);
}

TEST(Snapshot, RestoresTheTableInEveryPhase) {
    Match match(prepared({{"waitSeconds", 20},
                          {"turnSeconds", 60},
                          {"hands", Json::array({kNearWin, "AH 2H 3H | 4C 5C 6C | JD QD KD | 10S 10C 10H 10D"})}}));
    Player& me = match.player();
    me.waitForText("waitingTimeText", "28");
    me.pause();
    me.run(6.5f);
    me.resume();
    match.waitForSent("reconnection");
    me.step();
    EXPECT_NEAR(std::stoi(me.text("waitingTimeText")), 21, 1);
    reconnect(match);
    EXPECT_GE(std::stoi(me.text("waitingTimeText")), 18) << "the time in the background is taken off once";

    me.waitFor("flyingCards/midReversedCard");
    reconnect(match);
    EXPECT_EQ(me.nodes("tossCardGO").size(), 2u);
    EXPECT_TRUE(me.sees("myPlayerGO/winner"));

    me.waitFor("flyingCard");
    reconnect(match);
    EXPECT_EQ(hand(me), kNearWin) << "in the middle of the deal";
    waitForTurn(me);
    reconnect(match);

    // The snapshot catches an autoplay and a pick in the air, and then a card under the finger.
    const auto snapshotNow = [&] { match.send("reconnection", match.server.call("snapshot")); };
    match.send("autoPlayEnabled", Json::object({{"card", match.server.call("snapshot")["wildCard"]},
                                                {"turnPlayerID", "player1"},
                                                {"maxAutoPlayTurns", "3"},
                                                {"playerAutoPlayTurnLeft", "1"},
                                                {"isCardPicked", "false"},
                                                {"currentTimerTime", "0"}}));
    EXPECT_TRUE(me.sees("flyingCard"));
    snapshotNow();
    settle(me);
    me.tap("ClosedDeck");
    snapshotNow();
    EXPECT_EQ(hand(me), std::string(kNearWin) + " | 6D");
    EXPECT_FALSE(me.sees("closeDeckArrowGO"));
    carry(me, "KH", "OpenDeck");
    snapshotNow();
    me.release();
    EXPECT_FALSE(me.sees("groupCreatorContainer"));
    dragCard(me, "KH", "FinishSlotImage");
    snapshotNow();
    EXPECT_FALSE(me.sees("declarePanelGO"));
    discard(me, "KH");

    me.waitFor("opponent2/countDownText");
    snapshotNow();
    me.step();
    EXPECT_TRUE(me.sees("opponent2/countDownText"));
    EXPECT_EQ(me.sprite("discardedCardsPileImageGO"), "cards/K_hearts");

    me.waitFor("finishButton");
    me.restart();
    me.waitFor("finishButton");
    EXPECT_EQ(me.text("opponent2/playerStatusText"), "Declared");
    EXPECT_THAT(me.text("cardsDeclareToastText"), HasSubstr("Kabir has declared"));
    match.server.swallow("cardsAlreadySubmitted");
    me.tap("finishButton");
    match.waitForReceived("cardsSubmit");
    snapshotNow();
    EXPECT_FALSE(me.sees("finishButton"));

    me.pause();
    me.run(8);
    me.resume();
    me.waitForText("rankText", "YOUR RANK 2");
    me.run(0.4f);
    me.screenshot("rummy-completed");
    expectWayOut(me, "gameAlreadyCompletedPanelGO");
}

TEST(Snapshot, BeforeTheDealNeedsNoWildCard) {
    for (const char* without : {"absent", "null"}) {
        SCOPED_TRACE(without);
        MatchOptions options = prepared({{"waitSeconds", 20}});
        options.serverOptions.set("choices", Json::object({{"rummy.snapshotWithoutWildCard", without}}));
        Match match(options);
        Player& me = match.player();
        me.waitFor("waitingTimeText");
        reconnect(match);
        me.waitFor("flyingCards/midReversedCard");
        reconnect(match);
        EXPECT_FALSE(me.sees("somethingWentWrongPanelGO"));
        waitForTurn(me);
        EXPECT_EQ(me.sprite("wildCardImage"), "cards/2_diamonds");
        pick(me);
        EXPECT_EQ(facesInHand(me).size(), 14u);
    }
}

TEST(Start, SaidAgainLeavesTheHandAsItIs) {
    for (const double again : {0.5, 6.0}) {
        SCOPED_TRACE(again);
        MatchOptions options = prepared();
        options.serverOptions.set("choices", Json::object({{"rummy.startGameTwice", again}}));
        Match match(options);
        Player& me = match.player();
        pick(me);
        match.waitForSent("startGame", 2);
        me.run(0.4f);
        EXPECT_EQ(hand(me), std::string(kNearWin) + " | 6D");
        discard(me, "KH");
        EXPECT_EQ(match.server.received("cardDiscarded").size(), 1u);
        EXPECT_TRUE(match.server.received("sendRecoonection").empty());
    }
}

// The start lost with a connection: the snapshot that answers the return deals the hand as the table has it, and the
// start said again later leaves that hand, and the card picked into it, as they are.
TEST(Start, SaidAgainAfterTheSnapshotLeavesItsHand) {
    MatchOptions options = prepared();
    options.serverOptions.set("choices", Json::object({{"rummy.startGameTwice", 6.0}}));
    Match match(options);
    Player& me = match.player();
    match.server.swallow("startGame", {.count = 1});
    match.waitForSent("myCards");
    reconnect(match);
    pick(me);
    ASSERT_EQ(hand(me), std::string(kNearWin) + " | 6D");
    match.waitForSent("startGame");  // the one said again: what is swallowed is never sent
    me.run(0.4f);
    EXPECT_EQ(hand(me), std::string(kNearWin) + " | 6D");
    me.screenshot("rummy-start-after-snapshot");
    discard(me, "KH");
    EXPECT_EQ(match.server.received("cardDiscarded").size(), 1u);
    EXPECT_EQ(match.server.received("sendRecoonection").size(), 1u);
}

TEST(Pick, IsOneATurnWhenThePickerHearsNothingBack) {
    MatchOptions options = prepared();
    options.serverOptions.set("choices", Json::object({{"rummy.noPickEcho", true}}));
    Match match(options);
    Player& me = match.player();
    pick(me);
    EXPECT_TRUE(match.server.sent("pickedCard").empty());
    EXPECT_FALSE(me.sees("closeDeckArrowGO"));
    EXPECT_TRUE(me.sees("openDeckArrowGO"));  // for the discard
    select(me, {"KH"});
    me.tap("discardButton");
    match.waitForReceived("cardDiscarded");
    for (const char* pile : {"ClosedDeck", "OpenDeck"}) me.tapAt(pile);
    me.run(0.4f);
    EXPECT_EQ(match.server.received("cardPicked").size(), 1u);
    EXPECT_TRUE(match.server.received("sendRecoonection").empty());
    EXPECT_EQ(facesInHand(me).size(), 13u);
}

TEST(Snapshot, ThatIsMalformedIsReportedAndEndsTheGame) {
    Match match({.game = "rummy"});
    match.player().waitFor("waitingTimeText");
    match.server.setScripted(true);
    match.server.emitRaw("reconnection", "nonsense");
    const WireEvent report = match.waitForReceived("HalvoError");
    EXPECT_FALSE(report.sealed);
    EXPECT_THAT(report.data.dump(), HasSubstr("Reconnection()"));
    expectError(match.player(), "#HLVR005");
}

TEST(Latency, HoldsMovesBackWhileTheLineIsSlow) {
    Match match(prepared());
    Player& me = match.player();
    waitForTurn(me);
    match.server.delay(0.7, "heartBeatData");
    me.waitFor("internetUnstableToast");
    EXPECT_THAT(me.text("pingText"), HasSubstr("<sprite=0 color=#FF6259FF><color=#FF6259FF>7"));
    me.run(0.4f);
    me.screenshot("rummy-late");
    me.tap("ClosedDeck");
    dragOnto(me, "QS", "AS");
    EXPECT_EQ(hand(me), kNearWin);
    match.server.release();
    me.waitUntilGone("internetUnstableToast");
    pick(me);
    EXPECT_EQ(facesInHand(me).size(), 14u);
}

// Only an echo reads the line: a server that echoes no heartbeat holds no move back, and the heartbeat keeps its beat.
TEST(Latency, HoldsNoMoveBackWhileNoEchoComes) {
    Match match(prepared({{"choices", Json::object({{"any.neverPong", true}})}}));
    Player& me = match.player();
    waitForTurn(me);
    for (float waited = 0; waited < 4; waited += 0.1f) {
        me.run(0.1f);
        ASSERT_FALSE(me.sees("internetUnstableToast")) << me.text("pingText") << " after " << waited << " s";
    }
    me.screenshot("rummy-silent");
    expectPingsEvery(match, "heartBeat", {1}, 4);
    pick(me);
    EXPECT_EQ(facesInHand(me).size(), 14u);
}

// A heartbeat left unechoed on the connection that was lost does not read as the new line's silence.
TEST(Latency, StartsAfreshOnANewConnection) {
    Match match(prepared());
    Player& me = match.player();
    waitForTurn(me);
    match.server.swallow("heartBeatData");
    me.run(1.5f);
    match.server.refuseConnections();
    match.server.dropConnections();
    me.run(4);
    match.server.release("heartBeatData");
    match.server.allowConnections();
    match.waitForReceived("sendRecoonection");
    for (float waited = 0; waited < 3; waited += 0.1f) {
        me.run(0.1f);
        ASSERT_FALSE(me.sees("internetUnstableToast")) << me.text("pingText") << " after " << waited << " s";
    }
}

// The line is read in the time the echo really took: a frame that runs long while an echo is on its way does not
// make a slow line read fast, and lift the hold, for as long as it takes the next echo to come.
namespace {

// Until just after a long frame in which the next echo came.
void stallOverAnEcho(Match& match) {
    Player& me = match.player();
    me.waitFor("internetUnstableToast");
    const size_t sent = match.server.received("heartBeat").size();
    match.waitForReceived("heartBeat", sent + 1);
    match.run(0.1f);
    match.stall(1);
    ASSERT_TRUE(me.sees("internetUnstableToast")) << me.text("pingText");
    EXPECT_THAT(me.text("pingText"), HasSubstr("<color=#FF6259FF>1"));
}

}  // namespace

TEST(Latency, HoldsThePickThroughALongFrame) {
    const std::vector<std::pair<std::string, std::function<void(Player&)>>> moves = {
        {"the closed pile", [](Player& me) { me.tapAt("ClosedDeck"); }},
        {"the open pile", [](Player& me) { me.tapAt("OpenDeck"); }},
        {"a drag", [](Player& me) { dragOnto(me, "QS", "AS"); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        Match match(prepared({{"choices", Json::object({{"any.latePong", 0.6}})}}));
        Player& me = match.player();
        waitForTurn(me);
        stallOverAnEcho(match);
        move(me);
        me.run(0.4f);
        EXPECT_TRUE(match.server.received("cardPicked").empty());
        EXPECT_EQ(hand(me), kNearWin);
    }
}

TEST(Latency, HoldsTheDiscardThroughALongFrame) {
    Match match(prepared());
    Player& me = match.player();
    pick(me);
    match.server.delay(0.7, "heartBeatData");
    select(me, {"KH"});
    stallOverAnEcho(match);
    me.tap("discardButton");
    me.run(0.6f);
    EXPECT_TRUE(match.server.received("cardDiscarded").empty());
    EXPECT_EQ(facesInHand(me).size(), 14u);
}

// A table in play, and a sound record of each event to spoil.
class Junked : public testing::Test {
protected:
    void SetUp() override {
        pick(me);
        discard(me, "6D");
        waitForTurn(me);
        match.server.setScripted(true);
        snapshot = match.server.call("snapshot");
    }

    // The table is kept connected, so that every piece of junk reaches it.
    void send(std::string_view event, const Junk& junk) {
        SCOPED_TRACE(std::string(event) + ": " + junk.name);
        paramsOf(me).gameOver = paramsOf(me).isScoreBoardDataSet = false;
        for (int frames = 0; !paramsOf(me).connectedToServer; ++frames) {
            ASSERT_LT(frames, 100);
            me.step();
        }
        match.send(event, junk);
    }

    static MatchOptions coarse() {
        MatchOptions options = prepared();
        options.frameStep = 0.25f;
        return options;
    }

    Match match{coarse()};
    Player& me = match.player();
    Json snapshot;
};

TEST_F(Junked, EveryEventTakesItsFailurePath) {
    const auto junk = junkPayloads();
    for (const char* event : {"myCards", "turn", "pickedCard", "discardedCard", "autoPlayEnabled", "toss",
                              "myCardsPointsAndGroup", "playerHistory"}) {
        me.forget();
        send(event, {"not sealed", "nonsense", Junk::Form::Raw});
        EXPECT_TRUE(me.logged("ForcedReconnection() called")) << event;
        for (size_t i = 0; i < junk.size(); i += 3) send(event, junk[i]);
    }
    for (const char* event :
         {"roomJoined", "wildCard", "currentTimerTime", "currentGameState", "declaredCard", "playerDropped", "gameOver",
          "gameAlreadyCompleted", "cardPickingDroppingEnabled", "serverDateTime", "heartBeatData", "gameInfo", "hint",
          "discard_result", "myTurnData", "gameInitDetail"}) {
        me.forget();
        send(event, {"not sealed", "nonsense", Junk::Form::Raw});
        EXPECT_TRUE(me.logged("<color=red>Error in ")) << event;
        EXPECT_FALSE(me.logged("ForcedReconnection() called")) << event;
        for (const Junk& piece : junk) send(event, piece);
    }
    for (const char* event :
         {"cannotPickJokerBuzzer", "submitYourCards", "cardsAlreadySubmitted", "cardAlreadyPicked", "playerEncKey",
          "playersNotMatched", "gameAlreadyStarted", "gameCancel", "gameAuthError", "gameError", "reconnection"}) {
        for (const Junk& piece : junk) send(event, piece);
    }
    expectError(me, "#HLVR005");
}

TEST_F(Junked, SpoiledRecordsDoNoHarm) {
    const Json card = snapshot["wildCard"];
    const Json row =
        Json::parse(R"({"userID":"bot1","userName":"a","rank":"1","myCards":[{"cardName":"A","suitName":"SPADES",
        "isWildCard":"false","groupNo":"0"}],"points":"0","isDropped":false,"playerWinningAmount":"1"})");
    const std::pair<const char*, Json> records[] = {
        {"roomJoined", match.server.sent("roomJoined").back().data},
        {"turn", match.server.sent("turn").back().data},
        {"discard_result", match.server.sent("discard_result").back().data},
        {"myCardsPointsAndGroup", snapshot["myCards"]},
        {"gameOver", Json::object({{"wildCardObj", card}, {"scoreCardData", Json::array({row})}})},
        {"declaredCard", Json::object({{"card", card},
                                       {"turnPlayerID", "bot1"},
                                       {"currentSubmitTimerSeconds", "9"},
                                       {"isValidDeclaration", true}})},
    };
    for (const auto& [event, record] : records) {
        for (const Junk& piece : mutationsOf(record)) send(event, piece);
    }
    const auto spoiled = mutationsOf(snapshot);
    for (size_t i = 0; i < spoiled.size(); i += 5) send("reconnection", spoiled[i]);
}

}  // namespace mg::test

namespace mg::test {

// A game that is over stays off the line, whoever closes its socket: neither the server's hang-up nor a cut line brings
// a new connection while the player looks at the final panel.
TEST(Ending, NothingReconnectsAfterTheGameWhoeverClosesTheSocket) {
    for (const bool cutsTheLine : {false, true}) {
        SCOPED_TRACE(cutsTheLine);
        Match match({.game = "rummy", .scripted = true});
        Player& me = match.player();
        match.server.replyRaw("joinGame", "gameCancel");
        me.waitFor("gameCancelledPanelGO", 15);
        match.server.forget();
        cutsTheLine ? match.server.dropConnections() : match.server.disconnect();
        me.run(20);
        EXPECT_EQ(match.server.connections(), 0);
        EXPECT_TRUE(match.server.received().empty());
        expectWayOut(me, "gameCancelledPanelGO");
    }
}

}  // namespace mg::test

namespace mg::test {

// A server that turns every attempt away for longer than the joining check, once the table is joined, only keeps the
// table reconnecting: the snapshot of the connection it lets in restores it, and the player plays on in its turn. At
// the launch the same ends the table with its code, as GivesUpAfterTenSecondsUnlessTheServerAnswers shows.
TEST(Connecting, ComesBackAfterAServerThatWasDownInMidGame) {
    for (const float down : {15.0f, 30.0f}) {
        SCOPED_TRACE(fmt::format("down for {} s", down));
        // A turn long enough to outlast the spell: the player is back in it.
        Match match(prepared({{"turnSeconds", 60}}));
        Player& me = match.player();
        waitForTurn(me);
        match.server.setDoor("connections", "reject");
        match.server.dropConnections();
        me.waitFor("reconnectingPanelGO");
        me.run(down);
        match.server.setDoor("connections", "accept");
        match.waitForReceived("sendRecoonection", 1, 10);
        me.waitUntilGone("reconnectingPanelGO", 5);
        EXPECT_FALSE(me.sees("somethingWentWrongPanelGO"));
        const size_t picks = match.server.received("cardPicked").size();
        pick(me);
        match.waitForReceived("cardPicked", picks + 1, 5);
    }
}

}  // namespace mg::test

namespace mg::test {

namespace {

// The table of a two-player game whose result has come: the score board of the game just played, or the panel of one
// that ended while the player was away. Returns the panel that shows it.
std::string showResult(Match& match, bool scoreBoard) {
    Player& me = match.player();
    waitForTurn(me);
    match.server.setScripted(true);
    if (scoreBoard) {
        const Json snapshot = match.server.call("snapshot");
        const Json row = Json::parse(R"({"userID":"player1","userName":"a","rank":"1","myCards":[],"points":"0",
            "isDropped":false,"playerWinningAmount":"1"})");
        match.send("gameOver",
                   Json::object({{"wildCardObj", snapshot["wildCard"]}, {"scoreCardData", Json::array({row})}}));
    } else {
        match.send("gameAlreadyCompleted", Json::parse(R"({"isWon":"true","playerWinningAmount":"1",
            "playerWinningFormattedAmount":"1","rank":"1"})"));
    }
    const std::string panel = scoreBoard ? "scoreBoardPanelGO" : "gameAlreadyCompletedPanelGO";
    me.waitFor(panel + "/homeButton");
    return panel;
}

}  // namespace

// News that nobody was matched cannot be true of a game whose result is on the screen, be it the score board of the
// game just played or the panel of one that ended while the player was away: the result stays, alone, the close that
// follows reconnects nothing, and its way back still answers.
TEST(Ending, KeepsEitherResultAloneWhenNewsThatNobodyWasMatchedComesAfterIt) {
    for (const bool scoreBoard : {true, false}) {
        SCOPED_TRACE(scoreBoard ? "score board" : "already completed");
        Match match(prepared());
        Player& me = match.player();
        const std::string result = showResult(match, scoreBoard);
        match.send("playersNotMatched", "");
        me.run(1);
        me.screenshot(std::string("rummy-") + result + "-after-a-late-playersNotMatched");
        EXPECT_FALSE(me.sees("playersNotMachedPanelGO"));
        EXPECT_TRUE(me.canTap(result + "/homeButton"));
        expectNoReturnAfterTheEnd(match, false);
        expectWayOut(me, result);
    }
}

// A cancellation, a failed login or an error after either result may be the server's later word on the game: its panel
// opens in the result's place, and the panel's own way home closes the table.
TEST(Ending, OpensALateCancellationFailedLoginOrErrorOverEitherResultWithItsWayHome) {
    const std::pair<const char*, const char*> news[] = {{"gameCancel", "gameCancelledPanelGO"},
                                                        {"gameAuthError", "authenticationFailedPanelGO"},
                                                        {"gameError", "somethingWentWrongPanelGO"}};
    for (const bool scoreBoard : {true, false}) {
        for (const auto& [event, panel] : news) {
            SCOPED_TRACE(std::string(scoreBoard ? "score board" : "already completed") + " then " + event);
            Match match(prepared());
            Player& me = match.player();
            const std::string result = showResult(match, scoreBoard);
            match.send(event, std::string_view(event) == "gameError" ? Json("E7") : Json(""));
            me.waitFor(std::string(panel) + "/homeButton");
            me.run(1);
            me.screenshot(std::string("rummy-") + result + "-then-a-late-" + event);
            EXPECT_FALSE(me.sees(result));
            expectWayOut(me, panel);
        }
    }
}

// An error code that comes after the result shows on its panel and goes with a report sent from there.
TEST(Ending, KeepsALateErrorCodeForTheReport) {
    constexpr std::string_view kPath = "/api/v1/rummy-feedback";
    MatchOptions options = prepared();
    options.prepare = [](Engine& engine) {
        const Json record = Json::parse(engine.host().extra("data").value());
        engine.shared<kit::Settings>().all.set("rummyFeedbackServerUrl", record["server_url"]);
    };
    Match match(options);
    Player& me = match.player();
    showResult(match, true);
    match.send("gameError", Json("E7"));
    me.waitForText("somethingWentWrongErrorCodeText", "E7", 5);
    match.server.serve(kPath, "{}");
    me.tap("somethingWentWrongPanelGO/reportButton");
    me.type("contentTextField", "The table froze");
    me.tap("submitBtn");
    me.waitFor("apiSuccessfullGO");
    const Json report = Json::parse(match.server.requests(kPath)[0]["body"].asText());
    EXPECT_EQ(report["receivedErrorCode"], Json("E7"));
}

}  // namespace mg::test
