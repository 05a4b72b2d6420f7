#include <gmock/gmock.h>

#include "moves.h"
#include "platform/ui/text.h"
#include "tests/support/latency.h"
#include "tests/support/refusals.h"

namespace mg::test {

using testing::Contains;
using testing::IsEmpty;

namespace {

// The panels that end a session the server has turned away, each with the match that brings it.
std::vector<std::pair<const char*, MatchOptions>> panelsOfATurnedAwaySession() {
    return {
        {"authPanel", {.game = "carrom", .beforeGame = [](StandIn& s) { s.reply("authPlayer", "authStatus", false); }}},
        {"matchNotExitsPanel",
         {.game = "carrom", .beforeGame = [](StandIn& s) { s.replyRaw("joinGame", "matchNotExist", ""); }}},
        {"noPlayerPanel", {.game = "carrom", .serverOptions = Json::object({{"nobodyComes", true}})}},
    };
}

}  // namespace

TEST(Session, EndsOnAPanelWithAWayBack) {
    auto cases = panelsOfATurnedAwaySession();
    cases.push_back({"errorPanel", {.game = "carrom", .without = {"noOfTokensPerPlayer"}}});
    cases.push_back({"errorPanel", {.game = "carrom", .overrides = Json::object({{"server_url", "nowhere"}})}});
    for (const auto& [panel, options] : cases) {
        SCOPED_TRACE(panel);
        Match match(options);
        match.player().tap(std::string(panel) + "/homeButton");
        EXPECT_THAT(match.player().hostCalls(), Contains("halvoBack"));
    }
}

// A panel that ends the session unplayed ends it for the socket too: a hang-up there brings no new connection, nor a
// join with the contest, its fee and its prize that the server could take for a new entry.
TEST(Session, StaysOffTheLineOnAPanelThatEndsItUnplayed) {
    for (const auto& [panel, options] : panelsOfATurnedAwaySession()) {
        SCOPED_TRACE(panel);
        Match match(options);
        Player& me = match.player();
        me.waitFor(panel, 60);
        match.server.forget();
        match.server.disconnect();
        me.run(10);
        EXPECT_EQ(match.server.connections(), 0);
        EXPECT_TRUE(match.server.received("authPlayer").empty());
        EXPECT_TRUE(match.server.received("joinGame").empty());
        EXPECT_TRUE(me.canTap(std::string(panel) + "/homeButton"));
    }
}

TEST(Session, JoinsWithTheMatchIdAsGameIdAndHidesChatWithoutAudio) {
    Match match({.game = "carrom", .without = {"isAudioChat"}});
    const Json join = match.waitForReceived("joinGame").data;
    EXPECT_EQ(join["gameID"], "match-room1");
    EXPECT_TRUE(join["matchID"].isNull());
    waitForTurn(match.player());
    EXPECT_FALSE(match.player().sees("chatButton"));
}

TEST(Session, ConnectsOnResumingWithoutAConnectionButNotAfterTheResult) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    match.server.disconnect();
    me.waitFor("reconnectionPanel");
    me.pause();
    me.resume();
    waitForTurn(me);

    me.waitFor("winPanel", 150);
    match.server.forget();
    me.pause();
    me.resume();
    me.run(3);
    EXPECT_TRUE(match.server.received("authPlayer").empty());
    EXPECT_TRUE(me.canTap("winPanel/homeButton"));
}

// After the result the socket stays down, whoever closes it: neither the server's hang-up nor a cut line brings a new
// connection, nor a join that the server could take for a new entry.
TEST(Session, StaysOffTheLineAfterTheResultWhoeverClosesTheSocket) {
    const Json result = Json::parse(R"({"isWon":true,"rank":"1","playerID":"player1","playerWonAmount":{"price":1}})");
    for (const bool cutsTheLine : {false, true}) {
        SCOPED_TRACE(cutsTheLine);
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        match.send("sendGameOver", Json::array({result}));
        me.waitFor("winPanel");
        expectNoReturnAfterTheEnd(match, cutsTheLine);
        EXPECT_TRUE(me.canTap("winPanel/homeButton"));
        // Over the result the board's leave control is one more way back: it asks nothing and sends no leave.
        me.tap("leaveButton");
        EXPECT_TRUE(me.hasQuit());
        EXPECT_TRUE(match.server.received("gameLeave").empty());
    }
}

TEST(Session, ComesBackWhenTheServerHangsUpInMidMatch) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    match.server.disconnect();
    me.waitFor("reconnectionPanel");
    match.waitForReceived("joinGame", 2, 10);
    me.waitUntilGone("reconnectionPanel", 5);
}

TEST(Session, ShowsTheLatencyAndWarnsWhenItIsHigh) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    EXPECT_EQ(me.text("pingtxt"), "40ms");
    match.server.delay(0.6, "pong", {.count = 1});
    me.waitFor("unstableInternetPanel");
    EXPECT_EQ(me.node("pingtxt").get<Text>().color(), kRed);
    me.waitUntilGone("unstableInternetPanel", 2);
}

// A pong that comes over a long frame reads as slow as it was.
TEST(Session, WarnsOfASlowPongThatComesOverALongFrame) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    match.server.delay(0.6, "pong", {.count = 1});
    stallOverTheNextPing(match);
    EXPECT_TRUE(me.sees("unstableInternetPanel")) << me.text("pingtxt");
    EXPECT_EQ(me.node("pingtxt").get<Text>().color(), kRed);
}

TEST(Screens, FitAVeryTallPhone) {
    Match match({.game = "carrom", .screen = {1080, 3240}});
    waitForTurn(match.player());
    EXPECT_EQ(match.player().scene().camera().size, 11.5f);
    EXPECT_EQ(match.player().node("gameBoard").size(), (Vec2{720, 825}));
}

// A long name takes two lines rather than shrinking out of reading.
TEST(Screens, ShowLongDevanagariAndEmojiNamesWholeAndReadableWhileSearching) {
    for (const char* first : {"long", "devanagari", "emoji"}) {
        Match match({.game = "carrom", .serverOptions = withTryingNames({}, first)});
        Player& me = match.player();
        me.waitFor("otherPlayerName");
        for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}}) {
            me.resize(screen);
            EXPECT_THAT(me.cutTexts(), IsEmpty()) << first << " at " << screen.x << "x" << screen.y;
            for (const char* name : {"searchPanel/playerName", "otherPlayerName"}) {
                EXPECT_GE(me.node(name).get<Text>().fittedFontSize(), 30) << name << " of " << first;
            }
        }
    }
}

TEST(Screens, TellHowAMatchThatIsOverEnded) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"won", R"({"isWon":true,"rank":"1","playerWonAmount":{"price":30.5}})", "YOU’VE WON! ₹30.5"},
        {"lost", R"({"rank":"2"})", "YOU’VE LOST! ₹10"},
        {"tied", R"({"isGameTied":true,"rank":"1","playerWonAmount":{"price":9}})", "YOUR SHARE ₹9"},
    };
    for (const auto& [name, result, line] : cases) {
        Match match({.game = "carrom", .scripted = true});
        match.waitForReceived("authPlayer");
        match.send("gameAlreadyCompleted", Json::parse(result));
        match.run(0.5f);
        match.player().screenshot(std::string("carrom-already-") + name);
        EXPECT_EQ(match.player().text("subHeading_Text"), line);
    }
}

TEST(BadInput, StopsAtItsHandlerAndTheMatchGoesOn) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    const auto last = [&](const char* event) { return match.server.sent(event).back().data; };
    const Json snapshot = match.server.call("snapshot");
    const Json piece = Json::parse(R"({"cid":1,"playerID":"player1","gmeDam":false,"positionX":1,"positionY":1})");
    const Json result = Json::parse(R"({"isWon":true,"rank":"1","playerID":"player1","playerWonAmount":{"price":1}})");
    const std::vector<std::pair<const char*, Json>> inPlay = {
        {"roomJoined", last("roomJoined")},
        {"preStart", last("preStart")},
        {"turn", last("turn")},
        {"beforeStrikerReleasedMovement", Json::parse(R"({"playerID":"bot1","strikerPosistion":1})")},
        {"strikerReleasedMovement", Json::parse(R"({"forcex":9,"forcey":2000,"positionX":0,"positionY":-2})")},
        {"coinPotted", piece},
        {"queenCoinPotted", piece},
        {"coinPottedPentality", piece},
        {"endTurnSync", Json::object({{"playerID", "bot1"}, {"coins", snapshot["coins"]["coins"]}})},
        {"collectedCoinsCount", Json::parse(R"({"playerID":"bot1","count":1})")},
        {"sendRemainingSkipChancesData", Json::parse(R"({"playerID":"bot1","skipChances":1})")},
        {"chatData", Json::parse(R"({"playerID":"bot1","chatType":"emoji","emojieIndex":1})")},
        {"playerLeftTheGame", Json::parse(R"({"playerID":"bot1"})")},
        {"reconnectToGame", snapshot},
        {"gameStart", {}},
        {"stopTurnTimerDuration", {}},
        {"pong", {}},
    };
    const std::vector<std::pair<const char*, Json>> endings = {
        {"sendGameOver", Json::array({result})},
        {"gameAlreadyCompleted", result},
        {"authStatus", {}},
        {"playersNotMatched", {}},
        {"matchNotExist", {}},
    };
    const auto flood = [&](const auto& events) {
        for (const auto& [event, sound] : events) {
            for (const Junk& junk : junkPayloads()) match.send(event, junk);
            if (sound.isNull()) continue;
            for (const Junk& junk : mutationsOf(sound)) match.send(event, junk);
        }
    };
    const Json room = last("roomJoined");
    match.server.setScripted(true);
    flood(inPlay);
    EXPECT_TRUE(me.logged("coinPotted Error there is no piece"));

    match.send("roomJoined", room);
    match.send("reconnectToGame", snapshot);
    shoot(me, {0, 2000});
    match.waitForReceived("EndTurn");
    flood(endings);
}

}  // namespace mg::test

namespace mg::test {

TEST(Latency, KeepsItsBeatAndReadsEachAnswerAgainstTheLatestPing) {
    expectBeatAndReadings(
        {.game = "carrom"}, "pingtxt", 1, [](Player& me) { waitForTurn(me); }, "carrom");
}

}  // namespace mg::test

namespace mg::test {

// Once the join is out, every way back is the match's leave, asked first, whatever the line. While the connection is
// down the confirmed leave shows that the player is leaving, and goes on the connection that joins next.
TEST(Session, IsLeftOnceJoinedThroughItsLeaveWhateverTheLine) {
    Match match({.game = "carrom", .beforeGame = [](StandIn& server) { server.hold("roomJoined"); }});
    Player& me = match.player();
    match.waitForReceived("joinGame");
    me.tap("splashPanel/homeButton");
    EXPECT_TRUE(me.sees("LeavePanel"));
    me.tap("LeavePanel/closeButton");

    match.server.setDoor("connections", "reject");
    match.server.dropConnections();
    me.waitFor("reconnectionPanel");
    EXPECT_FALSE(me.canTap("reconnectionPanel/homeButton"));
    me.tap("splashPanel/homeButton");
    me.tap("LeavePanel/yesButton");
    me.waitFor("leavingNotice");
    me.run(5);
    EXPECT_FALSE(me.hasQuit());

    match.server.setDoor("connections", "accept");
    me.waitForQuit(10);
    const auto leaves = match.server.received("gameLeave");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].connection, match.server.received("joinGame").back().connection);
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

// Before the first turn a snapshot names nobody, in whichever way the server writes that.
TEST(Snapshot, BeforeTheFirstTurnSeatsTheTableAndWaitsForTheTurn) {
    const std::pair<const char*, bool> cases[] = {{"null", false}, {"absent", true}, {"empty", false}};
    for (const auto& [unset, restarts] : cases) {
        SCOPED_TRACE(unset);
        Match match({.game = "carrom",
                     .serverOptions = choosing(
                         Json::object({{"carrom.snapshotInTheCountdown", true}, {"carrom.unsetTurnPlayer", unset}}))});
        Player& me = match.player();
        me.waitFor("preStarPanel");
        restarts ? me.restart() : (me.pause(), me.resume());
        const Json snapshot = match.waitForSent("reconnectToGame").data;
        ASSERT_TRUE(match.server.sent("turn").empty());
        EXPECT_NE(snapshot["currentTurnPlayer"], "player1");
        me.run(0.5f);
        for (const char* panel : {"reconnectionPanel", "splashPanel", "searchPanel"})
            EXPECT_FALSE(me.sees(panel)) << panel;
        EXPECT_EQ(me.text("seat1/playerNametxt"), snapshot["playersInRoom"][1]["playerName"].asText());
        waitForTurn(me);
        shoot(me, {0, 2000});
        match.waitForReceived("strikerRelease");
    }
}

// The snapshot of a turn that has been shot names that turn's player; it is not a turn to shoot again. Its clock stands
// where the shot left it, seconds below the full turn, so that it cannot be of a turn that began after the shot ended.
// (Shot at once, its clock would read as a new turn's that began as the connection went.)
TEST(Snapshot, AfterTheShotLeavesItShot) {
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "a drop" : "the background");
        Match match({.game = "carrom",
                     .serverOptions = choosing(
                         Json::object({{"carrom.clockAfterTheShot", true}, {"carrom.pauseBetweenTurns", 4}}))});
        Player& me = match.player();
        waitForTurn(me);
        me.run(3);
        shoot(me, {0, -750});
        match.waitForReceived("EndTurn");
        drops ? match.server.dropConnections("player1") : (me.pause(), me.resume());
        EXPECT_EQ(match.waitForSent("reconnectToGame").data["currentTurnPlayer"], "player1");
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me));
        shoot(me, {0, 2000});
        me.run(0.5f);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
    }
}

// A player who has pocketed goes again; a snapshot of that new turn, whose "turn" was lost, names the same player,
// with a clock that has not run since the shot.
TEST(Snapshot, OfANewTurnAfterAQuickShotOffersTheShot) {
    Match match({.game = "carrom"});
    Player& me = match.player();
    waitForTurn(me);
    match.server.setScripted(true);
    shoot(me, {0, -750});
    match.waitForReceived("EndTurn");
    const float fullClock = match.server.sent("turn").back().data["turnTimerDuration"].asFloat();
    Json snapshot = match.server.call("snapshot");
    snapshot.set("currentTurnPlayer", "player1");
    snapshot.set("currentTurnTimerTimeStamp", fmt::format("{:.2f}", fullClock));
    match.server.emit("reconnectToGame", snapshot);
    me.run(0.3f);
    EXPECT_TRUE(isMyTurn(me));
}

TEST(Snapshot, CountsTheMenOnlyWhenNoPreStartSaidHowMany) {
    Match match({.game = "carrom", .serverOptions = coinsCount(3)});
    Player& me = match.player();
    waitForTurn(me);
    match.server.setScripted(true);
    match.server.emit("preStart", match.server.sent("preStart").back().data.set("coinsCount", "4"));
    match.server.emit("reconnectToGame", match.server.call("snapshot"));
    me.run(0.3f);
    EXPECT_EQ(me.text("seat0/coinCollecttxt"), "<sprite=0>0/4");
}

}  // namespace mg::test

namespace mg::test {

// News that nobody came, or that the match does not exist, comes too late once the result is on the screen: the won
// result stays, alone, and its way back still answers.
TEST(Ending, KeepsAWinAloneWhenNewsThatTheMatchIsOffComesAfterIt) {
    const Json result = Json::parse(R"({"isWon":true,"rank":"1","playerID":"player1","playerWonAmount":{"price":1}})");
    const std::pair<const char*, const char*> cases[] = {{"playersNotMatched", "noPlayerPanel"},
                                                         {"matchNotExist", "matchNotExitsPanel"}};
    for (const auto& [event, panel] : cases) {
        SCOPED_TRACE(event);
        Match match({.game = "carrom"});
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        match.send("sendGameOver", Json::array({result}));
        me.waitFor("winPanel/homeButton");
        match.send(event, "");
        me.run(1);
        me.screenshot(std::string("carrom-win-after-a-late-") + event);
        EXPECT_FALSE(me.sees(panel));
        EXPECT_TRUE(me.canTap("winPanel/homeButton"));
        expectNoReturnAfterTheEnd(match, false);
        me.tap("winPanel/homeButton");
        EXPECT_THAT(me.hostCalls(), Contains("halvoBack"));
    }
}

}  // namespace mg::test
