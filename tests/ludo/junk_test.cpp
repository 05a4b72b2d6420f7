/*
 * Feeds unreadable payloads to the game's event handlers, and checks that failures come back to
 * the server as reports and that the game plays on. Two of the tests run on a ScriptedTable, whose
 * server speaks only for the test; the third plays a real match first and collects its records to
 * damage. Reports travel as halvoCatchError events. takeReports reads them and then clears what
 * the server has received, so each check sees just the reports since the last one.
 */
#include <map>

#include "moves.h"

namespace mg::test {

TEST(Junk, OnEachEventIsReportedUnderItsHandlersName) {
    // Each event stands with the name its failure is reported under, and an empty name means that
    // no report is expected. The name is the handler's, not the event's: diceData and
    // autoplayDiceRoll both report DiceData.
    const std::pair<const char*, const char*> handlers[] = {
        {"roomJoined", "RoomJoined"},
        {"turn", "CurrentTurn"},
        {"diceData", "DiceData"},
        {"autoplayDiceRoll", "DiceData"},
        {"openTokenData", "OpenTokenData"},
        {"sendMoveTokenData", "SendMoveTokenData"},
        {"chatData", "ReceivedChatData"},
        {"playerLeftTheGame", "PlayerLeftDetail"},
        {"killedPlayerTokenData", "TokenKill"},
        {"currentGameState", "CurrentGameState"},
        {"sendDiceRollDisableData", "SendDiceRollDisableData"},
        {"sendRemainingAutoplayChancesData", "SendRemainingAutoplayChancesData"},
        {"sendPlayerRankData", "SendPlayerRankData"},
        {"reconnection", "Reconnection"},
        {"playerMovableTokens", "PlayerMovableTokens"},
        {"sendPlayerScore", "GetPlayerScore"},
        {"sendPlayerRemainingMoves", "GetPlayerRemainingMoves"},
        {"timerModeRemainingTime", "GetTimerModeRemainingTime"},
        {"manupulatedDiceValue", "ManupulatedDiceValue"},
        {"tokenReachedHome", "tokenReachedHome"},
        {"additionSubstractionScore", "additionSubstractionScore"},
        {"serverDateTime", "serverDateTime"},
        {"startGame", ""},
        {"waitingReconnection", ""},
        {"gameOver", "GameOver"},
        {"tounamentPlayerNotMatched", "tounamentPlayerNotMatched"},
        {"gameAlreadyCompleted", "GameAlreadyCompleted"},
        {"authStatus", "AuthStatus"},
    };
    ScriptedTable table({.mode = "timer"});
    table.expectErrors();
    for (const auto& [event, report] : handlers) {
        SCOPED_TRACE(event);
        table.send(event, Junk{"no envelope", "?!", Junk::Form::Raw});
        // The empty name becomes an empty list, and any other a list of one, so a handler that
        // reports the same failure twice fails the check too.
        const auto expected = *report ? std::vector<std::string>{report} : std::vector<std::string>{};
        EXPECT_EQ(table.takeReports(), expected);
        // An envelope that comes empty, or with no argument at all, does not read either.
        if (std::string_view(event) != "serverDateTime") {
            // Both kinds of nothing must be reported just as the unreadable text was.
            for (const Json& nothing : {Json(""), Json()}) {
                table.send(event, Junk{"nothing", nothing, Junk::Form::Raw});
                EXPECT_EQ(table.takeReports(), expected);
            }
        }
        // What these payloads report is not compared. The reports are taken afterwards only to
        // clear them, or they would be counted against the next event.
        for (const Junk& junk : junkPayloads()) table.send(event, junk);
        table.takeReports();
    }
    for (const char* event : {"pong", "extraMove", "autoplayRunning", "timerModeLastTurnCall", "gameAlreadyStarted",
                              "tournamentNotCancelStatus", "waitForGameOver", "waitForNoMatchFound",
                              "playersNotMatched", "playerCannotJoin", "contestCancelled", "someThingWentWrong"}) {
        for (const Junk& junk : junkPayloads()) table.send(event, junk);
    }
    // This button is on the panel that someThingWentWrong opens, so after all that junk the player
    // must still have a way out.
    table.me.tap("SomethingBackbtn");
    EXPECT_TRUE(table.me.hasQuit());
}

TEST(Junk, IsReportedWithTheTextItQuotes) {
    ScriptedTable table;
    table.expectErrors();
    table.send("turn", table.turnOf("bot1").set("turnTimerDuration", "दस"));
    const WireEvent report = table.waitForReceived("halvoCatchError");
    EXPECT_EQ(report.data["methodName"], "CurrentTurn");
    EXPECT_THAT(report.data["output"].asText().str(), testing::HasSubstr("\"दस\""));

    // Without this, the report of the turn would already satisfy the next wait.
    table.server.forget();
    table.send("diceData", Junk{"a cut character", std::string(R"({"diceValue": "\xE0\xA4")")});
    EXPECT_EQ(table.waitForReceived("halvoCatchError").data["methodName"], "DiceData");
}

TEST(Junk, InsideTheRecordsOfARealGameBreaksNothing) {
    // The numbers set up a capture: player1's first token goes from cell 1 to 1 + 3 = 4, where
    // bot1's token is met and sent back.
    Match match({.game = "ludo",
                 .players = 2,
                 .mode = "moves",
                 .serverOptions = json(R"({"base": 1, "places": {"bot1": [29]}, "dice": [3]})")});
    Player& me = match.player();
    me.waitFor("yourTurn");
    playUntil(me, [&] { return token(me, "bot1-0").isMoving(); });
    // The drop makes the server send a snapshot, so that a reconnection record is among those
    // collected.
    match.server.dropConnections();
    match.waitForSent("reconnection");
    me.run(1);
    std::map<std::string, Json> records;
    for (const WireEvent& sent : match.server.sent()) {
        // emplace keeps the first record of each event and ignores later ones.
        if (sent.data.isObject()) records.emplace(sent.event, sent.data);
    }
    // If no capture had happened, the loop below would have no such record to damage, and
    // records[next] would quietly add a null one.
    ASSERT_TRUE(records.contains("killedPlayerTokenData"));

    match.server.setScripted(true);
    match.expectErrors();
    for (const auto& [event, record] : records) {
        for (const Junk& junk : mutationsOf(record)) {
            match.send(event, junk);
            // Whatever table that left, tokens are sent over it.
            if (event != "startGame") continue;
            for (const char* next : {"turn", "sendMoveTokenData", "killedPlayerTokenData"})
                match.server.emit(next, records[next]);
        }
        // An intact start and turn follow each event's mutations, so that the damage of one event
        // is not carried into the next.
        match.send("startGame", records["startGame"]);
        match.send("turn", records["turn"]);
    }
    match.send("reconnection", records["reconnection"]);
    me.run(1);
    // The intact snapshot puts the token back where its move took it, 1 + 3 = 4, whatever the junk
    // did to the board.
    EXPECT_EQ(cellOf(me, "player1-0"), 4);
    EXPECT_FALSE(me.hasQuit());
}

}  // namespace mg::test
