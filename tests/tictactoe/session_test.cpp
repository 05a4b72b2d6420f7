// The kit's table session, as Tic-Tac-Toe uses it.
#include <gmock/gmock.h>

#include "kit/session/connection.h"
#include "kit/session/departure.h"
#include "moves.h"
#include "tests/support/latency.h"
#include "tests/support/refusals.h"

namespace mg::test {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

TEST(Launch, AnUnreadableRecordShowsTheErrorAndConnectsNobody) {
    Match match({.game = "tictactoe", .without = {"boardSize"}});
    Player& me = match.player();
    me.waitForText("ErrorMsgOnSWW", "Fetch Data Catch Error #001");
    me.run(5);
    EXPECT_EQ(match.server.connections(), 0);
    EXPECT_FALSE(me.canTap("closeButton"));
    me.tap("SomethingWentWrong/homeButton");
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

TEST(Launch, AnEmptyValueShowsTheCodeAndTheSessionGoesOn) {
    Match match({.game = "tictactoe", .overrides = Json::object({{"contest_id", ""}})});
    match.player().waitForText("ErrorMsgOnSWW", "#001");
    match.waitForReceived("joinGame");
}

TEST(Launch, ARecordWithoutAModeJoinsAClassicGame) {
    Match match({.game = "tictactoe", .without = {"game_mode"}});
    EXPECT_EQ(match.waitForReceived("joinGame").data["gameMode"], "classic");
    EXPECT_FALSE(match.player().sees("SomethingWentWrong"));
}

TEST(Launch, ARecordFromIosReplacesAMissingOne) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    const std::string record = *me.host.record;
    me.message("FetchDataForIosApp", "");
    me.waitForText("ErrorMsgOnSWW", "Fetch IOS_Data is Null/Emplty #001");
    me.message("FetchDataForIosApp", record);
    me.waitUntil([&] { return isMyTurn(me); });
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
    EXPECT_EQ(match.server.connections(), 1);
}

TEST(Launch, DebugLinesHoldNoTokenNorTheEncryptedRecord) {
    Match match({.game = "tictactoe", .encrypted = true, .settings = Json::object({{"isLoggerEnabled", true}})});
    Player& me = match.player();
    playTurn(match);
    EXPECT_TRUE(me.logged(R"("auth":"***")"));
    EXPECT_THAT(me.logLines(), Each(Not(HasSubstr(me.host.record->substr(0, 40)))));
}

TEST(Session, ThatEndsUnplayedShowsWhyAndNeverReconnects) {
    const std::tuple<const char*, Json, const char*> endings[] = {
        {"authStatus", Json("False"), "AuthFailed"},
        {"playersNotMatched", Json("-"), "NoPlayerPanel"},
        {"matchNotExist", Json("-"), "MatchNotExist"},
        {"gameCancel", Json("-"), "GameCancelled"},
        {"gameAlreadyCompleted", Json::object({{"playerID", "player1"}, {"rank", "1"}}), "gameAlreadyCompleted"},
    };
    for (const auto& [event, payload, popup] : endings) {
        SCOPED_TRACE(event);
        Match match({.game = "tictactoe", .serverOptions = Json::object({{"nobodyComes", true}})});
        Player& me = match.player();
        me.waitFor("Searching");
        match.send(event, payload);
        match.server.dropConnections();
        me.run(3);
        me.pause();
        me.resume();
        me.run(8);
        me.screenshot(std::string("tictactoe-") + popup);
        EXPECT_EQ(match.server.connections(), 0);
        EXPECT_FALSE(me.sees("Reconnecting"));
        EXPECT_TRUE(me.canTap(std::string(popup) + "/homeButton"));
        EXPECT_FALSE(me.canTap("Searching/leaveButton")) << "the search's leave is over the ending popup";
        me.pressBack();
        EXPECT_TRUE(me.hasQuit());
        EXPECT_TRUE(match.server.received("gameLeave").empty());
    }
}

TEST(Session, LetsNoOpponentSayThatTheMatchIsGone) {
    Match match({.game = "tictactoe", .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    match.send("playersNotMatched", Json("-"));
    match.send("matchNotExist", Json("-"));
    EXPECT_TRUE(me.canTap("NoPlayerPanel/homeButton"));
    EXPECT_FALSE(me.sees("MatchNotExist"));
}

TEST(Session, StartsOnceTheServerCanBeReached) {
    Match match({.game = "tictactoe"});
    match.server.goOffline();
    match.player().message("FetchDataForIosApp", *match.player().host.record);
    match.player().waitFor("Disconnection");
    match.run(4);
    match.server.goOnline();
    match.player().waitFor("Searching");
    match.player().waitUntilGone("Disconnection", 2);
    EXPECT_EQ(match.server.received("joinGame").size(), 1u);
}

// A server that turns an attempt away may take the next one, at the launch and in mid-match.
TEST(Session, TriesAgainAfterARefusedConnection) {
    Match match(refusingAtFirst({.game = "tictactoe"}));
    Player& me = match.player();
    expectBackAfterRefusals(match, [&] { me.waitUntil([&] { return isMyTurn(me); }); });
}

// The line is read from the answers alone, each against the latest ping, and the ping keeps its beat meanwhile: a
// server that answers no ping holds no turn back, and one that answers every ping 2.5 s late reads as half a second.
TEST(Latency, KeepsItsBeatAndReadsOnlyTheAnswers) {
    for (const auto& [line, low, high] :
         {std::tuple{R"({"any.neverPong":true})", -1, -1}, {R"({"any.latePong":2.5})", 400, 650}}) {
        SCOPED_TRACE(line);
        Match match({.game = "tictactoe", .serverOptions = Json::object({{"choices", Json::parse(line)}})});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        for (float waited = 0; waited < 5 && isMyTurn(me); waited += 0.1f) {
            ASSERT_FALSE(me.sees("LowInternetPanel")) << me.text("pingText") << " after " << waited << " s";
            ASSERT_TRUE(me.sees("TurnTimeText")) << me.text("pingText") << " after " << waited << " s";
            me.run(0.1f);
        }
        me.screenshot(low < 0 ? "tictactoe-silent" : "tictactoe-late");
        expectPingsEvery(match, "ping", {1});
        EXPECT_GE(readingOf(me, "pingText"), low) << me.text("pingText");
        EXPECT_LE(readingOf(me, "pingText"), high) << me.text("pingText");
    }
}

TEST(Session, OpenedAgainClosesAndSilencesTheConnectionBefore) {
    Match match({.game = "tictactoe", .scripted = true});
    match.waitForReceived("authPlayer");
    auto& connection = match.player().scene().root().get<kit::Connection>();
    int heard = 0;
    int disconnects = 0;
    connection.onPlain("news", {}, [&](auto&) { ++heard; });
    connection.onDisconnect.add([&] { ++disconnects; });

    match.server.emitRaw("news", "already on its way to the first");
    connection.open(match.server.url());
    connection.open(match.server.url());
    match.waitUntil([&] { return connection.isConnected(); });
    match.server.emitRaw("news", "for the last");
    match.run(6);
    EXPECT_EQ(match.server.connections(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(disconnects, 0);
}

// A tap while the connection is down, or before it has joined, goes nowhere and says so: nothing waits to reach the
// server ahead of the connection's authentication and join.
TEST(Session, SendsNoGameEventBeforeItsConnectionHasJoined) {
    Match match({.game = "tictactoe", .scripted = true, .settings = Json::object({{"isLoggerEnabled", true}})});
    Player& me = match.player();
    auto& connection = me.scene().root().get<kit::Connection>();
    const auto tap = [&](const char* move) { return connection.emit("cellSign", Json::object({{"move", move}})); };
    match.waitForReceived("authPlayer");
    EXPECT_FALSE(tap("before the join"));
    match.send("authStatus", Json("true"));
    match.waitForReceived("joinGame");
    EXPECT_TRUE(tap("joined"));

    match.server.dropConnections();
    me.run(0.1f);
    EXPECT_FALSE(tap("while down"));
    match.waitForReceived("authPlayer", 2);
    EXPECT_FALSE(tap("before the second join"));
    match.send("authStatus", Json("true"));
    match.waitForReceived("joinGame", 2);
    EXPECT_TRUE(tap("joined again"));
    me.run(0.1f);

    std::vector<std::string> order;
    for (const WireEvent& event : match.server.received()) {
        if (event.event != "ping")
            order.push_back(event.event + (event.data.isObject() ? " " + event.data["move"].asText() : ""));
    }
    EXPECT_THAT(order, testing::ElementsAre("authPlayer ", "joinGame ", "cellSign joined", "authPlayer ", "joinGame ",
                                            "cellSign joined again"));
    // What did not go is not logged as sent.
    EXPECT_FALSE(me.logged("while down"));
    EXPECT_FALSE(me.logged("before the join"));
    EXPECT_TRUE(me.logged("CellSign =>{\"move\":\"joined\"}"));
}

// The table games' protocol has every handler pass by an event that carries nothing: no popup, no state change.
TEST(Session, PassesByAnEventThatCarriesNothing) {
    Match match({.game = "tictactoe", .scripted = true});
    Player& me = match.player();
    auto& connection = me.scene().root().get<kit::Connection>();
    match.waitForReceived("authPlayer");
    int failures = 0;
    connection.onFailure.add([&](const kit::Connection::Failure&) { ++failures; });
    connection.on<Json>("record", "#record", [](const Json&) { ADD_FAILURE() << "read a record from nothing"; });
    connection.onText("text", "#text", [](const std::string&) { ADD_FAILURE() << "read a text from nothing"; });
    for (const char* event : {"record", "text", "authStatus", "roomJoined", "turn", "sendGameOver"}) {
        match.server.emitRaw(event, "");
        match.server.emitRaw(event, Json());
    }
    me.run(0.1f);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
    EXPECT_FALSE(me.sees("GameOverPanel"));
    match.send("authStatus", Json("true"));
    match.waitForReceived("joinGame");
}

TEST(Session, RestartedHearsTheTableBeforeItsSnapshotWithoutAnError) {
    Match match({.game = "tictactoe", .players = 3});
    Player& me = match.player();
    playTurn(match);
    match.waitForSent("onCellClicked");
    me.restart();
    // Signed in again, the player hears the table's moves before the snapshot that answers the join.
    match.server.hold("joinGame", {.fromClient = true});
    match.waitForSent("authStatus", 2);
    match.send("onCellClicked", match.server.sent("onCellClicked").back().data);
    match.send("turn", match.server.sent("turn").back().data);
    match.server.release();
    me.waitUntil([&] { return isMyTurn(me); });
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
}

// A server may leave a tap unanswered and only say again that it is the player's turn: the board opens again.
TEST(Session, TakesAnotherTapWhenTheServerAnnouncesTheSameTurnAgain) {
    Match match({.game = "tictactoe",
                 .serverOptions = Json::object({{"choices", Json::object({{"tictactoe.turnAgain", true}})}})});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    me.tap("cell[0]");
    match.waitForSent("turn", 2);
    me.waitUntil([&] { return isMyTurn(me); }, 1, "the board opens for the turn announced again");
    EXPECT_EQ(me.text("TurnTextValue"), "Your Turn!");
    // The same cell again, as the last free cell of a board would have to be.
    while (match.server.sent("onCellClicked").empty()) {
        me.waitUntil([&] { return isMyTurn(me) || !match.server.sent("onCellClicked").empty(); });
        if (isMyTurn(me)) me.tap("cell[0]", 0.1f);
        me.run(1);
    }
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    EXPECT_TRUE(me.sees("cell[0]/imageSignX"));
}

// The next turn may be told before the move that ended the last one: the board still opens for the player.
TEST(Session, PlaysATurnToldBeforeTheMoveBeforeIt) {
    Match match({.game = "tictactoe",
                 .serverOptions = Json::object({{"choices", Json::object({{"tictactoe.turnBeforeCell", true}})}})});
    playToTheEnd(match);
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    EXPECT_GE(match.server.received("cellSign").size(), 3u);
}

// A campaign tells the server's slow accept from the client's own delay by the server's list of its choices, which a
// choice taken for every player record must not crowd out.
TEST(Session, LeavesTheServersSlowAcceptOnItsListOfChoices) {
    Match match({.game = "tictactoe",
                 .overrides = board(15, 15),
                 .serverOptions = Json::object(
                     {{"choices", Json::object({{"any.slowAccept", 1}, {"tictactoe.playerWithoutProfile", true}})}})});
    const auto taken = [&](std::string_view name) {
        const Json choices = match.server.command("choices");
        return std::ranges::count_if(choices.items(), [&](const Json& choice) { return choice["name"] == name; });
    };
    // Each return is answered with a snapshot of two player records.
    constexpr int kDrops = 80;
    for (int drop = 0; drop < kDrops; ++drop) {
        playTurn(match);
        match.server.dropConnections();
    }
    ASSERT_GT(taken("tictactoe.playerWithoutProfile"), kDrops) << "the list is crowded";
    EXPECT_GE(taken("any.slowAccept"), kDrops) << "one for each connection";
}

TEST(Session, GivesTheTurnBackWhenTheTapWasLostWithTheConnection) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    match.server.swallow("cellSign", {.count = 1, .fromClient = true});
    me.tap("cell[0]");
    match.server.dropConnections();
    me.tap("cell[0]", 5);
    me.waitFor("cell[0]/imageSignX", 1);
}

TEST(Session, WaitsForTheSnapshotOfAMatchThatWentOnWhileTheAppWasKilled) {
    Match match({.game = "tictactoe", .overrides = board(3, 3)});
    Player& me = match.player();
    playTurn(match);
    const Json move = match.waitForSent("onCellClicked").data;
    const Json snapshot = match.server.call("snapshot");
    match.server.setScripted(true);
    me.restart();
    match.waitForReceived("authPlayer", 2);
    match.send("onCellClicked", move);
    match.send("sendWinningLine", Json::parse(R"({"arrayOfLine":[{"row":0,"col":0}],"direction":"Vertical"})"));
    match.send("reconnectToGame", snapshot);
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
    EXPECT_EQ(signsOnBoard(me), 1u);
}

// "roomJoined" tells who sits in the room, in mid-match too: as the server answers the player's return, before or
// after its snapshot, or as it tells the table that another player came back. The board and the turn stay; the
// seats take the names that the room gives.
TEST(Session, KeepsTheBoardWhenTheRoomIsToldInMidMatch) {
    for (const char* when : {"before", "after", "to the table"}) {
        SCOPED_TRACE(when);
        const bool returns = when != std::string("to the table");
        Match match({.game = "tictactoe",
                     .serverOptions = Json::object(
                         {{"choices", Json::object({{"tictactoe.roomJoinedInMidMatch", returns ? when : "no"}})}})});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        const size_t rooms = match.server.sent("roomJoined").size();
        if (returns) {
            match.server.dropConnections();
        } else {
            match.send("roomJoined", renamedOpponents(match.server.sent("roomJoined").back().data));
        }
        match.waitForSent("roomJoined", rooms + 1);
        me.waitUntil([&] { return isMyTurn(me); }, 4, "the turn goes on on the board");
        EXPECT_FALSE(me.sees("Searching"));
        if (!returns) {
            me.screenshot("tictactoe-room-told-in-mid-match");
            EXPECT_EQ(me.text("seat1/_nameTxt"), "Renamed") << "what the room says of a seated player";
        }
        me.tap(fmt::format("cell[{}]", match.server.call("hint").asInt()));
        match.waitForSent("onCellClicked");
        EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    }
}

// The room told again as the player comes back during the countdown before the first turn: the board stays, and the
// first turn comes on it.
TEST(Session, KeepsTheBoardWhenTheRoomIsToldDuringTheCountdown) {
    for (const char* when : {"before", "after"}) {
        SCOPED_TRACE(when);
        Match match(
            {.game = "tictactoe",
             .serverOptions = Json::object({{"choices", Json::object({{"tictactoe.roomJoinedInMidMatch", when}})}})});
        Player& me = match.player();
        match.waitForSent("preStart");
        me.step();
        const size_t rooms = match.server.sent("roomJoined").size();
        match.server.dropConnections();
        match.waitForSent("roomJoined", rooms + 1);
        me.waitUntil([&] { return isMyTurn(me); }, 8, "the first turn on the board");
        EXPECT_FALSE(me.sees("Searching"));
    }
}

TEST(Session, SkipsAnEmitThatCannotBeEncrypted) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    me.scene().root().get<kit::Connection>().cipher.key = "short";
    me.tap("cell[0]");
    me.tap("chatButton");
    me.type("ChatInput", "hi");
    me.pause();
    me.resume();
    me.run(3);
    EXPECT_EQ(match.server.connections(), 1);  // a fresh one, which could not sign in
    EXPECT_EQ(match.server.received("authPlayer").size(), 1u);
    for (const char* event : {"cellSign", "chat", "isInBackground"}) {
        EXPECT_TRUE(match.server.received(event).empty()) << event;
    }
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
}

TEST(Avatars, AreFetchedOnceByAddressAndANameCannotSteerAPath) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitFor("board");
    Json snapshot = match.server.call("snapshot");
    const std::string address = match.server.url() + "avatars/me.png";
    snapshot.at("playersInRoom").at(0).set("playerAvatarImgName", address);
    snapshot.at("playersInRoom").at(1).set("playerAvatarImgName", "../ui/panel");
    match.server.forget();
    match.send("preStart", snapshot);
    me.waitUntil([&] { return me.sprite("seat0/_profileImg") == address; });
    match.send("preStart", snapshot);
    EXPECT_EQ(match.server.requests("/avatars/me.png").size(), 1u);
    EXPECT_EQ(me.sprite("seat1/_profileImg"), "Avatars/dummy");
}

}  // namespace mg::test

namespace mg::test {

// A record that does not read as an object says so in the reader's own words; one that lacks a key shows the code.
TEST(Launch, ARecordThatIsNoObjectSaysThatTheDataIsNull) {
    for (const char* record : {"{\"match_id\":", "[1, 2]", "no record at all"}) {
        SCOPED_TRACE(record);
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.message("FetchDataForIosApp", record);
        me.waitForText("ErrorMsgOnSWW", "ActivityData is null");
    }
}

// Going to the background is told on a connection that is up, whether or not it has joined yet.
TEST(Session, TellsOfTheBackgroundBeforeTheJoin) {
    Match match({.game = "tictactoe", .beforeGame = [](StandIn& server) { server.hold("authStatus"); }});
    Player& me = match.player();
    match.waitForReceived("authPlayer");
    me.pause();
    ASSERT_EQ(match.server.received("isInBackground").size(), 1u);
    EXPECT_EQ(match.server.received("isInBackground")[0].data["playerID"], "player1");
}

// The leave works in every state of the line. While the line is down, or the new connection is not let in, the screen
// says that the player is leaving; the leave goes on the first connection that joins, and then the player goes home.
// A line that does not come back keeps them 20 s after the tap, and no longer.
TEST(Leaving, GoesOnTheNextConnectionThatJoinsAndWaitsTwentySecondsAtMost) {
    enum class Line { Refused, Unanswered, BackInTime };
    for (const Line line : {Line::Refused, Line::Unanswered, Line::BackInTime}) {
        SCOPED_TRACE(static_cast<int>(line));
        Match match({.game = "tictactoe", .serverOptions = Json::object({{"nobodyComes", true}})});
        Player& me = match.player();
        me.waitFor("Searching");
        if (line == Line::Unanswered) {
            match.server.hold("authStatus");
        } else {
            match.server.setDoor("connections", "reject");
        }
        match.server.dropConnections();
        if (line == Line::Unanswered) {
            match.waitForReceived("authPlayer", 2);
            me.run(2);
        } else {
            me.waitFor("Reconnecting");
            me.run(3);
        }
        // The screen's own leave control, or the back key.
        line == Line::Refused ? me.tap("Searching/leaveButton") : me.pressBack();
        me.tap("confirmLeaveButton");
        const double tapped = me.now();
        me.waitFor("leavingNotice");
        me.run(0.5f);
        if (line == Line::Refused) me.screenshot("tictactoe-leaving");

        if (line == Line::BackInTime) {
            me.run(8);
            EXPECT_FALSE(me.hasQuit());
            match.server.setDoor("connections", "accept");
            me.waitForQuit(kit::Departure::kPatience - 8);
            const auto leaves = match.server.received("gameLeave");
            ASSERT_EQ(leaves.size(), 1u);
            EXPECT_EQ(leaves[0].connection, match.server.received("joinGame", "player1").back().connection);
            EXPECT_EQ(leaves[0].data["playerID"], "player1");
        } else {
            me.run(kit::Departure::kPatience - 1);
            EXPECT_FALSE(me.hasQuit()) << "gone before the line had its time";
            me.waitForQuit(2);
            EXPECT_NEAR(me.now() - tapped, kit::Departure::kPatience, 0.2);
            EXPECT_TRUE(match.server.received("gameLeave").empty());
        }
        // The host hears of the exit whether or not the leave reached the server.
        EXPECT_EQ(me.analytics("Game Exit").size(), 1u);
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

// A server down long enough for the back-off to reach its longest, and back a few seconds before the wait ends: the
// line is tried at the shortest delay while the player leaves, so the leave still reaches it within the wait.
TEST(Leaving, ReachesAServerThatComesBackLateInTheWait) {
    Match match({.game = "tictactoe", .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("Searching");
    match.server.setDoor("connections", "reject");
    match.server.dropConnections();
    me.waitFor("Reconnecting");
    double turnedAway = 0;
    me.scene().root().get<kit::Connection>().onError.add([&](const std::string&) { turnedAway = me.now(); });
    me.run(16);
    me.tap("Searching/leaveButton");
    me.tap("confirmLeaveButton");
    const double tapped = me.now();
    me.waitFor("leavingNotice");
    const double end = tapped + kit::Departure::kPatience;
    me.waitUntil([&] { return end - turnedAway <= 4.5; }, kit::Departure::kPatience, "an attempt late in the wait");
    ASSERT_FALSE(me.hasQuit());
    match.server.setDoor("connections", "accept");
    me.waitForQuit(5);
    EXPECT_LE(me.now() - tapped, kit::Departure::kPatience + 0.2) << "the player was held past the wait";
    EXPECT_EQ(match.server.received("gameLeave").size(), 1u);
}

}  // namespace mg::test

namespace mg::test {

// A token may expire while its match runs: the server turns the next connection's authentication away, and the
// session ends there with the popup, asking for no seat again and opening no other connection.
TEST(Session, EndsWhereTheServerTurnsAnExpiredTokenAway) {
    Match match({.game = "tictactoe", .serverOptions = Json::parse(R"({"choices":{"any.tokenExpires":1}})")});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); }, 30);
    match.server.dropConnections();
    me.waitUntil([&] { return me.sees("AuthFailed"); }, 30);
    me.run(30);
    EXPECT_EQ(match.server.received("authPlayer").size(), 2u);
    EXPECT_EQ(match.server.received("joinGame").size(), 1u);
    EXPECT_EQ(match.server.command("logins").at("expired").size(), 1u);
}

// Forced, the server's own ways with connections: a server that is down for spells of 6 s, at the launch and after a
// loss, and one that cuts every connection 8 s after it began. The player gets back to the table each time.
TEST(Session, GetsBackToTheTableFromAServerThatRefusesOrCutsConnections) {
    {
        Match match({.game = "tictactoe", .serverOptions = Json::parse(R"({"choices":{"any.refuses":6}})")});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); }, 30);
        EXPECT_GE(match.server.received("joinGame")[0].time, 6);
        const double lost = match.server.now();
        match.server.dropConnections();
        match.waitForReceived("joinGame", 2, 30);
        EXPECT_GE(match.server.received("joinGame")[1].time - lost, 6);
        me.waitUntilGone("Reconnecting", 5);
    }
    {
        Match match({.game = "tictactoe",
                     .serverOptions = Json::parse(R"({"choices":{"any.hangsUp":8,"any.cutsLine":true}})")});
        Player& me = match.player();
        match.waitForReceived("joinGame", 3, 40);
        me.waitUntilGone("Reconnecting", 5);
        EXPECT_FALSE(me.sees("SomethingWentWrong"));
    }
}

}  // namespace mg::test

namespace mg::test {

TEST(Ending, KeepsTheResultWhateverNewsOfTheMatchComesAfterIt) {
    for (const char* event : {"reconnectToGame", "gameStart", "preStart", "roomJoined"}) {
        SCOPED_TRACE(event);
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        const Json news = event == std::string("roomJoined") ? match.server.sent("roomJoined").back().data
                                                             : match.server.call("snapshot");
        match.server.setScripted(true);
        match.send("sendGameOver", Json::array({match.server.call("result")}));
        expectTheResultToStay(match, event, news);
    }
}

}  // namespace mg::test

namespace mg::test {

// After a won result, news that nobody was matched or that the match does not exist cannot be true of it: the result
// stays, alone. A cancellation is the server's later word: its panel opens, and its way home answers.
TEST(Ending, AfterAWinPutsAwayNewsThatNobodyCameButShowsACancellation) {
    const std::pair<const char*, const char*> cases[] = {
        {"gameCancel", "GameCancelled"}, {"playersNotMatched", "NoPlayerPanel"}, {"matchNotExist", "MatchNotExist"}};
    for (const auto& [event, panel] : cases) {
        SCOPED_TRACE(event);
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        match.server.setScripted(true);
        Json won = match.server.call("result");
        won.set("isWon", true);
        match.send("sendGameOver", Json::array({won}));
        if (event == std::string("gameCancel")) {
            expectTheCancellationToShow(match, "GameOverPanel", event, panel, "halvoBack",
                                        "tictactoe-cancelled-after-the-result");
            continue;
        }
        expectTheResultToStay(match, event, Json("The match is off"));
        EXPECT_FALSE(me.sees(panel));
        EXPECT_EQ(me.text("_headingTxt"), "CONGRATULATIONS");
    }
}

}  // namespace mg::test
