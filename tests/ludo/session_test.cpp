// Starting, losing and ending a session.
#include "kit/session/connection.h"
#include "kit/session/departure.h"
#include "kit/settings.h"
#include "kit/voice/audio_call.h"
#include "moves.h"
#include "platform/voice/voice.h"
#include "tests/support/latency.h"
#include "tests/support/refusals.h"

namespace mg::test {

TEST(Session, WaitsForTheInternetAndJoinsOnce) {
    Match match({.game = "ludo", .players = 2});
    Player& me = match.player();
    match.setOnline(false);
    me.waitFor("NoInternetPanel");
    me.run(8);
    me.screenshot("ludo-no-internet");
    EXPECT_FALSE(me.canTap("NoInternetPanel/leaveButton"));
    match.server.delay(7, "authStatus");
    match.setOnline(true);
    me.waitFor("yourTurn");
    EXPECT_FALSE(me.sees("NoInternetPanel"));
    EXPECT_EQ(match.server.received("joinGame").size(), 1u);
}

TEST(Session, OpensOneConnectionAfterTheBackgroundDuringTheSplashOrTheSearch) {
    for (const bool hasJoined : {false, true}) {
        Match match({.game = "ludo"});
        Player& me = match.player();
        hasJoined ? void(me.waitFor("SearchPanel")) : me.step();
        me.pause();
        me.run(1);
        EXPECT_EQ(match.server.connections(), 0);
        me.resume();
        me.waitFor("yourTurn");
        EXPECT_EQ(match.server.connections(), 1);
        EXPECT_EQ(match.server.received("joinGame").size(), hasJoined ? 2u : 1u);
        EXPECT_TRUE(me.sees("gameScreenPingText"));
    }
}

TEST(Session, ShowsAnUnreadableRecordAndTakesAGoodOneFromIos) {
    Match match({.game = "ludo", .players = 2, .without = {"game_mode"}});
    Player& me = match.player();
    me.waitFor("SomethingWentWrong");
    me.pause();
    me.resume();
    me.run(1);
    me.screenshot("ludo-error");
    EXPECT_TRUE(me.canTap("SomethingBackbtn"));
    EXPECT_EQ(match.server.connections(), 0);

    me.message("FetchDataForIosApp", match.server.launchRecord({.players = 2}));
    me.tap("diceButton");
}

TEST(Session, StartsAsADeveloperAndLeavesWithoutTheHost) {
    Match match({.game = "ludo"});
    Player& me = match.player();
    const Json record = json(*me.host.record);
    auto& settings = me.engine().shared<kit::Settings>();
    settings.developerMode = true;
    settings.developerPlayerId = "player1";
    settings.developerToken = record["auth_token"].asText();
    settings.developerServerUrl = match.server.url();
    settings.developerJsonUrl = record["jsonURL"].asText();
    // A limit that is no number is only logged, after the version has been taken.
    match.server.serve(
        "/content.json",
        R"({"data":{"asset_bundle_version":"7","restrictPlayerPingValue":"fast","maxPingValue":"900"}})");
    me.engine().reopenScene();
    me.waitFor("SearchPanel");
    EXPECT_EQ(match.server.received("joinGame").back().data["devModeEnabled"], "True");
    me.waitUntil([&] { return me.logged("Error Json url "); });
    EXPECT_EQ(paramsOf(me).version, "7");
    me.tap("leaveButton");
    me.tap("ExitNoBtn");
    EXPECT_FALSE(me.sees("SettingPanel"));
    me.pressBack();
    me.tap("ExitYesBtn");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_THAT(me.hostCalls(), Not(Contains("halvoBack")));
}

TEST(Session, CoversTheDiceWhileUnstableAndClearsTheWarningAtTheEnd) {
    ScriptedTable table;
    Player& me = table.me;
    table.server.swallow("pong");
    me.waitFor("InternetUnstablePanel");
    EXPECT_EQ(me.text("gameScreenPingText").size(), std::string("2000ms").size());
    EXPECT_FALSE(me.canTap("diceButton"));
    table.server.release();
    me.waitUntilGone("InternetUnstablePanel", 4);
    EXPECT_TRUE(me.canTap("diceButton"));

    table.server.swallow("pong");
    me.waitFor("InternetUnstablePanel");
    table.send("contestCancelled", "");
    EXPECT_FALSE(me.sees("InternetUnstablePanel"));
}

// A pong that comes over a long frame reads as late as it was: on a slow line the dice stay covered.
TEST(Session, KeepsTheDiceCoveredWhenASlowPongComesOverALongFrame) {
    ScriptedTable table;
    Player& me = table.me;
    table.server.delay(0.8, "pong");
    me.waitFor("InternetUnstablePanel");
    stallOverTheNextPing(table);
    table.run(0.7f);  // to the end of the ping's first second, which reads it
    me.screenshot("ludo-slow-over-a-long-frame");
    EXPECT_TRUE(me.sees("InternetUnstablePanel")) << me.text("gameScreenPingText");
    EXPECT_FALSE(me.canTap("diceButton"));
}

// A leave asked before the contest was called off and confirmed after it only goes home: the server hears no leave of a
// session that is over.
TEST(Session, ALeaveConfirmedAfterTheEndSendsNothing) {
    Match match({.game = "ludo", .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    me.tap("leaveButton");
    match.server.setScripted(true);
    match.send("contestCancelled", "");
    me.waitFor("GameCancelledPanel");
    me.tap("ExitYesBtn");
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_THAT(match.server.received("leaveGame"), IsEmpty());
}

TEST(Session, EndsOnEachRefusalWithAWayBack) {
    struct Case {
        const char* event;
        const char* data;
        const char* text;
        const char* button;
    };
    const Case cases[] = {
        {"authStatus", "false", "Authentication failed", "Authicationbackbtn"},
        {"authStatus", "perhaps", "Authentication failed", "Authicationbackbtn"},
        {"playersNotMatched", "", "No players found", "NoPlayerBackbtn"},
        {"playerCannotJoin", "", "Match not available", "MatchnotBackbtn"},
        {"contestCancelled", "", "Contest cancelled", "GameCancelledBackbtn"},
        {"someThingWentWrong", "Table closed", "Table closed", "SomethingBackbtn"},
        {"waitForNoMatchFound", "", "Waiting for the result", "ResultBackbtn"},
        {"gameAlreadyCompleted", R"({"isGameTied": true, "rank": 1})", "ended in a draw", "GameAllreadyBackBtn"},
        {"gameAlreadyCompleted", R"({"rank": 2, "playerWonAmount": {"price": 12.5}})", "12.50", "GameAllreadyBackBtn"},
        {"gameOver", R"({"isTournament": true, "apiNotWorking": true})", "Something went wrong", "SomethingBackbtn"},
        {"tounamentPlayerNotMatched", R"({"isPlayerQualified": false})", "Player Disqualified", "tounamentBackbtn"},
        {"tounamentPlayerNotMatched", R"({"isTournamentOver": true, "rank": "1", "winAmount": "500"})",
         "TOURNAMENT ENDED!", "GameAllreadyBackBtn"},
    };
    int number = 0;
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.text);
        Match match({.game = "ludo",
                     .overrides = json(R"({"isTournament": true})"),
                     .serverOptions = json(R"({"noOpponents": true})"),
                     .frameStep = 0.2f,
                     .prepare = [number](Engine& engine) { engine.prefs().setInt("ThemeNumber", number % 4); }});
        Player& me = match.player();
        me.waitFor("SearchPanel");
        match.server.setScripted(true);
        match.send(refusal.event, refusal.data);
        me.run(1);
        EXPECT_TRUE(me.seesText(refusal.text));
        me.screenshot(fmt::format("ludo-refusal{:02}", ++number));
        me.tap(refusal.button, 1);
        EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    }
}

TEST(Session, OffersTheNextRoundOfAWonTournamentGameUnlessItWasTheFinal) {
    for (const std::string round : {"Round 1", "Final"}) {
        SCOPED_TRACE(round);
        Match match({.game = "ludo",
                     .overrides = json(R"({"isTournament": true})").set("round_name", round),
                     .serverOptions = json(R"({"noOpponents": true})")});
        Player& me = match.player();
        me.waitFor("SearchPanel");
        match.server.setScripted(true);
        match.send("gameAlreadyCompleted", json(R"({"isWon": true, "isTournament": true, "rank": 1,
            "tournamentNextRoundName": "Round 2", "responseFromTournamentApi": "next"})"));
        me.waitFor("GameAlreadyComplete");
        EXPECT_EQ(me.sees("NextBtn"), round != "Final");
        EXPECT_EQ(me.sees("GameAllreadyBackBtn"), round == "Final");
    }
}

TEST(Session, QualifiesAPlayerWithoutAnOpponentAndDoesNotReconnect) {
    Match match({.game = "ludo",
                 .overrides = json(R"({"isTournament": true, "waiting_time": 3})"),
                 .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitForText("Btn_text", "Round 2 Start in 10");
    match.server.disconnect();
    me.waitForText("Btn_text", "Round 2 Start in 4");
    EXPECT_EQ(match.server.connections(), 0);
    me.tap("tounamentBackbtn");
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "setDataFromHalvo"));
}

// What the last session left running must not end the next one.
TEST(Session, StartsAfreshOnARecordFromIosAfterARound) {
    Match match({.game = "ludo",
                 .overrides = json(R"({"isTournament": true, "waiting_time": 3})"),
                 .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitForText("Btn_text", "Round 2 Start in 9");
    match.send("timerModeLastTurnCall", "");
    me.waitFor("Timertoast");
    me.message("FetchDataForIosApp", match.server.launchRecord({.players = 2}));
    me.waitFor("SearchPanel");
    me.run(12);
    EXPECT_FALSE(me.hasQuit());
    EXPECT_FALSE(me.sees("Tournment_NotPlayerAvaible"));
    EXPECT_FALSE(me.sees("Timertoast"));
}

TEST(Session, ShowsTheMoneyOfTheBrandOfEachRecordFromIos) {
    Match match({.game = "ludo", .players = 2, .platform = "quorvel"});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    EXPECT_EQ(me.sprite("WaletImage"), "glyphs/coin");
    me.message("FetchDataForIosApp", match.server.launchRecord({.players = 2, .platform = "zentrix"}));
    me.waitFor("SearchPanel");
    EXPECT_EQ(me.sprite("WaletImage"), "icons/rupee");
}

TEST(Session, TakesTheFirstResultThatCanBeRead) {
    ScriptedTable table({.players = 4, .mode = "moves"});
    Player& me = table.me;
    table.send("gameOver", "{");
    table.send("gameOver", "{}");
    EXPECT_THAT(table.takeReports(), ElementsAre("GameOver", "GameOver"));

    Json lines = Json::array();
    for (const char* id : {"player1", "bot1", "bot2", "bot3"}) {
        lines.push(
            json(R"({"isGameTied": true, "isPlayerLeft": true, "rank": 1, "score": "40", "playerName": "Maximiliana"})")
                .set("playerID", id));
    }
    table.send("gameOver", Json::object({{"winData", lines}}));
    table.send("gameOver", json(R"({"winData": [{"playerID": "player1", "isWon": true}]})"));
    me.run(1);
    me.screenshot("ludo-tied");
    EXPECT_EQ(me.text("heading_txt"), "Match Tied");
    EXPECT_EQ(me.text("Playername"), "Maximili");
    EXPECT_FALSE(me.sees("PlayerLeft_text"));
}

// Without the microphone, so that no sound starts: the voice tests hear it.
TEST(Session, AGroupContestTalksInItsRoomNotItsContest) {
    ScriptedTable table(
        {.overrides = json(R"({"isAudioChat": true, "isGroupContest": true})"),
         .prepare = [](Engine& engine) { dynamic_cast<RecordingHost&>(engine.host()).permitted = false; }});
    EXPECT_EQ(table.me.node("Voice").get<kit::AudioCall>().roommName, "room1");
}

TEST(Session, JoinsTheVoiceRoomWithTheGame) {
    ScriptedTable table({.overrides = json(R"({"isAudioChat": true})"), .prepare = [](Engine& engine) {
                             dynamic_cast<RecordingHost&>(engine.host()).permitted = false;
                         }});
    Player& me = table.me;
    me.tap("micButton");
    me.waitFor("audioPremissionToast");
    me.run(0.5f);
    me.screenshot("ludo-voice");
    const kit::AudioCall& voice = me.node("Voice").get<kit::AudioCall>();
    EXPECT_EQ(voice.roommName, "contest-room1");
    // A build without voice has no call to end, but the same buttons.
    const Voice& facility = me.engine().shared<Voice>();
    me.waitForThread([&] { return facility.state() != Voice::State::Starting; }, "the voice facility");
    if (facility.state() == Voice::State::Ready) {
        me.waitForThread([&] { return voice.hasCall(); }, "a call without the microphone");
    }

    // A lost connection ends the call, and leaves the buttons for the rejoin.
    table.server.dropConnections();
    me.waitForThread([&] { return !voice.hasCall(); }, "the call to end");
    EXPECT_TRUE(me.sees("micButton"));
    table.waitForReceived("joinGame", 2);
    table.send("gameOver", json(R"({"winData": []})"));
    EXPECT_FALSE(me.sees("micButton"));
}

// The stack of the code that reports would be the same for every handler: the report names the one that failed.
TEST(Session, ReportsAFailureWithItsTypeMessageAndWhereItWasCaught) {
    ScriptedTable table;
    table.send("sendPlayerRankData", json(R"({"playerID": "nobody", "rank": "1"})"));
    table.step();
    const auto reports = table.server.received("halvoCatchError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].data["methodName"], "SendPlayerRankData");
    EXPECT_EQ(reports[0].data["output"].asText(),
              "Error: std::invalid_argument: the player has no seat\n"
              "caught in SendPlayerRankData, on \"sendPlayerRankData\"");
}

// A lobby without its countdown counts down the waiting time the player already has, and a start without its room
// keeps the room the player joined.
TEST(Lobby, GoesOnWithoutTheWaitingTimeOrTheRoomOfTheStart) {
    Match match(
        {.game = "ludo",
         .players = 2,
         .overrides = json(R"({"waiting_time": 25})"),
         .serverOptions = json(R"({"choices": {"ludo.lobbyWithoutTimer": true, "ludo.startWithoutRoom": true}})")});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    EXPECT_FALSE(me.sees("SplashScreen"));
    EXPECT_EQ(me.text("TimerText"), "25");
    me.tap("diceButton");
    EXPECT_EQ(match.waitForReceived("rollDice").data["roomID"], "contest-room1");
    EXPECT_THAT(match.server.received("halvoCatchError"), IsEmpty());
}

// A start without a term that the quick game does without, or that the launch has given already, starts the game.
TEST(Lobby, StartsWithoutATermTheGameCanDoWithout) {
    for (const char* key : {"timerModeTimerDuration", "noOfMovesEachPlayerInitiallyHave", "noOfTokensPerPlayer",
                            "roomMaxAutoplayChances"}) {
        SCOPED_TRACE(key);
        Match match({.game = "ludo",
                     .players = 2,
                     .mode = "quick",
                     .serverOptions = Json::object({{"choices", Json::object({{"ludo.spareKeyLeftOut", key}})}})});
        Player& me = match.player();
        me.waitFor("yourTurn");
        EXPECT_FALSE(me.sees("SearchPanel"));
        int mine = 0;
        for (Node* node : me.scene().root().findAll("token"))
            mine += node->get<ludo::TokenManger>().details().tokenID.str().starts_with("player1-");
        EXPECT_EQ(mine, 4);
        me.tap("diceButton");
        match.waitForReceived("rollDice");
        EXPECT_THAT(match.server.received("halvoCatchError"), IsEmpty());
    }
}

// A start that names the room blank keeps the room the player joined, for the rolls and for the joins that follow.
TEST(Lobby, KeepsItsRoomWhenTheStartNamesItBlank) {
    ScriptedTable table;
    Player& me = table.me;
    table.send("startGame", Json(table.server.sent("startGame").back().data).set("roomID", ""));
    table.send("turn", table.turn);
    me.waitFor("yourTurn");
    me.tap("diceButton");
    EXPECT_EQ(table.waitForReceived("rollDice").data["roomID"], "contest-room1");
    table.server.dropConnections();
    const Json join = table.waitForReceived("joinGame", 2).data;
    EXPECT_EQ(join["roomID"], "contest-room1");
    EXPECT_EQ(join["contest_id"], "contest-room1");
}

// An app killed in mid-game joins again with the contest of its launch, which is all it knows then. The snapshot names
// no room of its own, but its seats and tokens do: the rolls, moves and joins that follow go to that room.
TEST(Lobby, TakesTheRoomOfTheSnapshotAfterTheAppWasKilled) {
    Match match({.game = "ludo", .players = 2, .mode = "quick", .serverOptions = json(R"({"base": 1})")});
    Player& me = match.player();
    me.waitFor("yourTurn");
    me.restart();
    Json snapshot = match.waitForSent("reconnection").data;
    me.waitFor("yourTurn");
    match.server.setScripted(true);
    Json& players = snapshot.at("playersInRoom");
    for (std::size_t i = 0; i < players.size(); ++i) {
        players.at(i).set("roomID", "room777");
        Json& tokens = players.at(i).at("myTokens");
        for (std::size_t t = 0; t < tokens.size(); ++t) tokens.at(t).set("roomID", "room777");
    }
    match.send("reconnection", snapshot);
    me.run(0.5f);
    me.tap("diceButton");
    EXPECT_EQ(match.waitForReceived("rollDice").data["roomID"], "room777");
    match.send("playerMovableTokens",
               Json::object({{"currentTurnPlayerID", "player1"},
                             {"movableTokkenArray", Json::array({ScriptedTable::tokenAt("player1-0", 0)})}}));
    me.tap(token(me, "player1-0").node());
    EXPECT_EQ(match.waitForReceived("moveToken").data["roomID"], "room777");
    match.server.dropConnections();
    EXPECT_EQ(match.waitForReceived("joinGame", 3).data["roomID"], "room777");
}

// Once the game is on, the lobby's news only refreshes the slots behind the board.
TEST(Lobby, ARoomJoinedAfterTheStartOrASnapshotLeavesTheBoardInView) {
    for (const bool afterSnapshot : {false, true}) {
        SCOPED_TRACE(afterSnapshot ? "after a snapshot" : "after the start");
        Match match(
            {.game = "ludo", .players = 2, .serverOptions = json(R"({"choices": {"ludo.roomJoinedLate": true}})")});
        Player& me = match.player();
        me.waitFor("yourTurn");
        if (afterSnapshot) {
            me.restart();
            match.waitForReceived("joinGame", 2);
        }
        match.waitForSent("roomJoined", afterSnapshot ? 3 : 2);
        me.run(0.5f);
        EXPECT_FALSE(me.sees("SearchPanel"));
        EXPECT_TRUE(me.canTap("diceButton"));
        me.screenshot(afterSnapshot ? "ludo-late-room-joined-snapshot" : "ludo-late-room-joined");
    }
}

// On a phone busy elsewhere for seconds at a time, the search loses every frame whole, as the server's does.
TEST(Lobby, CountsTheSearchDownWithTheServerThroughFramesOfSeconds) {
    Match match({.game = "ludo", .players = 4, .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    match.server.setScripted(true);
    const Json mine = match.server.sent("roomJoined").back().data["playersInRoomList"][0];
    match.send("roomJoined", Json::object({{"playersInRoomList", Json::array({mine})}, {"waitingTimerTime", "20.4"}}));
    for (int i = 0; i < 3; ++i) match.stall(2);
    EXPECT_EQ(me.text("TimerText"), "14");
}

// The search's countdown told at the end of a long frame shows the server's whole time, and one that waits to start
// shows it as told; one that a long frame runs past its end shows no count below zero.
TEST(Lobby, ShowsTheSearchsTimeAsToldAfterALongFrameAndNoCountBelowZero) {
    struct Case {
        const char* seconds;
        bool isStarted;
        bool isToldInTheLongFrame;
        const char* shown;
    };
    for (const Case& c :
         {Case{"20.4", true, true, "20"}, Case{"20.4", false, true, "20"}, Case{"2.4", true, false, "0"}}) {
        Match match({.game = "ludo", .players = 4, .serverOptions = json(R"({"noOpponents": true})")});
        Player& me = match.player();
        me.waitFor("SearchPanel");
        match.server.setScripted(true);
        Json mine = match.server.sent("roomJoined").back().data["playersInRoomList"][0];
        mine.set("isWaitingTimerStarted", c.isStarted);
        const Json room = Json::object({{"playersInRoomList", Json::array({mine})}, {"waitingTimerTime", c.seconds}});
        if (c.isToldInTheLongFrame) {
            match.server.emit("roomJoined", room);
        } else {
            match.send("roomJoined", room);
        }
        match.stall(5);
        me.step();
        EXPECT_EQ(me.text("TimerText"), c.shown) << c.seconds << (c.isStarted ? " counting" : " waiting");
    }
}

TEST(Lobby, EmptiesTheSlotsOfPlayersWhoLeftIt) {
    Match match({.game = "ludo", .players = 4, .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    match.server.setScripted(true);
    const Json mine = match.server.sent("roomJoined").back().data["playersInRoomList"][0];
    const auto lobbyOf = [&](std::initializer_list<const char*> names) {
        Json players = Json::array({mine});
        for (const char* name : names) players.push(Json(mine).set("playerID", name).set("playerName", name));
        return Json::object({{"playersInRoomList", players}, {"waitingTimerTime", "20"}});
    };
    match.send("roomJoined", lobbyOf({"Ravi", "Meena"}));
    EXPECT_THAT(me.texts("OpponentName"), ElementsAre("Ravi", "Meena", "Searching…"));
    match.send("roomJoined", lobbyOf({"Meena"}));
    me.run(0.5f);
    me.screenshot("ludo-lobby-shrinks");
    EXPECT_THAT(me.texts("OpponentName"), ElementsAre("Meena", "Searching…", "Searching…"));
    EXPECT_EQ(me.nodes("profileobject").size(), 1u);
    // The last opponent gone too, the player is alone again.
    match.send("roomJoined", lobbyOf({}));
    EXPECT_THAT(me.texts("OpponentName"), ElementsAre("Searching…", "Searching…", "Searching…"));
    EXPECT_THAT(me.nodes("profileobject"), IsEmpty());
}

}  // namespace mg::test

namespace mg::test {

// The leave works while the line is down too, by the back key or by the screen's own controls over the reconnecting
// notice. With the server refusing every new connection, the confirmed leave shows
// that the player is leaving and takes them home 20 s after the tap; a server that lets them in again in that time
// gets the leave on the connection that joins, before the player goes home.
TEST(Session, IsLeftWhileTheLineIsDownOnTheNextJoinOrAfterTwentySeconds) {
    for (const bool comesBack : {false, true}) {
        SCOPED_TRACE(comesBack);
        Match match({.game = "ludo", .players = 2});
        Player& me = match.player();
        me.waitFor("yourTurn");
        match.server.setDoor("connections", "reject");
        match.server.dropConnections();
        me.waitFor("Reconnectionplanel");
        me.run(3);
        // A phone without a back key has the screen's own way: the settings button and the settings' leave.
        if (!comesBack) me.screenshot("ludo-reconnecting");
        comesBack ? me.pressBack() : (me.tap("settingsButton"), me.tap("SettingLeaveBtn"));
        me.tap("ExitYesBtn");
        me.waitFor("leavingNotice");
        me.run(0.5f);
        if (!comesBack) me.screenshot("ludo-leaving");
        me.run(comesBack ? 5 : kit::Departure::kPatience - 2);
        EXPECT_FALSE(me.hasQuit());
        if (comesBack) match.server.setDoor("connections", "accept");
        me.waitForQuit(comesBack ? 10 : 3);
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
        // The host hears of the exit either way: it does not go over the line.
        EXPECT_EQ(me.analytics("Game Exit").size(), 1u);
        const auto leaves = match.server.received("leaveGame");
        ASSERT_EQ(leaves.size(), comesBack ? 1u : 0u);
        if (comesBack) {
            EXPECT_EQ(leaves[0].connection, match.server.received("joinGame", "player1").back().connection);
        }
    }
}

// A server down long enough for the back-off to reach its longest delay, five seconds, that comes back just after an
// attempt it turned away with four seconds of the player's wait left, still gets the leave: while the leave waits, the
// line is tried at the shortest delay. The player is not held past the wait for it.
TEST(Session, IsLeftOnAServerThatComesBackLateInTheWait) {
    Match match({.game = "ludo", .players = 2});
    Player& me = match.player();
    me.waitFor("yourTurn");
    match.server.setDoor("connections", "reject");
    match.server.dropConnections();
    me.waitFor("Reconnectionplanel");
    double turnedAway = 0;
    me.scene().root().get<kit::Connection>().onError.add([&](const std::string&) { turnedAway = me.now(); });
    me.run(12);
    const double before = turnedAway;
    me.waitUntil([&] { return turnedAway > before; }, 6, "an attempt turned away");
    me.run(4);
    me.pressBack();
    me.tap("ExitYesBtn");
    const double tapped = me.now();
    me.waitFor("leavingNotice");
    const double end = tapped + kit::Departure::kPatience;
    me.waitUntil([&] { return end - turnedAway <= 4.5; }, kit::Departure::kPatience, "an attempt late in the wait");
    ASSERT_FALSE(me.hasQuit());
    match.server.setDoor("connections", "accept");
    me.waitForQuit(5);
    EXPECT_LE(me.now() - tapped, kit::Departure::kPatience + 0.2) << "the player was held past the wait";
    const auto leaves = match.server.received("leaveGame");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].connection, match.server.received("joinGame", "player1").back().connection);
}

// A server that is down turns every attempt away for half a minute, at the launch and again after a drop in play: the
// client tries again no faster than its back-off, its reachability check no more than every three seconds, and it is
// back at the table within a back-off of the server's return.
TEST(Session, TriesAgainAtItsOwnPaceWhileTheServerIsDownAndComesBack) {
    Match match({.game = "ludo", .players = 2, .serverOptions = json(R"({"choices": {"any.refuses": 30}})")});
    Player& me = match.player();
    int attempts = 0;
    me.scene().root().get<kit::Connection>().onError.add([&](const std::string&) { ++attempts; });
    for (const bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "in play" : "at the launch");
        if (inPlay) match.server.dropConnections();
        const double down = me.now();
        const std::size_t checks = match.server.requests("/test/check-internet").size();
        me.run(29);
        EXPECT_EQ(match.server.connections(), 0);
        EXPECT_LE(attempts, 15);
        if (!inPlay) {
            EXPECT_LE(match.server.requests("/test/check-internet").size() - checks, 12u);
        }
        attempts = 0;
        me.waitFor("yourTurn", 10);
        EXPECT_LT(me.now() - down, 39);
    }
}

// Ludo's join carries its authentication: a connection whose join the server has not answered yet may not have taken
// the player back, and the leave waits for the answer, on that connection. If none comes, the leave still goes on it
// when the player goes home 20 s after the tap: there the server meets it after the join, and without it the player
// would stay seated.
TEST(Session, IsLeftOnceTheJoinIsAnsweredOrOnItsConnectionAfterTwentySeconds) {
    struct Case {
        const char* name;
        bool firstJoin;  // the first connection's join, or the one after a drop
        bool answered;
    };
    for (const Case& c :
         {Case{"a new connection's join, answered", false, true},
          Case{"a new connection's join, unanswered", false, false}, Case{"the first join, unanswered", true, false}}) {
        SCOPED_TRACE(c.name);
        MatchOptions options{.game = "ludo", .players = 2};
        if (c.firstJoin) options.serverOptions = json(R"({"choices": {"any.authUnanswered": true}})");
        Match match(std::move(options));
        Player& me = match.player();
        if (c.firstJoin) {
            match.waitForReceived("joinGame");
        } else {
            me.waitFor("yourTurn");
            match.server.hold("authStatus");
            match.server.hold("reconnection");
            match.server.dropConnections();
            match.waitForReceived("joinGame", 2);
        }
        me.run(1);
        me.pressBack();
        me.tap("ExitYesBtn");
        const double tapped = me.now();
        me.waitFor("leavingNotice");
        me.run(3);
        EXPECT_FALSE(me.hasQuit());
        EXPECT_TRUE(match.server.received("leaveGame").empty()) << "the leave went on a join not yet answered";
        if (c.answered) {
            match.server.release();
            me.waitForQuit(5);
        } else {
            me.waitForQuit(kit::Departure::kPatience);
            EXPECT_NEAR(me.now() - tapped, kit::Departure::kPatience, 0.2);
        }
        const auto leaves = match.server.received("leaveGame");
        ASSERT_EQ(leaves.size(), 1u);
        EXPECT_EQ(leaves[0].connection, match.server.received("joinGame", "player1").back().connection);
        EXPECT_EQ(me.analytics("Game Exit").size(), 1u);
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

// Back in the lobby, the server's snapshot of it answers the join as well as its authentication does.
TEST(Session, IsLeftFromTheLobbyOnceItsSnapshotAnswersTheNewJoin) {
    Match match({.game = "ludo", .players = 2, .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    match.server.hold("authStatus");
    match.server.dropConnections();
    match.waitForSent("waitingReconnection");
    me.step();
    me.pressBack();
    me.tap("ExitYesBtn");
    me.waitForQuit(5);
    const auto leaves = match.server.received("leaveGame");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].connection, match.server.received("joinGame", "player1").back().connection);
}

}  // namespace mg::test

namespace mg::test {

// A pong that does not come within two seconds reads as lost then, and the next ping goes at once: a server that
// answers none hears a ping every two seconds, and one that answers each 2.5 s late every one or two.
TEST(Session, PingsAgainOnceEachPongIsReadOrLost) {
    for (const auto& [line, gaps] : {std::pair{R"({"any.neverPong":true})", std::vector<double>{2}},
                                     {R"({"any.latePong":2.5})", std::vector<double>{1, 2}}}) {
        SCOPED_TRACE(line);
        Match match({.game = "ludo", .serverOptions = Json::object({{"choices", Json::parse(line)}})});
        match.player().waitFor("gameScreenPingText");
        expectPingsEvery(match, "ping", gaps);
        match.player().screenshot(gaps.size() == 1 ? "ludo-silent" : "ludo-late");
    }
}

}  // namespace mg::test

namespace mg::test {

// A server may close the first connection while it authenticates the join, and take the next join as the first: it
// answers with the lobby, not a snapshot. That connection pings as the first one does, and the read-out comes back.
TEST(Session, PingsOnANewConnectionWhoseJoinIsTakenAsTheFirst) {
    Match match({.game = "ludo", .players = 2, .beforeGame = [](StandIn& server) {
                     server.swallow("joinGame", {.count = 1, .fromClient = true});
                 }});
    Player& me = match.player();
    match.waitForReceived("joinGame");
    me.run(0.3f);
    match.server.disconnect();
    match.waitForReceived("joinGame", 2);
    me.waitFor("yourTurn");
    EXPECT_THAT(match.server.sent("reconnection"), IsEmpty());
    EXPECT_THAT(match.server.sent("waitingReconnection"), IsEmpty());
    const std::size_t before = match.server.received("ping").size();
    me.run(5);
    EXPECT_GE(match.server.received("ping").size(), before + 4);
    EXPECT_EQ(match.server.received("ping").back().connection, match.server.received("joinGame").back().connection);
    EXPECT_THAT(me.text("gameScreenPingText"), testing::EndsWith("ms"));
}

}  // namespace mg::test

namespace mg::test {

// News that nobody was matched comes too late once the result is on the screen: the won result stays, alone, and its
// way back still answers.
TEST(Ending, KeepsAWinAloneWhenNewsThatNobodyWasMatchedComesAfterIt) {
    ScriptedTable table;
    Player& me = table.me;
    table.send("gameOver", json(R"({"winData": [{"playerID": "player1", "isWon": true, "rank": 1}]})"));
    me.waitFor("WinBackBtn");
    table.send("playersNotMatched", "");
    me.run(1);
    me.screenshot("ludo-win-after-a-late-no-opponent");
    EXPECT_FALSE(me.sees("NoPlayerAvaiblePanel"));
    EXPECT_FALSE(me.sees("SearchPanel"));
    EXPECT_TRUE(me.canTap("WinBackBtn"));
    expectNoReturnAfterTheEnd(table, false);
    me.tap("WinBackBtn");
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
}

namespace {

struct ShownResult {
    const char* event;
    const char* data;
    const char* back;
};

// The result of the game just played, and that of one that ended while the player was away, with their ways back.
const ShownResult kResults[] = {
    {"gameOver", R"({"winData": [{"playerID": "player1", "isWon": true, "rank": 1}]})", "WinBackBtn"},
    {"gameAlreadyCompleted", R"({"isWon": true, "rank": 1})", "GameAllreadyBackBtn"},
};

}  // namespace

// No opponent, no match and a wait for the result cannot be true of a game whose result is on the screen, be it the
// game just played or one that ended while the player was away: they cover nothing, and its way back still answers.
TEST(Ending, KeepsEitherResultAloneWhenNewsOfNoGameComesAfterIt) {
    const std::pair<const char*, const char*> news[] = {{"playersNotMatched", "NoPlayerAvaiblePanel"},
                                                        {"playerCannotJoin", "Matchnotexist"},
                                                        {"waitForGameOver", "ResultOut_Panel"},
                                                        {"waitForNoMatchFound", "ResultOut_Panel"}};
    for (const ShownResult& result : kResults) {
        for (const auto& [event, panel] : news) {
            SCOPED_TRACE(std::string(result.event) + " then " + event);
            ScriptedTable table;
            Player& me = table.me;
            table.send(result.event, json(result.data));
            me.waitFor(result.back);
            table.send(event, "");
            me.run(1);
            EXPECT_FALSE(me.sees(panel));
            EXPECT_FALSE(me.sees("SearchPanel"));
            if (!me.canTap(result.back)) {
                ADD_FAILURE() << "the result's way back does not answer";
                continue;
            }
            me.tap(result.back);
            EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
        }
    }
}

// A cancellation, an error or a failed login after either result may be the server's later word on the match: its
// panel opens over the result, and the panel's own way back takes the player home.
TEST(Ending, OpensALateCancellationErrorOrFailedLoginOverEitherResultWithItsWayHome) {
    struct News {
        const char* event;
        const char* payload;
        const char* panel;
        const char* back;
    };
    const News news[] = {{"contestCancelled", "", "GameCancelledPanel", "GameCancelledBackbtn"},
                         {"someThingWentWrong", "Table closed", "SomethingWentWrong", "SomethingBackbtn"},
                         {"authStatus", "false", "AuthicationPanel", "Authicationbackbtn"}};
    for (const ShownResult& result : kResults) {
        for (const News& late : news) {
            SCOPED_TRACE(std::string(result.event) + " then " + late.event);
            ScriptedTable table;
            Player& me = table.me;
            table.send(result.event, json(result.data));
            me.waitFor(result.back);
            table.send(late.event, late.payload);
            me.run(1);
            me.screenshot(std::string("ludo-") + result.event + "-then-a-late-" + late.event);
            EXPECT_TRUE(me.sees(late.panel));
            if (std::string_view(late.event) == "someThingWentWrong") {
                EXPECT_EQ(me.text("SomethingErrortext"), "Table closed");
            }
            if (!me.canTap(late.back)) {
                ADD_FAILURE() << "the panel's way back does not answer";
                continue;
            }
            me.tap(late.back);
            EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
        }
    }
}

}  // namespace mg::test

namespace mg::test {

// In a tournament, a late notice that the round found no opponent leaves the round's result, and its next round, alone.
TEST(Ending, KeepsATournamentResultAloneWhenALateNoOpponentNoticeComes) {
    Match match({.game = "ludo",
                 .overrides = json(R"({"isTournament": true})").set("round_name", "Round 1"),
                 .serverOptions = json(R"({"noOpponents": true})")});
    Player& me = match.player();
    me.waitFor("SearchPanel");
    match.server.setScripted(true);
    match.send("gameAlreadyCompleted", json(R"({"isWon": true, "isTournament": true, "rank": 1,
        "tournamentNextRoundName": "Round 2", "responseFromTournamentApi": "next"})"));
    me.waitFor("GameAlreadyComplete");
    match.send("tounamentPlayerNotMatched",
               json(R"({"isPlayerQualified": false, "responseFromTournamentApi": "other"})"));
    me.run(1);
    EXPECT_FALSE(me.sees("Tournment_NotPlayerAvaible"));
    EXPECT_FALSE(me.sees("SearchPanel"));
    EXPECT_TRUE(me.canTap("NextBtn"));
    // The note that it was left alone is a debug line, for a developer's build only.
    EXPECT_FALSE(me.logged("left alone"));
}

}  // namespace mg::test

namespace mg::test {

// Once the back-off has reached its longest delay, a player's leave starts it over at the tap and once more near the
// end of the wait, and no more: the server that is down sees the tries of two back-offs from their start, not a try
// a second.
TEST(Session, LeaveStartsTheBackOffOverOnlyAtTheTapAndNearTheEndOfItsWait) {
    Match match({.game = "ludo", .players = 2});
    Player& me = match.player();
    me.waitFor("yourTurn");
    match.server.setDoor("connections", "reject");
    match.server.dropConnections();
    me.waitFor("Reconnectionplanel");
    std::vector<double> attempts;
    me.scene().root().get<kit::Connection>().onError.add([&](const std::string&) { attempts.push_back(me.now()); });
    me.run(15);
    const std::size_t before = attempts.size();
    me.pressBack();
    me.tap("ExitYesBtn");
    me.waitFor("leavingNotice");
    me.run(kit::Departure::kPatience - 1);
    const std::size_t during = attempts.size() - before;
    EXPECT_LE(during, 8u) << "attempts in the leave's wait";
}

}  // namespace mg::test
