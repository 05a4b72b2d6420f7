/*
 * Puts one player's board at a table of four through single moves, offers and turns, with the test
 * speaking for the server. A test usually starts with place(), which sets the tokens by a snapshot
 * and empties the server's log, then sends one or more events. It then reads the outcome on two
 * sides: the scene, as tokens in cells or the pixels passed, and the log, as what the client
 * reported. Since place() empties that log, it has to come before the action whose reports are
 * counted.
 */
#include <gmock/gmock.h>

#include "games/snakesladders/board_manager.h"
#include "moves.h"

namespace mg::test::snakes {

using testing::ElementsAre;

// A table of four on which the test plays the server. Everyone has the tokens "t0" to "t3".
struct Board : testing::Test {
    Board() {
        // The match must be under way first: snapshots are made from its state, and a scripted
        // server leaves the talking to the test.
        me.waitFor("hint");
        match.server.setScripted(true);
    }

    // Sends a snapshot with the tokens in these cells, seat after seat, and the rest in their bases.
    void place(const std::vector<int>& cells) {
        Json snapshot = match.server.call("snapshot");
        for (size_t i = 0; i < cells.size(); ++i) {
            // Cell i goes to token i % 4 of seat i / 4: in {12, 12, 30, 0, 50} the 50 has i = 4,
            // so it is the first token of the second seat, and the 0 keeps t3 of the first seat in
            // its base.
            snapshot.at("playersInRoom")
                .at(i / 4)
                .at("myTokens")
                .at(i % 4)
                .set("tokenPosition", std::to_string(cells[i]));
        }
        match.send("gameSync", snapshot);
        // Counts of reports start from zero after each placement.
        match.server.forget();
    }
    static Json token(const char* id, int position = 0, const char* owner = "player1") {
        return Json::object({{"tokenID", id}, {"playerID", owner}, {"tokenPosition", std::to_string(position)}});
    }
    void offer(const std::vector<Json>& movable) {
        Json tokens = Json::array();
        for (const Json& each : movable) tokens.push(each);
        match.send("playerMovableTokens", Json::object({{"movableTokkenArray", tokens}}));
    }
    // The pixels that the moving token passes, frame by frame.
    std::vector<Vec2> follow() {
        std::vector<Vec2> way;
        const Node& moving = me.node("movingTokens");
        // A token hangs under "movingTokens" while it travels, so an empty node means that it has
        // landed. Call this straight after sending the move: frames that run before it are missing
        // from the list.
        me.waitUntil([&] {
            if (moving.childCount() > 0) way.push_back(me.pixelOf(moving.child(0)));
            return moving.childCount() == 0;
        });
        return way;
    }
    static bool passes(const std::vector<Vec2>& way, Vec2 pixel) {
        // The way is sampled once a frame, so a token may jump over the exact pixel; 15 pixels of
        // slack allow for that.
        return std::ranges::any_of(way, [&](Vec2 point) { return distance(point, pixel) < 15; });
    }
    std::vector<std::string> sent(std::string_view event, std::string_view key) {
        std::vector<std::string> values;
        for (const WireEvent& each : match.server.received(event)) values.push_back(each.data.at(key).asText());
        return values;
    }

    // Turns of 900 s keep the clock from ending a turn in the middle of a test.
    Match match{{.game = "snakesladders",
                 .players = 4,
                 .overrides = contest(4, 20),
                 .serverOptions = Json::object({{"turnSeconds", 900}})}};
    // Has to stay below match: members are initialised in the order of their declaration, and this
    // one is taken from it.
    Player& me = match.player();
};

TEST_F(Board, AWalkPassesEveryCellRoundTheBendAndIsReported) {
    place({8});
    match.send("sendMoveTokenData", token("t0", 13).set("currentMove", "7"));
    const auto way = follow();
    for (int number = 9; number <= 13; ++number) EXPECT_TRUE(passes(way, me.pixelOf(cell(number)))) << number;
    // One entry a frame makes the list a clock: five cells, 9 to 13, take about 1.4 s, or 0.28 s a
    // cell.
    EXPECT_NEAR(way.size() * kFrameStep, 1.4f, 0.1f);
    EXPECT_EQ(tokensIn(me, 13), 1u);
    EXPECT_EQ(me.text("_turnsValueTxt"), "7");
    EXPECT_THAT(sent("tokenReached", "tokenPosition"), ElementsAre("13"));
}

TEST_F(Board, EachOfTheServersSnakesIsFollowedRightAfterASnapshotAndNoSlideIsReported) {
    const auto& path = me.node("board").get<snakesladders::BoardManager>()._boardPath;
    // Pairs of start and end cell; an end below the start is a snake, one above it a ladder.
    const Json jumps = match.server.call("jumps");
    for (const Json& jump : jumps) {
        const int from = jump.at(0).asInt();
        const int to = jump.at(1).asInt();
        SCOPED_TRACE(from);
        place({from});
        match.send(to < from ? "sendSnakeTokenData" : "sendLadderTokenData", token("t0", to));
        const auto way = follow();
        // The path counts from 0, so cell 27 is path[26]. A snake has waypoints to follow; a
        // ladder has none and is climbed in a straight line, which is why its midpoint is checked
        // below.
        const auto& waypoints = path[from - 1]->Snakes;
        EXPECT_EQ(waypoints.empty(), to > from);
        for (const Node* waypoint : waypoints) EXPECT_TRUE(passes(way, me.pixelOf(*waypoint)));
        EXPECT_TRUE(to < from || passes(way, lerp(me.pixelOf(cell(from)), me.pixelOf(cell(to)), 0.5f)));
        EXPECT_TRUE(passes(way, me.pixelOf(cell(to))));
        EXPECT_EQ(tokensIn(me, to), 1u);
        // The client reports the end of a walk, but not that of a slide or climb.
        EXPECT_TRUE(match.server.received("tokenReached").empty());
    }
}

TEST_F(Board, ASlideOrClimbThatOvertakesTheWalkSetsOffFromItsEnd) {
    const auto& path = me.node("board").get<snakesladders::BoardManager>()._boardPath;
    const std::pair<int, int> jumps[] = {{27, 5}, {19, 43}};  // a snake, a ladder
    for (const auto& [from, to] : jumps) {
        SCOPED_TRACE(from);
        // Five cells before the jump, 22 for the snake and 14 for the ladder, so that the walk is
        // still going on when the jump arrives.
        place({from - 5});
        match.send("sendMoveTokenData", token("t0", from));
        me.run(0.2f);  // a cell or so on its way
        match.send(to < from ? "sendSnakeTokenData" : "sendLadderTokenData", token("t0", to));
        const auto way = follow();
        // The token must come to the start of the jump first; setting off from where the walk was
        // interrupted would miss this cell.
        EXPECT_TRUE(passes(way, me.pixelOf(cell(from))));
        for (const Node* waypoint : path[from - 1]->Snakes) EXPECT_TRUE(passes(way, me.pixelOf(*waypoint)));
        EXPECT_TRUE(to < from || passes(way, lerp(me.pixelOf(cell(from)), me.pixelOf(cell(to)), 0.5f)));
        EXPECT_EQ(tokensIn(me, to), 1u);
    }
}

TEST_F(Board, AMoveWithoutAWayNeverRunsOffThePath) {
    // From 40, a short step back to 36 or a walk to the same cell is carried out and reported. A
    // walk to 1, or to 0 or 101, leaves the token where it is, unreported. A snake or ladder from
    // a cell that has none still brings the token to its end.
    const std::tuple<const char*, int, int, size_t> cases[] = {
        // event, destination from 40, where the token ends, reports
        {"sendMoveTokenData", 36, 36, 1},  {"sendMoveTokenData", 40, 40, 1}, {"sendMoveTokenData", 1, 40, 0},
        {"sendMoveTokenData", 101, 40, 0}, {"sendMoveTokenData", 0, 40, 0},  {"sendSnakeTokenData", 7, 7, 0},
        {"sendLadderTokenData", 7, 7, 0},
    };
    for (const auto& [event, destination, end, reports] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", event, destination));
        place({40});
        match.send(event, token("t0", destination));
        // Shorter than the 0.28 s that one cell of a walk takes: a token found at 36 by now was
        // put there, not walked.
        me.run(0.2f);
        EXPECT_EQ(tokensIn(me, end), 1u);
        EXPECT_EQ(match.server.received("tokenReached").size(), reports);
    }
}

TEST_F(Board, ATapPicksOnlyAnOwnMovableTokenAndACellWorksEveryTime) {
    place({12, 12, 30, 0, 50});
    // Inside cell 12 but off its tokens, to show that the cell itself takes the tap.
    const Vec2 besideTheTokens = me.pixelOf(cell(12)) + Vec2{-45, 45};
    me.tapAt(besideTheTokens);
    // The player has a "t0" too, in cell 12: the owner has to be compared as well as the ID.
    offer({token("t0", 50, "bot1")});
    me.tapAt(cell(50));
    offer({token("t1")});
    me.tapAt(cell(30));
    EXPECT_TRUE(match.server.received("moveToken").empty());

    me.tapAt(besideTheTokens);
    // The first tap spends the offer of t1, so the second sends nothing and t1 is listed once.
    me.tapAt(besideTheTokens);
    offer({token("t0")});
    me.tapAt(me.pixelOf(cell(12)) + Vec2{45, 45});
    offer({token("t3")});
    me.tap("seat0/token");
    EXPECT_THAT(sent("moveToken", "tokenID"), ElementsAre("t1", "t0", "t3"));

    // Five tokens, four of the player's and one of the next seat's, are enough to need a third
    // column.
    place({25, 25, 25, 25, 25});
    offer({token("t2")});
    me.tap(me.node(cell(25) + "/token[2]"));  // the third column reaches into the next cell
    // This also forgets the pick of t2, so the list below holds just what follows.
    place({24, 24, 25, 25});
    // Both tokens are movable, so a tap that went to the overlapping neighbour would send t2
    // instead of t1.
    offer({token("t1"), token("t2")});
    me.tapAt(me.node(cell(24) + "/token[1]"));  // the next cell's first token reaches over it
    EXPECT_THAT(sent("moveToken", "tokenID"), ElementsAre("t1"));
}

TEST_F(Board, TokensShrinkAsACellFills) {
    for (const auto& [count, size] : {std::pair{1, Vec2{62, 80}}, {4, {42, 60}}, {5, {32, 40}}, {10, {22, 30}}}) {
        // The parentheses matter: they make count copies of 55, where braces would make a list of
        // two numbers. Ten copies fill two seats and half of the third.
        place(std::vector(count, 55));
        EXPECT_LT(distance(me.node(cell(55) + "/token").size(), size), 0.01f) << count;
    }
    // Six tokens share cell 55, four share 64 and two share 13; the fourth seat stays in its
    // bases.
    place({55, 55, 55, 64, 55, 55, 64, 64, 13, 13, 64, 55});
    me.screenshot("snakesladders-crowded");
}

TEST_F(Board, ADieWithoutAFaceIsSentWithoutARoll) {
    match.send("turn", match.server.sent("turn").back().data.set("currentDiceValue", "0"));
    match.send("myTurnData", Json::object({{"playerID", "player1"}, {"isDiceActive", true}}));
    me.tap("_btnDice");
    // The value comes as the text "0" and goes back as a number. The roll has to go out all the
    // same, or the turn would be stuck on a die without a face.
    EXPECT_EQ(match.waitForReceived("rollDice").data.at("diceValue"), Json(0));
    EXPECT_EQ(me.sprite("dice/DiceAnimator"), "dice/blank");
    EXPECT_FALSE(me.canTap("_btnDice"));
}

TEST_F(Board, ALateEchoOfTheRollLeavesThePickOpen) {
    place({12});
    match.send("turn", Json::parse(R"({"turnPlayerID":"player1","turnTimerCurrentSeconds":"9","currentDiceValue":"3",
        "IsDiceClicked":true})"));
    match.send("myTurnData", Json::object({{"playerID", "player1"}, {"aretokenActive", true}}));
    offer({token("t0", 12)});
    // The roll is already known from the turn, and the offer is open. Taking this echo for a new
    // roll would close the pick or offer the die again.
    match.send("diceData", Json::object({{"playerID", "player1"}, {"diceValue", 3}}));
    EXPECT_EQ(me.text("hint"), "Pick a token");
    me.tap(cell(12) + "/token");
    EXPECT_THAT(sent("moveToken", "tokenID"), ElementsAre("t0"));
    EXPECT_FALSE(me.canTap("_btnDice"));
}

// The player's own news of a roll may come before the table's "turn", and that "turn" may come twice: the die still
// answers.
TEST_F(Board, RollsWhenTheTurnComesTwiceAfterItsOwnNews) {
    const Json turn = Json::parse(R"({"turnPlayerID":"player1","turnTimerCurrentSeconds":"9","currentDiceValue":"4",
        "IsDiceClicked":false})");
    match.send("myTurnData", Json::object({{"playerID", "player1"}, {"isDiceActive", true}}));
    match.send("turn", turn);
    match.send("turn", turn);
    me.tap("_btnDice");
    EXPECT_EQ(match.waitForReceived("rollDice").data.at("diceValue"), Json(4));
}

// The player's own news of a pick may come before the table's "turn", and that "turn" may come twice: the player is
// still asked to pick.
TEST_F(Board, APickIsStillAskedForWhenItsTurnComesTwiceAfterItsOwnNews) {
    place({12});
    const Json turn = Json::parse(R"({"turnPlayerID":"player1","turnTimerCurrentSeconds":"9","currentDiceValue":"3",
        "IsDiceClicked":true})");
    match.send("myTurnData", Json::object({{"playerID", "player1"}, {"aretokenActive", true}}));
    match.send("turn", turn);
    match.send("turn", turn);
    offer({token("t0", 12)});
    EXPECT_TRUE(me.sees("hint")) << "the player is not asked to pick";
    me.tap(cell(12) + "/token");
    EXPECT_THAT(sent("moveToken", "tokenID"), ElementsAre("t0"));
}

TEST_F(Board, TheLastSecondTakesNoPickAndAsksForNone) {
    place({12});
    match.send("turn", Json::parse(R"({"turnPlayerID":"player1","turnTimerCurrentSeconds":"1.5","currentDiceValue":"3",
        "IsDiceClicked":true})"));
    match.send("myTurnData", Json::object({{"playerID", "player1"}, {"aretokenActive", true}}));
    offer({token("t0", 12)});
    EXPECT_EQ(me.text("hint"), "Pick a token");
    // 1.5 s less 0.6 s leaves 0.9 s, which is inside the last second.
    me.run(0.6f);
    EXPECT_FALSE(me.sees("hint"));
    EXPECT_FALSE(me.canTap(cell(12) + "/token"));
}

TEST_F(Board, TheSearchHasASlotForEveryPlaceInTheList) {
    // Started again, the app has no board yet: the room is told on the search screen.
    me.restart();
    // The second one, because the log still holds the first from before the restart; place() would
    // have cleared it.
    match.waitForReceived("authPlayer", 2);
    // The first entry is the player, who takes none of the opponents' slots; the other three fill
    // them in the order of the list.
    match.send("roomJoined", Json::parse(R"({"waitingTimerTime":"9","playersInRoomArray":[{"playerID":"player1"},
        {"playerID":"a","playerName":"A"},{"playerID":"b","playerName":"B"},{"playerID":"c","playerName":"C"}]})"));
    EXPECT_THAT(me.texts("PlayerName"), ElementsAre("A", "B", "C"));
}

}  // namespace mg::test::snakes
