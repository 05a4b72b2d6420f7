// Seats, tokens and dice, one event at a time.
#include "moves.h"

namespace mg::test {

// Two players may sit on any two bases, and three leave any one base free but the local player's.
TEST(Board, PutsEveryPlayerInTheirOwnCornerWithUprightTokens) {
    const std::vector kBases{1, 14, 27, 40};
    for (const int players : {2, 3, 4}) {
        for (const int base : kBases) {
            // Four are listed in another order than clockwise.
            for (const int other : players < 4 ? kBases : std::vector{0, -1}) {
                if (other == base) continue;
                const char* choice = players == 2   ? "ludo.partnerBase"
                                     : players == 3 ? "ludo.emptyBase"
                                                    : "ludo.playersOutOfOrder";
                SCOPED_TRACE(fmt::format("{} players from base {}, {} {}", players, base, choice, other));
                const int theme = (players + base) % 4;
                Json options = Json::object({{"base", base}});
                if (other > 0) options.set("choices", Json::object({{choice, other}}));
                if (other < 0) options.set("choices", Json::object({{choice, json("[2, 0, 3, 1]")}}));
                Match match({.game = "ludo",
                             .players = players,
                             .mode = "quick",
                             .serverOptions = options,
                             .frameStep = 0.2f,
                             .prepare = [theme](Engine& engine) { engine.prefs().setInt("ThemeNumber", theme); }});
                Player& me = match.player();
                me.waitFor("seat0/Player");
                const std::string with = players == 2 ? "with" : "without";
                const std::string variant = other > 0   ? fmt::format("-{}-{}", with, other)
                                            : other < 0 ? "-out-of-order"
                                                        : "";
                me.screenshot(fmt::format("ludo-seats-{}-from-{}{}", players, base, variant));
                const Vec2 middle = me.pixelOf("LudoBoard");
                const auto corner = [&](Vec2 pixel) { return std::pair(pixel.x > middle.x, pixel.y > middle.y); };

                EXPECT_EQ(corner(me.pixelOf(token(me, "player1-0").node())), std::pair(false, true));
                ASSERT_EQ(std::ssize(me.nodes("Player")), players);
                const Json start = match.server.sent("startGame").back().data;
                for (const Json& seated : start["playersInRoom"]) {
                    const Node& first = token(me, seated["playerID"].asText() + "-0").node();
                    EXPECT_GT(first.toWorld().x.x, 0);
                    EXPECT_GT(first.toWorld().y.y, 0);
                    for (const Node* name : me.nodes("PlayerName_txt")) {
                        const bool isTheirs = name->get<Text>().text() == seated["playerName"].asText().str();
                        EXPECT_EQ(corner(me.pixelOf(*name)) == corner(me.pixelOf(first)), isTheirs);
                    }
                }
            }
        }
    }
}

TEST(Board, SharesACellAndCountsACrowd) {
    ScriptedTable table(
        {.mode = "quick", .serverOptions = json(R"({"places": {"player1": [8, 8, 7, 1], "bot1": [34, 34, 1, 2]}})")});
    Player& me = table.me;
    EXPECT_EQ(token(me, "player1-0").node().size(), (Vec2{35, 35}));
    EXPECT_EQ(token(me, "player1-2").node().size(), (Vec2{55, 55}));
    EXPECT_EQ(me.nodes("token").size(), 8u);

    table.move("player1-2", 8);
    me.run(1);
    EXPECT_THAT(me.texts("tokenCount"), ElementsAre("3", "2"));
    EXPECT_EQ(me.nodes("token").size(), 5u);
    me.screenshot("ludo-crowd");

    table.move("player1-1", 9);
    me.run(1);
    EXPECT_FALSE(me.sees("tokenCount"));
    EXPECT_EQ(me.nodes("token").size(), 8u);

    table.send("playerLeftTheGame", "bot1");
    EXPECT_EQ(me.text("seat2/PlayerName_txt"), "Player Left");
    EXPECT_EQ(me.nodes("token").size(), 4u);
}

TEST(Board, WalksCellByCellAndNeverOffThePath) {
    ScriptedTable table({.mode = "quick"});
    Player& me = table.me;
    me.forget();
    table.move("player1-0", 6);
    me.waitUntil([&] { return cellOf(me, "player1-0") == 7; }, 1.5f);
    EXPECT_EQ(std::ranges::count(me.sounds(), "step"), 7);

    table.move("player1-0", 2);
    EXPECT_EQ(cellOf(me, "player1-0"), 3);
    table.move("player1-0", 57);
    table.move("player1-0", -1);
    EXPECT_THAT(table.takeReports(), ElementsAre("SendMoveTokenData", "SendMoveTokenData"));
    EXPECT_EQ(cellOf(me, "player1-0"), 3);

    table.move("player1-0", 12);
    me.waitUntil([&] { return cellOf(me, "player1-0") == 13; });
    me.forget();
    table.send("killedPlayerTokenData", table.tokenAt("player1-0", 0));
    me.waitUntil([&] { return cellOf(me, "player1-0") == 1; }, 2);
    EXPECT_EQ(std::ranges::count(me.sounds(), "capture"), 5) << "once at each corner behind it";
}

// Each record names its player; whose turn it is already may be the next one's.
TEST(Board, MovesTheTokenThatAMoveNamesAfterTheTurnHasPassed) {
    ScriptedTable table({.mode = "quick"});
    Player& me = table.me;
    table.send("turn", table.turnOf("bot1"));
    me.run(0.2f);
    table.send("turn", table.turnOf("player1"));
    me.run(0.2f);
    table.send("diceData", json(R"({"playerID": "bot1", "diceValue": "3"})"));
    EXPECT_TRUE(me.sees("seat2/DiceAnimation"));
    EXPECT_FALSE(me.sees("Second_DiceAnimation"));
    table.move("bot1-0", 3);
    table.send("openTokenData", table.tokenAt("bot1-1", 2));
    me.waitUntil([&] { return !token(me, "bot1-0").isMoving() && !token(me, "bot1-1").isMoving(); }, 2);
    EXPECT_EQ(cellOf(me, "bot1-0"), 30);
    EXPECT_EQ(cellOf(me, "bot1-1"), 29);
}

TEST(Board, IsRebuiltByASnapshotWithItsBasesAndWithoutOldWalksOrTurns) {
    Match match({.game = "ludo", .players = 2, .serverOptions = json(R"({"base": 1, "places": {"player1": [10]}})")});
    Player& me = match.player();
    me.waitFor("yourTurn");
    const Json turn = match.server.sent("turn").back().data;
    me.restart();
    me.waitFor("yourTurn");
    EXPECT_TRUE(showsTheServersBoard(match));
    EXPECT_EQ(me.text("WinAmtText"), "18");

    match.server.setScripted(true);
    match.send("sendMoveTokenData", Json::object({{"token", ScriptedTable::tokenAt("player1-0", 20)}}));
    match.send("diceData", json(R"({"diceValue": "3"})"));
    match.send("turn", Json(turn).set("turnPlayerID", "bot1"));
    match.server.resend("reconnection");
    me.run(1);
    EXPECT_EQ(cellOf(me, "player1-0"), 11);
    EXPECT_TRUE(me.sees("yourTurn"));

    match.send("killedPlayerTokenData", ScriptedTable::tokenAt("player1-0", 0, "atBase"));
    me.waitUntil([&] { return !token(me, "player1-0").isMoving(); }, 3);
    EXPECT_LT(distance(me.pixelOf(token(me, "player1-0").node()), me.pixelOf("seat0/MyTokens_base")), 5);
}

TEST(Turn, WaitsForTheRollAndOnlyTheLatestCounts) {
    ScriptedTable table;
    Player& me = table.me;
    me.tap("diceButton");
    table.send("turn", table.turnOf("bot1"));
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "2"));
    EXPECT_FALSE(me.sees("yourTurn"));
    me.waitFor("yourTurn", 0.7f);
    me.tap("diceButton");
    EXPECT_EQ(table.waitForReceived("rollDice", 2).data["diceValue"], "2");

    table.send("manupulatedDiceValue", json(R"({"playerID": "bot1", "opponetDiceValue": "4"})"));
    table.send("manupulatedDiceValue", json(R"({"playerID": "player1", "opponetDiceValue": "5"})"));
    EXPECT_EQ(table.waitForReceived("rollDice", 3).data["diceValue"], "5");
}

// A snapshot tells the whole state; a turn that was still waiting for a roll to end is older than it.
TEST(Turn, ThatWaitsForARollIsDroppedByAWaitingSnapshot) {
    ScriptedTable table;
    Player& me = table.me;
    Json snapshot = table.server.sent("startGame").back().data;
    snapshot.erase("playersInRoom");
    snapshot.set("playerID", "player1").set("currentWaitingTimerTime", "0").set("isGameStarted", "true");
    snapshot.set("contestCancelled", "false");

    table.send("diceData", json(R"({"playerID": "bot1", "diceValue": "3"})"));
    table.send("turn", table.turnOf("bot1"));
    table.send("waitingReconnection", snapshot);
    me.run(1);
    EXPECT_TRUE(me.sees("yourTurn"));
    EXPECT_TRUE(paramsOf(me).IS_MyPlayerTurn);
}

TEST(Turn, GoesOnAfterARollThatIsCutShort) {
    const std::function<void(ScriptedTable&)> cuts[] = {
        [](auto& table) { table.send("playerLeftTheGame", "bot1"); },
        [](auto& table) { table.send("sendPlayerRankData", json(R"({"playerID": "bot1", "rank": "1"})")); },
        [](auto& table) { table.server.disconnect(), table.step(); },
    };
    for (const auto& cut : cuts) {
        ScriptedTable table;
        table.send("turn", table.turnOf("bot1"));
        table.send("diceData", json(R"({"diceValue": "3"})"));
        EXPECT_TRUE(paramsOf(table.me).isDiceAnimationRunning);
        cut(table);
        EXPECT_FALSE(paramsOf(table.me).isDiceAnimationRunning);
        EXPECT_FALSE(table.me.sees("DiceAnimation"));
    }
}

TEST(Turn, RingRunsOverTenSecondsAndALateRollIsReportedOnce) {
    ScriptedTable table;
    Player& me = table.me;
    const Image& ring = me.node("SecondtimerImage").get<Image>();
    me.run(4.5f);
    EXPECT_EQ(ring.fillAmount(), 1);
    me.run(5.7f);
    EXPECT_NEAR(ring.fillAmount(), 0.5f, 0.02f);
    me.run(3.9f);
    for (int i = 0; i < 3; ++i) me.tap("diceButton");
    me.step();
    EXPECT_THAT(table.server.received("rollDice"), IsEmpty());
    const auto reports = table.server.received("halvoLogs");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].data["output"], "GlobalParams.isDiceActive: False GlobalParams.connectedToServer: True");
    EXPECT_EQ(reports[0].data["roomID"], "room1");
}

// On a phone busy elsewhere for seconds at a time, the ring and the game's clock lose every frame whole, as the
// server's clocks do, and the dice closes when the server's last moments of the turn come.
TEST(Turn, KeepsTheServersTimeThroughFramesOfSeconds) {
    ScriptedTable table({.mode = "timer"});
    Player& me = table.me;
    table.send("timerModeRemainingTime", Json("65.5"));
    const Image& ring = me.node("SecondtimerImage").get<Image>();
    const float left = paramsOf(me).turnTimerCurrentSeconds;
    ASSERT_GT(left, 9);
    for (int i = 0; i < 4; ++i) table.stall(2);
    EXPECT_NEAR(ring.fillAmount(), std::min(1.0f, (left - 8) / 10), 0.02f);
    EXPECT_EQ(me.text("Timer_text"), "00:57");
    me.screenshot("ludo-turn-through-long-frames");
    EXPECT_TRUE(paramsOf(me).isDiceActive);
    table.stall(left - 8 - 1);
    me.tap("diceButton");
    me.step();
    EXPECT_THAT(table.server.received("rollDice"), IsEmpty());
}

// The turn's news handled at the end of a long frame has lost nothing of that frame: its dice may be rolled.
TEST(Turn, ToldAtTheEndOfALongFrameKeepsItsWholeTime) {
    ScriptedTable table;
    Player& me = table.me;
    table.send("turn", table.turnOf("player2"));
    table.server.emit("turn", table.turn);
    table.stall(14.5f);
    EXPECT_GT(paramsOf(me).turnTimerCurrentSeconds, 14);
    me.tap("diceButton");
    me.step();
    EXPECT_EQ(table.server.received("rollDice").size(), 1u);
}

TEST(Turn, TakesOneMoveOfTheTokenThatIsMeantAndNoneBeforeTheNextRoll) {
    ScriptedTable table({.mode = "quick", .serverOptions = json(R"({"places": {"player1": [1, 2, 3, 20]}})")});
    Player& me = table.me;
    const Json offered =
        Json::array({table.tokenAt("player1-0", 1), table.tokenAt("player1-1", 2), table.tokenAt("player1-2", 3)});
    table.send("playerMovableTokens",
               Json::object({{"currentTurnPlayerID", "player1"}, {"movableTokkenArray", offered}}));
    me.tapAt(token(me, "player1-3").node());
    me.tapAt(me.pixelOf(token(me, "player1-1").node()) + Vec2{50, 10});
    me.tapAt(token(me, "player1-0").node());

    table.move("player1-1", 8);
    table.send("turn", table.turn);
    me.tapAt(token(me, "player1-0").node());
    me.step();
    const auto moves = table.server.received("moveToken");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].data["tokenID"], "player1-1");
    EXPECT_EQ(table.server.received("halvoLogs").size(), 2u);
}

// Only the next offer replaces the tokens on offer: after a snapshot of the same turn they glow again, and the player
// still chooses.
TEST(Turn, KeepsTheTokensOnOfferAcrossADropOrATripToTheBackground) {
    for (const bool inTheBackground : {false, true}) {
        SCOPED_TRACE(inTheBackground ? "in the background" : "the connection drops");
        Match match(
            {.game = "ludo",
             .players = 2,
             .mode = "quick",
             .serverOptions = json(R"({"base": 1, "dice": [3], "choices": {"ludo.movableAfterSnapshot": false}})")});
        Player& me = match.player();
        me.tap("diceButton");
        me.waitFor("Heiglight");
        if (inTheBackground) {
            me.pause();
            me.run(1);
            me.resume();
        } else {
            match.server.dropConnections();
        }
        match.waitForReceived("joinGame", 2);
        me.waitUntilGone("Reconnectionplanel");
        me.screenshot(inTheBackground ? "ludo-offer-after-background" : "ludo-offer-after-drop");
        EXPECT_EQ(me.nodes("Heiglight").size(), 4u);
        // Four tokens share the cell: the finger finds whichever lies on top.
        me.tapAt(token(me, "player1-0").node());
        const std::string moved = match.waitForReceived("moveToken").data["tokenID"].asText();
        me.waitUntil([&] { return cellOf(me, moved) == 4; });
        EXPECT_THAT(match.server.received("halvoLogs"), IsEmpty());
    }
}

// An offer kept across a drop belongs to its roll: once a turn or a snapshot has the dice to roll again, no token
// moves.
TEST(Turn, OffersNoTokenOfAnEarlierRollBeforeTheNextOne) {
    for (const bool bySnapshot : {false, true}) {
        SCOPED_TRACE(bySnapshot ? "a snapshot" : "a turn");
        Match match({.game = "ludo", .players = 2, .mode = "quick", .serverOptions = json(R"({"base": 1})")});
        Player& me = match.player();
        me.waitFor("yourTurn");
        const Json toRoll = match.server.sent("turn").back().data;
        Json snapshot;
        if (bySnapshot) {
            match.server.dropConnections();
            snapshot = match.waitForSent("reconnection").data;
            me.waitUntilGone("Reconnectionplanel");
        }
        match.server.setScripted(true);
        Json offered = Json::array();
        for (int i = 0; i < 4; ++i) offered.push(ScriptedTable::tokenAt(fmt::format("player1-{}", i), 0));
        match.send("playerMovableTokens",
                   Json::object({{"currentTurnPlayerID", "player1"}, {"movableTokkenArray", offered}}));
        ASSERT_TRUE(me.sees("Heiglight"));
        if (bySnapshot) {
            match.server.dropConnections();
            match.waitForReceived("joinGame", 3);
            match.send("reconnection", snapshot);
        } else {
            match.send("turn", toRoll);
        }
        me.run(0.5f);
        EXPECT_FALSE(me.sees("Heiglight"));
        me.tapAt(token(me, "player1-0").node());
        me.step();
        EXPECT_THAT(match.server.received("moveToken"), IsEmpty());
        EXPECT_TRUE(me.canTap("diceButton"));
    }
}

// A snapshot of another player's turn ends the offer as their turn does: a later snapshot of the player's own move
// lights no token of it, and the token tapped is the server's to judge.
TEST(Turn, OffersNoTokenOfATurnThatASnapshotHasEnded) {
    Match match({.game = "ludo", .players = 2, .mode = "quick", .serverOptions = json(R"({"base": 1})")});
    Player& me = match.player();
    me.tap("diceButton");
    me.waitFor("Heiglight");
    match.server.dropConnections();
    const Json ownMove = match.waitForSent("reconnection").data;
    me.waitUntilGone("Reconnectionplanel");
    match.server.setScripted(true);

    match.send("reconnection",
               Json(ownMove).set("currentTurnPlayerID", "bot1").set("tokenEnabled", "false").set("previousTurnId", ""));
    match.send("reconnection", ownMove);
    me.run(0.5f);
    EXPECT_FALSE(me.sees("Heiglight"));
    me.tapAt(token(me, "player1-0").node());
    me.step();
    EXPECT_EQ(match.server.received("moveToken").size(), 1u);
}

// The roll that the server makes for the player ends the offer of their turn, however late that turn is shown, and
// whether the roll comes just after the turn or just before it, even twice in a row while the first roll still rolls.
TEST(Turn, ThatTheServerRollsAtOnceIsNotOfferedAgain) {
    struct Case {
        const char* name;
        std::vector<const char*> events;  // "turn" or "roll", with the faces below
        std::vector<int> faces;
        bool afterTheLastRollStopped = false;  // so that the first of the player's turns begins at once
    };
    const Case cases[] = {
        {"the roll after its turn", {"turn", "roll"}, {5, 5}},
        {"the roll before its turn", {"roll", "turn"}, {5, 5}},
        {"two rolls before their turns", {"roll", "turn", "roll", "turn"}, {6, 6, 5, 5}},
        {"the roll before a turn that names another face", {"roll", "turn"}, {5, 1}},
        // Each said twice, as a line may repeat them: the repeat of a roll is the same roll.
        {"the roll before its turn, twice", {"roll", "roll", "turn", "turn"}, {5, 5, 5, 5}, true},
    };
    for (const Case& order : cases) {
        SCOPED_TRACE(order.name);
        ScriptedTable table;
        Player& me = table.me;
        table.send("turn", table.turnOf("bot1"));
        table.send("diceData", json(R"({"playerID": "bot1", "diceValue": "3"})"));
        if (order.afterTheLastRollStopped) me.run(1.5f);
        std::string previous = "bot1";
        std::vector<std::string> rolled;
        for (size_t i = 0; i < order.events.size(); ++i) {
            const std::string face = std::to_string(order.faces[i]);
            if (order.events[i] == std::string_view("roll")) {
                table.send("manupulatedDiceValue", Json::object({{"playerID", "player1"}, {"opponetDiceValue", face}}));
                // Rolled in another's turn, it waits for the player's own.
                if (i == 0) {
                    EXPECT_THAT(table.server.received("rollDice"), IsEmpty());
                }
                if (i == 0 || order.events[i - 1] != std::string_view("roll") || rolled.back() != face)
                    rolled.push_back(face);
            } else if (i > 0 && order.events[i - 1] == std::string_view("turn")) {
                table.server.resend("turn");  // the same turn, said again
                table.step();
            } else {
                table.send("turn",
                           table.turnOf("player1").set("currentDiceValue", face).set("previousTurnId", previous));
                previous = "player1";
            }
        }
        me.run(1.5f);
        if (order.events.front() == std::string_view("roll")) me.screenshot("ludo-rolled-before-the-turn");
        EXPECT_FALSE(me.sees("yourTurn"));
        EXPECT_EQ(me.sprite("Second_DiceNumber"), "dice/5");
        me.tapAt("diceButton");
        me.step();
        std::vector<std::string> received;
        for (const WireEvent& roll : table.server.received("rollDice"))
            received.push_back(roll.data["diceValue"].asText());
        EXPECT_EQ(received, rolled);
    }
}

// The server's roll said twice in the player's turn goes once, and leaves nothing behind for their next turn.
TEST(Turn, TakesTheServersRollSaidTwiceAsOne) {
    ScriptedTable table;
    Player& me = table.me;
    for (int i = 0; i < 2; ++i)
        table.send("manupulatedDiceValue", json(R"({"playerID": "player1", "opponetDiceValue": "6"})"));
    me.run(1.5f);
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "2").set("previousTurnId", "player1"));
    me.waitFor("yourTurn");
    ASSERT_EQ(table.server.received("rollDice").size(), 1u);
    me.tap("diceButton");
    EXPECT_EQ(table.waitForReceived("rollDice", 2).data["diceValue"], "2");
}

namespace {

// Rolls, and loses the connection before the offer can come; `whileAway` runs before the server lets the player back.
void rollAndLoseTheOffer(Match& match, Player& me, const std::function<void()>& whileAway = {}) {
    me.tap("diceButton");
    match.waitForReceived("rollDice");
    match.server.dropConnections();
    match.server.refuseConnections();
    me.run(1);
    if (whileAway) whileAway();
    match.server.allowConnections();
    match.waitForReceived("joinGame", 2);
    me.waitUntilGone("Reconnectionplanel");
}

}  // namespace

// A drop between the roll and its offer: the snapshot tells that a token may move, not which, and the server judges the
// one tapped.
TEST(Turn, TakesTheMoveOfARollWhoseOfferADropHasLost) {
    Match match({.game = "ludo", .players = 2, .mode = "quick", .serverOptions = json(R"({"base": 1, "dice": [3]})")});
    Player& me = match.player();
    rollAndLoseTheOffer(match, me);
    EXPECT_THAT(match.server.sent("playerMovableTokens"), IsEmpty());
    EXPECT_FALSE(me.sees("Heiglight"));
    me.tapAt(token(me, "player1-0").node());
    const std::string moved = match.waitForReceived("moveToken").data["tokenID"].asText();
    me.waitUntil([&] { return cellOf(me, moved) == 4; });
    EXPECT_THAT(match.server.received("halvoLogs"), IsEmpty());
}

// An offer held across a drop is of one roll, with the tokens where they stood: a snapshot of a later roll, or of the
// same face once a token has moved, lights none of it. Nor does it take one, whether it comes after a drop or not.
TEST(Turn, LightsNoOfferOfAnEarlierRollAfterASnapshot) {
    for (const bool sameFace : {false, true}) {
        SCOPED_TRACE(sameFace ? "the same face, a token moved" : "a later roll");
        Match match(
            {.game = "ludo", .players = 2, .mode = "quick", .serverOptions = json(R"({"base": 1, "dice": [6]})")});
        Player& me = match.player();
        me.tap("diceButton");
        me.waitFor("Heiglight");
        match.server.dropConnections();
        Json snapshot = match.waitForSent("reconnection").data;
        me.waitUntilGone("Reconnectionplanel");
        me.waitFor("Heiglight");
        match.server.setScripted(true);

        Json& players = snapshot.at("playersInRoom");
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (players[i]["playerID"].asText() != "player1") continue;
            if (sameFace) players.at(i).at("myTokens").at(0).set("currentIndex", 6).set("tokenPosition", 6);
        }
        if (!sameFace) snapshot.set("currentDiceNo", "3");
        match.send("reconnection", snapshot);
        me.run(0.5f);
        me.screenshot(sameFace ? "ludo-no-offer-same-face" : "ludo-no-offer-later-roll");
        EXPECT_FALSE(me.sees("Heiglight"));
        EXPECT_EQ(cellOf(me, "player1-0"), sameFace ? 7 : 1);
    }
}

}  // namespace mg::test

namespace mg::test {

// A snapshot that comes between the server's roll made ahead of a turn and that turn.
TEST(Turn, RollsOnceThoughASnapshotComesBetweenTheRollAheadAndItsTurn) {
    ScriptedTable table;
    Player& me = table.me;
    const Json start = table.server.sent("startGame").back().data;
    table.send("turn", table.turnOf("bot1"));
    table.send("diceData", json(R"({"playerID": "bot1", "diceValue": "3"})"));
    table.send("manupulatedDiceValue", json(R"({"playerID": "player1", "opponetDiceValue": "5"})"));
    Json snapshot = Json::object({{"playersInRoom", start.at("playersInRoom")},
                                  {"currentTurnPlayerID", "player1"},
                                  {"turnTimerMaxTime", "10"},
                                  {"currentTurnTimerSeconds", "9"},
                                  {"diceEnabled", "true"},
                                  {"tokenEnabled", "false"},
                                  {"isGameStarted", "true"},
                                  {"currentDiceNo", "5"},
                                  {"turnPlayerPreviosDiceNo", "3"},
                                  {"previousTurnId", "bot1"},
                                  {"contestCancelled", "false"}});
    table.send("reconnection", snapshot);
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "5").set("previousTurnId", "bot1"));
    me.run(1.5f);
    me.tapAt("diceButton");
    me.step();
    EXPECT_EQ(table.server.received("rollDice").size(), 1u);
}

// A drop between the roll and its offer, in a classic game: of the tokens tapped, those that the roll would take past
// the end of the path do not go and leave the move to make. The next one goes, and is the roll's one move: the server
// does not open a token from its base on a three, and the player has lost that roll's move.
TEST(Turn, SendsOneMoveForARollWhoseOfferADropHasLost) {
    Match match({.game = "ludo",
                 .players = 2,
                 .serverOptions = json(R"({"base": 1, "dice": [3], "places": {"player1": [56, 54, -1, 5]}})")});
    Player& me = match.player();
    rollAndLoseTheOffer(match, me);
    ASSERT_FALSE(me.sees("Heiglight"));

    me.tapAt(token(me, "player1-0").node());  // at home
    me.tapAt(token(me, "player1-1").node());  // three would take it past home
    me.step();
    EXPECT_THAT(match.server.received("moveToken"), IsEmpty());
    me.tapAt(token(me, "player1-2").node());  // in its base
    me.run(1.5f);
    me.tapAt(token(me, "player1-3").node());
    me.run(1.5f);
    me.screenshot("ludo-move-not-taken");
    std::vector<std::string> moved;
    for (const WireEvent& move : match.server.received("moveToken")) moved.push_back(move.data["tokenID"].asText());
    EXPECT_THAT(moved, ElementsAre("player1-2"));
    EXPECT_EQ(cellOf(me, "player1-3"), 6);
    std::vector<std::string> refusals;
    for (const WireEvent& report : match.server.received("halvoLogs"))
        refusals.push_back(report.data["output"].asText());
    EXPECT_THAT(refusals, ElementsAre("GlobalParams.areTokensActive: True tokenMoveable in list: False",
                                      "GlobalParams.areTokensActive: False tokenMoveable in list: False"));
}

// A snapshot of the player's turn, rolled and not moved, from a server that names no token on offer.
Json snapshotOfMyMove(ScriptedTable& table, std::string_view roll) {
    return Json::object({{"playersInRoom", table.server.sent("startGame").back().data.at("playersInRoom")},
                         {"currentTurnPlayerID", "player1"},
                         {"turnTimerMaxTime", "15"},
                         {"currentTurnTimerSeconds", "12"},
                         {"diceEnabled", "false"},
                         {"tokenEnabled", "true"},
                         {"isGameStarted", "true"},
                         {"currentDiceNo", roll},
                         {"turnPlayerPreviosDiceNo", "0"},
                         {"previousTurnId", "bot1"},
                         {"isDiceRolled", true},
                         {"contestCancelled", "false"}});
}

// With no offer known, the move tapped is the server's to take, and the roll's one move whatever the server does next:
// moves it, at once or seconds later while it answers every ping at once, offers it among others (the offer may have
// crossed the move on the line), says nothing, or sends a snapshot on the same line that says the tokens are on (it may
// have been written before the move reached the server). The turn said again gives the tokens back, and so does an
// offer that leaves the token out (the server did not take that move).
TEST(Turn, TakesOneMoveForARollWithNoOfferKnownUntilTheNextTurn) {
    struct Case {
        const char* name;
        const char* answer;  // "move", "offer", "offerMoved", "turn", "snapshot" or nothing
        float answerAfter;
        bool movesAgain;
    };
    const Case cases[] = {
        {"the server moves it", "move", 0, false},
        {"the server moves it three seconds later", "move", 3, false},
        {"the server offers it among others", "offerMoved", 0, false},
        {"the server offers other tokens", "offer", 0, true},
        {"the server says nothing", "", 0, false},
        {"the server says the same turn again", "turn", 0, true},
        {"the server sends a snapshot with the tokens on", "snapshot", 0, false},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.name);
        ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
        Player& me = table.me;
        table.send("reconnection", snapshotOfMyMove(table, "3"));
        me.tapAt(token(me, "player1-0").node());
        me.step();
        ASSERT_EQ(table.server.received("moveToken").size(), 1u);
        const std::string_view what = answer.answer;
        const auto reply = [&] {
            if (what == "move") table.move("player1-0", 8);
            if (what == "turn")
                table.send("turn", table.turnOf("player1")
                                       .set("currentDiceValue", "3")
                                       .set("isDiceRolled", true)
                                       .set("isDiceActive", "false"));
            if (what == "offer") {
                table.send("playerMovableTokens",
                           Json::object({{"currentTurnPlayerID", "player1"},
                                         {"movableTokkenArray", Json::array({table.tokenAt("player1-1", 10)})}}));
            }
            if (what == "offerMoved") {
                table.send("playerMovableTokens",
                           Json::object({{"currentTurnPlayerID", "player1"},
                                         {"movableTokkenArray", Json::array({table.tokenAt("player1-0", 5),
                                                                             table.tokenAt("player1-1", 10)})}}));
            }
            if (what == "snapshot") table.send("reconnection", snapshotOfMyMove(table, "3"));
        };
        if (answer.answerAfter == 0) reply();
        me.run(1.5f);
        me.tapAt(token(me, "player1-1").node());
        me.step();
        EXPECT_EQ(table.server.received("moveToken").size(), answer.movesAgain ? 2u : 1u);
        if (answer.answerAfter > 0) {
            me.run(answer.answerAfter - 1.5f);
            reply();
            me.waitUntil([&] { return cellOf(me, "player1-0") == 9; });
            EXPECT_EQ(table.server.received("moveToken").size(), 1u);
        }
    }
}

// The offer is of its tokens as they stood, whatever keys the offer and the snapshot write of them: a snapshot of the
// same roll that names only each token and its place (and that a token is in its base) lights it again.
TEST(Turn, RelightsAnOfferWhoseRecordsCarryFewKeys) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("playerMovableTokens", json(R"({"currentTurnPlayerID": "player1",
                        "movableTokkenArray": [{"tokenID": "player1-0"}, {"tokenID": "player1-1"}]})"));
    ASSERT_EQ(me.nodes("Heiglight").size(), 2u);
    Json players = table.server.sent("startGame").back().data.at("playersInRoom");
    for (std::size_t i = 0; i < players.size(); ++i) {
        Json bare = Json::array();
        for (const Json& record : players[i]["myTokens"].items()) {
            Json kept = Json::object({{"tokenID", record["tokenID"]}, {"currentIndex", record["currentIndex"]}});
            if (record["tokenStatus"] == "atBase") kept.set("tokenStatus", "atBase");
            bare.push(kept);
        }
        players.at(i).set("myTokens", bare);
    }
    table.send("reconnection", Json::object({{"playersInRoom", players},
                                             {"currentTurnPlayerID", "player1"},
                                             {"turnTimerMaxTime", "15"},
                                             {"currentTurnTimerSeconds", "12"},
                                             {"diceEnabled", "false"},
                                             {"tokenEnabled", "true"},
                                             {"isGameStarted", "true"},
                                             {"currentDiceNo", table.turn["currentDiceValue"]},
                                             {"turnPlayerPreviosDiceNo", "0"},
                                             {"contestCancelled", "false"}}));
    me.run(0.5f);
    me.screenshot("ludo-offer-of-few-keys");
    EXPECT_EQ(me.nodes("Heiglight").size(), 2u);
}

// A drop, then a slow line back: all that the server sends takes 1.3 s. The server takes the move tapped at once, and
// its answer is on the way for longer than a second: a second tap meanwhile sends nothing, whether a ping is on its
// way when the move goes or not, and whether its pong comes before the answer or after.
TEST(Turn, GivesNoMoveBackBeforeItsAnswerCanComeOnASlowLine) {
    struct Case {
        float beforeTap;  // the snapshot's ping goes at once, and the next ones every two seconds
        float beforeSecondTap;
    };
    for (const auto [beforeTap, beforeSecondTap] : {Case{0, 1.1f}, Case{2.2f, 1.2f}, Case{3, 1.1f}}) {
        SCOPED_TRACE(beforeTap);
        ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
        Player& me = table.me;
        table.server.dropConnections();
        table.waitForReceived("joinGame", 2);
        table.server.delay(1.3);
        table.send("reconnection", snapshotOfMyMove(table, "3"));
        me.waitUntilGone("Reconnectionplanel");
        me.run(beforeTap);
        me.tapAt(token(me, "player1-0").node());
        me.step();
        ASSERT_EQ(table.server.received("moveToken").size(), 1u);
        table.move("player1-0", 8);
        me.run(beforeSecondTap);
        me.tapAt(token(me, "player1-1").node());
        me.step();
        EXPECT_EQ(table.server.received("moveToken").size(), 1u);
    }
}

// The same against the stand-in, which takes the first move and would refuse a second for the roll.
TEST(Turn, SendsTheStandInOneMoveForARollOnASlowLine) {
    Match match({.game = "ludo", .players = 2, .mode = "quick", .serverOptions = json(R"({"base": 1, "dice": [3]})")});
    Player& me = match.player();
    rollAndLoseTheOffer(match, me, [&] { match.server.delay(1.3); });
    me.tapAt(token(me, "player1-0").node());
    me.run(1.1f);
    me.tapAt(token(me, "player1-1").node());
    me.run(3);
    std::vector<std::string> moved;
    for (const WireEvent& move : match.server.received("moveToken")) moved.push_back(move.data["tokenID"].asText());
    EXPECT_THAT(moved, ElementsAre("player1-0"));
    EXPECT_THAT(match.server.takeRefusals(), IsEmpty());
}

// A move sent with no offer known is moved at once, and a six gives the player another turn: the move of that roll,
// from its offer, is that roll's one move.
TEST(Turn, HandsNoLaterRollsMoveBackWhenAnEarlierMovesWaitEnds) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("reconnection", snapshotOfMyMove(table, "6"));
    me.tapAt(token(me, "player1-0").node());
    me.step();
    ASSERT_EQ(table.server.received("moveToken").size(), 1u);
    table.move("player1-0", 11);
    table.send("turn", table.turnOf("player1")
                           .set("currentDiceValue", "2")
                           .set("previousTurnId", "player1")
                           .set("isDiceActive", "true"));
    me.waitFor("yourTurn");
    me.tap("diceButton");
    me.run(0.6f);
    table.send("playerMovableTokens",
               Json::object({{"currentTurnPlayerID", "player1"},
                             {"movableTokkenArray",
                              Json::array({table.tokenAt("player1-0", 11), table.tokenAt("player1-1", 10)})}}));
    me.tapAt(token(me, "player1-1").node());
    me.step();
    ASSERT_EQ(table.server.received("moveToken").size(), 2u);
    me.run(0.15f);
    me.tapAt(token(me, "player1-0").node());
    me.step();
    EXPECT_EQ(table.server.received("moveToken").size(), 2u);
}

}  // namespace mg::test

namespace mg::test {

namespace {

Json without(Json record, std::string_view key, bool asNull) {
    return asNull ? record.set(key, nullptr) : record.erase(key);
}

int rollsOf(ScriptedTable& table) {
    return static_cast<int>(table.server.received("rollDice").size());
}

}  // namespace

// A turn that leaves out a key, or sends it as null, whose field keeps a value that serves is the turn all the same:
// the previous face, the chances left, the turn's length and player, whether it was rolled, and the face of a turn
// that the player does not roll in.
TEST(Turn, IsTakenWithoutAKeyItCanDoWithout) {
    for (const char* key : {"previosDiceVal", "currentAutoplayChances", "turnTimerDuration", "isDiceRolled",
                            "previousTurnId", "aretokenActive"}) {
        for (const bool asNull : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", key, asNull ? "null" : "absent"));
            ScriptedTable table;
            Player& me = table.me;
            table.send("turn", table.turnOf("bot1"));
            table.send("turn", without(table.turnOf("player1").set("currentDiceValue", "4"), key, asNull));
            me.waitFor("yourTurn");
            me.tap("diceButton");
            EXPECT_EQ(table.waitForReceived("rollDice").data["diceValue"], "4");
            EXPECT_THAT(table.takeReports(), IsEmpty());
        }
    }
    for (const bool asNull : {false, true}) {
        SCOPED_TRACE(asNull ? "another player's turn, its face null" : "another player's turn without its face");
        ScriptedTable table;
        Player& me = table.me;
        table.send("turn", without(table.turnOf("bot1"), "currentDiceValue", asNull));
        me.step();
        EXPECT_FALSE(paramsOf(me).IS_MyPlayerTurn);
        EXPECT_THAT(table.takeReports(), IsEmpty());
        table.send("turn", table.turnOf("player1").set("currentDiceValue", "5"));
        me.waitFor("yourTurn");
        me.tap("diceButton");
        EXPECT_EQ(table.waitForReceived("rollDice").data["diceValue"], "5");
    }
}

// The face of the player's own roll is what the roll sends. A turn that names none takes the turn to the player and
// leaves the dice off, unless the server has rolled for it already.
TEST(Turn, WithoutTheFaceOfTheRollRollsOnlyWhatTheServerRolled) {
    for (const bool rolledAhead : {false, true}) {
        SCOPED_TRACE(rolledAhead ? "rolled ahead" : "not rolled");
        ScriptedTable table;
        Player& me = table.me;
        table.send("turn", table.turnOf("bot1"));
        if (rolledAhead)
            table.send("manupulatedDiceValue", json(R"({"playerID": "player1", "opponetDiceValue": "2"})"));
        table.send("turn", without(table.turnOf("player1"), "currentDiceValue", false));
        me.run(0.5f);
        EXPECT_TRUE(paramsOf(me).IS_MyPlayerTurn);
        me.tapAt("diceButton");
        me.step();
        ASSERT_EQ(rollsOf(table), rolledAhead ? 1 : 0);
        if (rolledAhead) {
            EXPECT_EQ(table.server.received("rollDice")[0].data["diceValue"], "2");
        }
        // The turn is played all the same, so it is no failure to report.
        EXPECT_THAT(table.takeReports(), IsEmpty());
    }
}

// A snapshot after a drop that leaves out a key takes the reconnecting panel down, whatever the handler can make of it:
// the player plays on where the snapshot holds what the turn needs, and can leave in any case.
TEST(Turn, PlaysOnAfterASnapshotWithoutAKey) {
    struct Case {
        const char* key;
        bool isMine;    // the snapshot's turn is the player's, to roll
        bool canRoll;   // and the player can roll it
        bool reported;  // the handler could not do without the key
    };
    const Case cases[] = {
        {"turnPlayerPreviosDiceNo", true, true, false}, {"turnTimerMaxTime", true, true, false},
        {"currentDiceNo", false, false, false},         {"currentDiceNo", true, false, false},
        {"playersInRoom", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}{}", c.key, c.isMine ? "" : ", another player's turn"));
        ScriptedTable table;
        Player& me = table.me;
        table.send("turn", table.turnOf("bot1"));
        table.server.dropConnections();
        table.waitForReceived("joinGame", 2);
        Json snapshot = snapshotOfMyMove(table, "4")
                            .set("currentTurnPlayerID", c.isMine ? "player1" : "bot1")
                            .set("diceEnabled", c.isMine ? "true" : "false")
                            .set("tokenEnabled", "false")
                            .set("isDiceRolled", false);
        table.send("reconnection", snapshot.erase(c.key));
        me.waitUntilGone("Reconnectionplanel");
        EXPECT_EQ(table.takeReports(),
                  c.reported ? std::vector<std::string>{"Reconnection"} : std::vector<std::string>{});
        me.tapAt("diceButton");
        me.step();
        EXPECT_EQ(rollsOf(table), c.canRoll ? 1 : 0);
        if (c.canRoll) {
            EXPECT_EQ(table.server.received("rollDice")[0].data["diceValue"], "4");
        }
    }
}

}  // namespace mg::test

namespace mg::test {

// A turn, or a snapshot after a drop, that says no token may move before the roll: the offer that follows the roll is
// the player's to take, once.
TEST(Turn, TakesTheOfferOfARollWhoseTurnHadTheTokensOff) {
    for (const bool afterDrop : {false, true}) {
        SCOPED_TRACE(afterDrop ? "a snapshot" : "a turn");
        Match match(
            {.game = "ludo",
             .players = 2,
             .mode = "quick",
             .serverOptions = json(R"({"base": 1, "dice": [3], "choices": {"ludo.tokensOffBeforeRoll": true}})")});
        Player& me = match.player();
        me.waitFor("yourTurn");
        if (afterDrop) {
            match.server.dropConnections();
            match.waitForReceived("joinGame", 2);
            me.waitUntilGone("Reconnectionplanel");
            me.waitFor("yourTurn");
        }
        EXPECT_FALSE(paramsOf(me).areTokensActive);
        me.tap("diceButton");
        me.waitFor("Heiglight");
        me.screenshot(afterDrop ? "ludo-offer-after-tokens-off-snapshot" : "ludo-offer-after-tokens-off-turn");
        me.tapAt(*me.node("Heiglight").parent());
        match.waitForReceived("moveToken");
        EXPECT_THAT(match.server.received("halvoLogs"), IsEmpty());
        EXPECT_THAT(match.server.takeRefusals(), IsEmpty());
    }
}

// The offer said again after the move, as it may cross the move on the line, gives no second move for the roll.
TEST(Turn, TakesNoSecondMoveFromAnOfferSaidAgain) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "3").set("aretokenActive", "false"));
    me.waitFor("yourTurn");
    me.tap("diceButton");
    me.run(0.6f);
    const Json offer = Json::object(
        {{"currentTurnPlayerID", "player1"},
         {"movableTokkenArray", Json::array({table.tokenAt("player1-0", 5), table.tokenAt("player1-1", 10)})}});
    table.send("playerMovableTokens", offer);
    me.tapAt(token(me, "player1-0").node());
    me.step();
    ASSERT_EQ(table.server.received("moveToken").size(), 1u);
    table.send("playerMovableTokens", offer);
    me.tapAt(token(me, "player1-1").node());
    me.step();
    EXPECT_EQ(table.server.received("moveToken").size(), 1u);
}

// A move the server leaves unanswered is given back by an offer without the token tapped (a token in its base on a
// three): the server would have offered that token, had it taken the move.
TEST(Turn, GivesBackAMoveTheServerDidNotTake) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("reconnection", snapshotOfMyMove(table, "3"));
    me.tapAt(token(me, "player1-2").node());
    me.step();
    ASSERT_EQ(table.server.received("moveToken").size(), 1u);
    me.run(0.3f);
    table.send("playerMovableTokens",
               Json::object({{"currentTurnPlayerID", "player1"},
                             {"movableTokkenArray",
                              Json::array({table.tokenAt("player1-0", 5), table.tokenAt("player1-1", 10)})}}));
    me.run(0.3f);
    me.tapAt(token(me, "player1-1").node());
    me.step();
    const auto moves = table.server.received("moveToken");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].data["tokenID"], "player1-1");
    EXPECT_THAT(table.takeReports(), IsEmpty());
}

// A snapshot on the line that carried the roll or the move may have been written before the server had it, and says the
// dice or the tokens are on; nothing the server promises tells when it had them, so the snapshot gives neither back.
// The move's answer may come seconds later, whether the pongs come at once or are held; a move never answered stays the
// roll's one move until the server gives the turn again. The roll's answer, its offer, plays as it would have.
TEST(Turn, TakesNoSecondMoveOrRollForASnapshotOnTheLineThatCarriedIt) {
    struct Case {
        const char* name;
        bool answered;
        bool pongs;
    };
    const Case cases[] = {
        {"the move is answered late, pongs at once", true, true},
        {"the move is answered late, pongs held", true, false},
        {"the move is never answered", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
        Player& me = table.me;
        table.send("turn", table.turnOf("player1").set("currentDiceValue", "3"));
        me.waitFor("yourTurn");
        me.tap("diceButton");
        me.run(0.6f);
        table.send("playerMovableTokens",
                   Json::object({{"currentTurnPlayerID", "player1"},
                                 {"movableTokkenArray",
                                  Json::array({table.tokenAt("player1-0", 5), table.tokenAt("player1-1", 10)})}}));
        me.tapAt(token(me, "player1-0").node());
        me.step();
        ASSERT_EQ(table.server.received("moveToken").size(), 1u);
        if (!c.pongs) table.server.hold("pong");
        table.send("reconnection", snapshotOfMyMove(table, "3"));
        me.run(0.3f);
        EXPECT_THAT(me.nodes("Heiglight"), IsEmpty());
        me.run(2.2f);
        me.tapAt(token(me, "player1-1").node());
        me.step();
        EXPECT_EQ(table.server.received("moveToken").size(), 1u);
        if (c.answered) {
            table.move("player1-0", 8);
            if (!c.pongs) table.server.release("pong");
            me.waitUntil([&] { return cellOf(me, "player1-0") == 9; });
        } else {
            table.send("turn", table.turnOf("player1")
                                   .set("currentDiceValue", "3")
                                   .set("isDiceRolled", true)
                                   .set("isDiceActive", "false"));
            me.run(0.3f);
        }
        me.tapAt(token(me, "player1-1").node());
        me.step();
        EXPECT_EQ(table.server.received("moveToken").size(), c.answered ? 1u : 2u);
    }
}

// The roll's side: a snapshot that says the dice is on after the roll went, seconds before the roll's offer, rolls
// nothing more, and the offer is the roll's move to make.
TEST(Turn, RollsOnceForATurnWhoseSnapshotCrossedTheRoll) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "3"));
    me.waitFor("yourTurn");
    me.tap("diceButton");
    me.run(0.6f);
    ASSERT_EQ(table.server.received("rollDice").size(), 1u);
    table.send("reconnection", snapshotOfMyMove(table, "3")
                                   .set("diceEnabled", "true")
                                   .set("tokenEnabled", "false")
                                   .set("isDiceRolled", false));
    me.run(3.0f);
    me.tap("diceButton");
    me.run(0.6f);
    EXPECT_EQ(table.server.received("rollDice").size(), 1u);
    table.send("playerMovableTokens",
               Json::object({{"currentTurnPlayerID", "player1"},
                             {"movableTokkenArray", Json::array({table.tokenAt("player1-1", 10)})}}));
    me.step();
    me.tapAt(token(me, "player1-1").node());
    me.step();
    EXPECT_EQ(table.server.received("moveToken").size(), 1u);
}

// An offer that leaves out or nulls its player is for the turn in play: the player's own lights and is taken, another
// player's lights nothing.
TEST(Turn, TakesAnOfferWithoutItsPlayerForTheTurnInPlay) {
    for (const bool asNull : {false, true}) {
        for (const bool isMine : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", asNull ? "null" : "absent", isMine ? "my turn" : "another's turn"));
            ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
            Player& me = table.me;
            table.send("turn", table.turnOf(isMine ? "player1" : "bot1").set("currentDiceValue", "3"));
            if (isMine) {
                me.waitFor("yourTurn");
                me.tap("diceButton");
            }
            me.run(0.6f);
            Json offer = Json::object({{"currentTurnPlayerID", "player1"},
                                       {"movableTokkenArray", Json::array({table.tokenAt("player1-0", 5)})}});
            table.send("playerMovableTokens", without(offer, "currentTurnPlayerID", asNull));
            me.step();
            EXPECT_EQ(me.nodes("Heiglight").size(), isMine ? 1u : 0u);
            me.tapAt(token(me, "player1-0").node());
            me.step();
            EXPECT_EQ(table.server.received("moveToken").size(), isMine ? 1u : 0u);
        }
    }
}

}  // namespace mg::test

namespace mg::test {

// A snapshot of the player's turn that names no face leaves the dice to the server's roll, which goes at once for that
// turn; the next turn of the player's rolls only on a tap. The snapshot is applied, so it is no failure to report, and
// the return to the game is told as any other.
TEST(Turn, RollsTheServersFaceForASnapshotThatNamedNone) {
    ScriptedTable table;
    Player& me = table.me;
    table.send("turn", table.turnOf("bot1"));
    table.server.dropConnections();
    table.waitForReceived("joinGame", 2);
    Json snapshot =
        snapshotOfMyMove(table, "4").set("diceEnabled", "true").set("tokenEnabled", "false").set("isDiceRolled", false);
    const std::size_t returns = me.analytics("Game On Foreground").size();
    table.takeReports();
    table.send("reconnection", snapshot.erase("currentDiceNo"));
    me.waitUntilGone("Reconnectionplanel");
    EXPECT_EQ(table.takeReports(), std::vector<std::string>{});
    EXPECT_EQ(me.analytics("Game On Foreground").size(), returns + 1);
    table.send("manupulatedDiceValue", json(R"({"playerID": "player1", "opponetDiceValue": "2"})"));
    me.run(0.5f);
    EXPECT_EQ(rollsOf(table), 1) << "the server's roll for this turn";
    table.send("turn", table.turnOf("bot1"));
    me.run(0.5f);
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "5"));
    me.run(1.0f);
    EXPECT_EQ(rollsOf(table), 1) << "a roll went at the next turn without a tap";
}

// A snapshot whose flag of a rolled dice is null, as a turn's may be, is read as the turn's is, and the board comes
// back.
TEST(Turn, TakesThePanelDownAfterASnapshotWithANullRolledFlag) {
    ScriptedTable table;
    Player& me = table.me;
    table.send("turn", table.turnOf("bot1"));
    table.server.dropConnections();
    table.waitForReceived("joinGame", 2);
    Json snapshot = snapshotOfMyMove(table, "4").set("currentTurnPlayerID", "bot1").set("tokenEnabled", "false");
    table.send("reconnection", snapshot.set("isDiceRolled", Json()));
    me.run(3);
    EXPECT_FALSE(me.sees("Reconnectionplanel"));
    EXPECT_EQ(table.takeReports(), std::vector<std::string>{});
}

}  // namespace mg::test

namespace mg::test {

// After a snapshot with no offer, the player taps a token in its base on a three; the server takes no such
// move and answers with a snapshot of the same roll, tokens on. The player should be able to move a token that can go.
TEST(Turn, GivesBackAMoveTheServerLeftUnansweredPastItsTimeAfterASnapshotThatCrossedIt) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("reconnection", snapshotOfMyMove(table, "3"));
    me.tapAt(token(me, "player1-2").node());
    me.step();
    ASSERT_EQ(table.server.received("moveToken").size(), 1u);
    me.run(0.3f);
    table.send("reconnection", snapshotOfMyMove(table, "3"));
    me.run(5.0f);
    me.tapAt(token(me, "player1-1").node());
    me.step();
    EXPECT_EQ(table.server.received("moveToken").size(), 2u) << "the snapshot said the tokens are on";
}

// The roll's side of the same give-back: the server ignored the roll and its snapshot of the same turn says the dice
// is on; once the roll's answer is overdue the player rolls again.
TEST(Turn, GivesBackARollTheServerLeftUnansweredPastItsTimeAfterASnapshotThatCrossedIt) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "3"));
    me.waitFor("yourTurn");
    me.tap("diceButton");
    me.run(0.3f);
    ASSERT_EQ(table.server.received("rollDice").size(), 1u);
    table.send("reconnection", snapshotOfMyMove(table, "3")
                                   .set("diceEnabled", "true")
                                   .set("tokenEnabled", "false")
                                   .set("isDiceRolled", false));
    me.run(5.0f);
    me.tap("diceButton");
    me.run(0.6f);
    EXPECT_EQ(table.server.received("rollDice").size(), 2u) << "the dice stays dead for the rest of the turn";
}

}  // namespace mg::test

namespace mg::test {

// The server took the roll after its snapshot crossed it and said so with the roll's "diceData"; its offer or its
// next turn is slow. The roll is not given back after the hold: one "rollDice" for the turn.
TEST(Turn, KeepsARollTheServerToldBackThroughASnapshotThatCrossedIt) {
    ScriptedTable table({.serverOptions = json(R"({"base": 1, "places": {"player1": [5, 10, -1, -1]}})")});
    Player& me = table.me;
    table.send("turn", table.turnOf("player1").set("currentDiceValue", "3"));
    me.waitFor("yourTurn");
    me.tap("diceButton");
    me.run(0.3f);
    ASSERT_EQ(table.server.received("rollDice").size(), 1u);
    table.send("reconnection", snapshotOfMyMove(table, "3")
                                   .set("diceEnabled", "true")
                                   .set("tokenEnabled", "false")
                                   .set("isDiceRolled", false));
    me.run(0.5f);
    table.send("diceData",
               Json::object({{"playerID", "player1"}, {"roomID", ""}, {"diceValue", "3"}, {"authToken", ""}}));
    me.run(5.0f);
    me.tap("diceButton");
    me.run(0.6f);
    EXPECT_EQ(table.server.received("rollDice").size(), 1u) << "a second roll went in the turn";
}

}  // namespace mg::test
