#include <gmock/gmock.h>

#include "moves.h"
#include "platform/ui/line.h"
#include "platform/ui/text.h"

namespace mg::test {

using testing::ElementsAre;

TEST(Table, ChatTravelsBetweenPlayersAndIsNeverReadAsTags) {
    // Both seats are driven by the test, and the long turn leaves room for the whole chat before
    // the turn can run out.
    Match match({.game = "tictactoe", .humans = 2, .serverOptions = Json::object({{"turnSeconds", 100}})});
    Player& me = match.player(1);
    Player& other = match.player(2);
    me.waitUntil([&] { return isMyTurn(me); });

    // The opening tag would blow up the text if it were taken as markup. The Hindi, the emoji and
    // the length test the bubble's shaping and wrapping in the same message.
    const std::string line =
        "<size=900>नमस्ते 🙂 a message that is long enough to need a second line in its bubble";
    me.tap("chatButton");
    me.type("ChatInput", line);
    other.waitFor("NotificationObj");
    other.tap("chatButton");
    EXPECT_THAT(other.texts("chatList/text"), ElementsAre(literal(line)));
    other.type("ChatInput", "Hi");
    me.tap("chatButton");
    me.run(0.5f);
    me.screenshot("tictactoe-chat");
    EXPECT_THAT(me.texts("chatList/text"), ElementsAre(literal(line), "Hi"));

    me.tap("Emojibtn");
    me.screenshot("tictactoe-emoji");
    me.tap("emoji[3]");
    // Each client shows its opponent at seat1, so the emoji that one player sends appears at seat1
    // on the other's screen, and the phrase sent back appears at seat1 here.
    other.waitFor("seat1/EmojieObj");
    EXPECT_EQ(other.sprite("EnjeImage"), "emoji/3");
    // The sender's chat button is blocked while the emoji is up. The last wait of this test
    // expects it back, with the emoji gone, within 2.1 s.
    EXPECT_FALSE(me.canTap("chatButton"));
    other.tap("chatButton");
    other.tap("phrase[1]");
    me.waitForText("seat1/PredefChatText", "Well played!");
    me.run(0.4f);
    me.screenshot("tictactoe-bubbles");
    me.waitUntil([&] { return me.canTap("chatButton") && !me.sees("EmojieObj"); }, 2.1f);
}

TEST(Table, ShowsEveryNameLiterallyAndCutToLength) {
    // Each pair is the name sent and the text expected. The cut counts characters, not bytes: the
    // Hindi name takes 24 bytes in UTF-8 but only 8 code points and stays whole, while the run of
    // W's is cut to ten.
    const std::pair<std::string, std::string> names[] = {
        {"<b>Me</b>", "<b>Me</b>"}, {"WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWW"}, {"प्रियंका", "प्रियंका"}, {"🔥Raj😎👑", "🔥Raj😎👑"}};
    Match match({.game = "tictactoe", .players = 4, .platform = "zentrix_ludo", .overrides = board(9, 7)});
    Player& me = match.player();
    me.waitFor("board");
    Json snapshot = match.server.call("snapshot");
    Json room = match.server.sent("roomJoined").back().data;
    Json results = Json::array();
    std::vector<std::string> shown;
    for (size_t i = 0; const auto& [name, cut] : names) {
        room.at("playersInRoomArray").at(i).set("playerName", name);
        // The index moves on here, so the lines below count from one: the first name gets "Rank 1"
        // and the win, and the third is the player who left. The room above still uses the index
        // from zero.
        Json player = snapshot.at("playersInRoom").at(i++).set("playerName", name);
        player.set("playerWonAmount", Json::object({{"rank", fmt::format("Rank {}", i)}, {"price", 12500.5}}));
        results.push(player.set("isWon", i == 1).set("isPlayerLeft", i == 3));
        shown.push_back(literal(cut));
    }
    match.server.setScripted(true);
    // Started again, the app has no board yet: the room is told on the search screen.
    me.restart();
    // The first authPlayer came from the launch before the restart; the second shows that the
    // restarted app is connected and can hear the events sent below.
    match.waitForReceived("authPlayer", 2);
    // A name shortened on purpose does not count as a cut text: the list must be empty even with
    // the W's on screen.
    const auto look = [&](const char* event, const Json& data) {
        match.send(event, data);
        me.run(2);
        me.screenshot(std::string("tictactoe-names-") + event);
        EXPECT_THAT(me.cutTexts(), testing::IsEmpty()) << event;
    };

    look("roomJoined", room);
    EXPECT_EQ(me.text("_currentPlayerName"), shown[0]);
    EXPECT_THAT(me.texts("PlayerName"), ElementsAre(shown[1], shown[2], shown[3]));
    look("reconnectToGame", snapshot);
    // Seats need not follow the order of the snapshot, so only the set of names is compared. The
    // result rows further down must keep the order in which the results were sent.
    EXPECT_THAT(me.texts("_nameTxt"), testing::UnorderedElementsAreArray(shown));
    look("sendGameOver", results);
    EXPECT_EQ(me.texts("_nameTxt"), shown);
}

TEST(Table, ShowsAServersMessageAndTheResultOfAMatchThatHasEnded) {
    Match match({.game = "tictactoe", .scripted = true});
    Player& me = match.player();
    // No authStatus is sent in this test: both events have to be shown before the player is signed
    // in.
    match.waitForReceived("authPlayer");
    match.send("someThingWentWrong", Json("Back <b>soon"));
    EXPECT_EQ(me.text("message"), literal("Back <b>soon"));

    match.send("gameAlreadyCompleted", Json::parse(R"({"isWon":true,"rank":"1","playerWonAmount":{"price":12.5}})"));
    EXPECT_FALSE(me.sees("serverMessage"));
    EXPECT_EQ(me.text("WonLostStatus"), "YOU'VE WON!");
    EXPECT_EQ(me.text("WonLostAmount"), "12.5");
    EXPECT_EQ(me.text("RankText"), "YOUR RANK 1");
    // This payload has no rank, so the "YOUR RANK 1" left by the event before must disappear
    // rather than stay beside the tie.
    match.send("gameAlreadyCompleted", Json::parse(R"({"isGameTied":true})"));
    EXPECT_EQ(me.text("WonLostStatusHeading"), "Match Tied");
    EXPECT_FALSE(me.sees("RankText"));
}

// A loss that still pays shows what it paid, in rupees or in coins.
TEST(Table, ShowsTheAmountOfALossAtARankThatPays) {
    // The platform decides both which text node carries the amount and whether it reads in rupees
    // or with the coin sprite.
    for (const auto& [platform, line] : {std::pair{"zentrix", "_wonLostTxt"}, {"zentrix_ludo", "_wonLostTxtCoin"}}) {
        Match match({.game = "tictactoe", .platform = platform, .scripted = true});
        Player& me = match.player();
        match.waitForReceived("authPlayer");
        // The player's own entry comes second on purpose. It has to be found by playerID: taking
        // the first entry would show a win and 20 instead of a loss and 5.
        match.send("sendGameOver", Json::parse(R"([
            {"isWon":true,"playerID":"bot1","playerWonAmount":{"rank":"Rank 1","price":20}},
            {"isWon":false,"playerID":"player1","playerWonAmount":{"rank":"Rank 2","price":5}}])"));
        EXPECT_EQ(me.text("_headingTxt"), "YOU HAVE LOST THE GAME!");
        EXPECT_TRUE(me.sees(line)) << platform;
        // The platform is a const char*, so it is made a std::string for the comparison to go by
        // its characters and not by its address.
        EXPECT_EQ(me.text(line),
                  std::string(platform == std::string("zentrix") ? "YOU'VE LOST! ₹5" : "YOU'VE LOST! <sprite=0> 5"));
        EXPECT_FALSE(me.sees("WonAmoutObj"));
        EXPECT_TRUE(me.sees("RankObj"));
    }
}

TEST(Table, ShowsProfilesCopiesTheIdAndRemembersTheSoundSwitch) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });

    me.tap("seat1/profileButton");
    me.run(0.5f);
    me.screenshot("tictactoe-profile");
    EXPECT_EQ(me.text("gamesPlayedHeading"), "Last 5 Games");
    me.tap("playerInfo/closeButton");

    me.tap("_gameIDObj");
    // The clipboard gets the bare id, without the "ID " that the label puts before it.
    EXPECT_EQ("ID " + me.host.clipboardText, me.text("_gameID"));

    me.tap("settingsButton");
    me.run(0.5f);
    me.screenshot("tictactoe-settings");
    me.tap("_soundOnOffBg");
    // Sounds played up to here are dropped, so the empty list at the end speaks only of the
    // closing tap and the move made after the switch.
    me.forget();
    me.tap("SettingPopup/closeButton");
    playTurn(match);
    me.run(1);
    // The fallback is 1, so a switch that was never stored would read as on and fail here.
    EXPECT_EQ(me.prefs().getInt("Sound", 1), 0);
    EXPECT_TRUE(me.sounds().empty());
}

TEST(Table, TakesASnapshotWithoutProfilesAndARankOfOnePiece) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitFor("board");
    Json snapshot = match.server.call("snapshot");
    snapshot.at("playersInRoom").at(1).erase("playerProfile");
    match.server.setScripted(true);
    match.send("reconnectToGame", snapshot);
    me.tap("seat1/profileButton");
    EXPECT_EQ(me.text("playerInfo/playerName"), me.text("seat1/_nameTxt"));
    EXPECT_EQ(me.text("playerInfo/gamesPlayedHeading"), "") << "nothing is left of the profile before";
    EXPECT_EQ(me.text("playerInfo/totalGamesPlayed"), "-");
    EXPECT_FALSE(me.sees("gameStatus"));

    // Other results send the rank as two words, such as "Rank 2"; here it is the bare "7", which
    // the row must show as it is. The entry also has no isWon.
    match.send("sendGameOver", Json::parse(R"([{"playerID":"player1","playerWonAmount":{"rank":"7","price":12.5}}])"));
    EXPECT_EQ(me.text("resultRow/_rankTxt"), "7");
    EXPECT_EQ(me.text("_prizeText"), "₹12.5");
}

TEST(Table, DrawsTheWinningLineFromEdgeToEdgeOfItsCells) {
    Match match({.game = "tictactoe", .overrides = board(3, 3)});
    Player& me = match.player();
    me.waitFor("board");
    match.server.setScripted(true);
    // Row 0 is the top row. Where the line leaves its first cell and its last, as fractions of a cell from its
    // bottom left corner.
    const std::tuple<const char*, int, int, Vec2, Vec2> lines[] = {
        {"Horizontal", 3, 5, {0, 0.5f}, {1, 0.5f}},
        {"Vertical", 1, 7, {0.5f, 1}, {0.5f, 0}},
        {"DiagonalLtoR", 0, 8, {0, 1}, {1, 0}},
        {"DiagonalRToL", 2, 6, {1, 1}, {0, 0}},
    };
    // Cells are numbered row by row from the top left: 5 becomes row 1, column 2. Cell 4 is the
    // centre, which all four lines pass through.
    const auto cellJson = [](int index) { return Json::object({{"row", index / 3}, {"col", index % 3}}); };
    // World y grows upwards, so for cell 2 the fraction {1, 1} is its top right corner, where the
    // right-to-left diagonal starts.
    const auto at = [&](int index, Vec2 fraction) {
        const Rect bounds = me.nodes("cell").at(index)->worldBounds();
        return bounds.min + bounds.size() * fraction;
    };
    for (const auto& [direction, first, last, from, to] : lines) {
        SCOPED_TRACE(direction);
        match.send("sendWinningLine",
                   Json::object({{"arrayOfLine", Json::array({cellJson(first), cellJson(4), cellJson(last)})},
                                 {"direction", direction}}));
        me.run(0.2f);  // it is drawn a moment after the cells light up
        const Line& line = me.node("lineRenderer").get<Line>();
        // The line keeps its points in its own node's space, so they are taken to world space
        // before they are compared with the cells' bounds.
        const Transform toWorld = line.node().toWorld();
        ASSERT_EQ(line.points.size(), 2u);
        for (const auto& [point, expected] :
             {std::pair{toWorld(line.points[0]), at(first, from)}, std::pair{toWorld(line.points[1]), at(last, to)}}) {
            EXPECT_NEAR(point.x, expected.x, 1e-3f);
            EXPECT_NEAR(point.y, expected.y, 1e-3f);
        }
        // The length of the inverse's x axis is local units per world unit, so the division gives
        // the width in world units. At a scale of 2 that length is 0.5, and a local width of 0.09
        // would give 0.18.
        EXPECT_NEAR(line.startWidth / length(toWorld.inverse().x), 0.18f, 1e-4f);
    }
    // Confirms what the table of lines rests on: row 0 lies above row 2.
    EXPECT_GT(at(0, {0, 0}).y, at(6, {0, 0}).y);
}

TEST(Table, SizesCellsAndLineByTheNumberOfCells) {
    Match match({.game = "tictactoe", .overrides = board(3, 3)});
    Player& me = match.player();
    me.waitFor("board");
    Json snapshot = match.server.call("snapshot");
    match.server.setScripted(true);
    const auto cellWidth = [&] { return me.nodes("cell").at(0)->worldBounds().size().x; };
    // Measured before any other board arrives. Only ratios to it are checked, so the screen's
    // scale drops out: with 9 cells a side, a cell must be 85/265, about 0.32, of this width.
    const float smallest = cellWidth();
    // Cells in the grid's units, of which the smallest board's are 265; the line's ends in world units.
    const std::tuple<int, float, float, float> looks[] = {
        {9, 85, 0.04f, 0.04f}, {11, 69, 0.03f, 0.02f}, {12, 62, 0.01f, 0.01f}, {15, 49, 0.01f, 0.01f}};
    for (const auto& [side, cell, startWidth, endWidth] : looks) {
        SCOPED_TRACE(side);
        Json cells = Json::array();
        for (int i = 0; i < side * side; ++i) cells.push(Json::object({{"row", i / side}, {"col", i % side}}));
        match.send("preStart", snapshot.set("gameBoardPaths", cells));
        me.run(0.1f);
        // An exact count also shows that no cell of the board before is left behind.
        ASSERT_EQ(me.nodes("cell").size(), size_t(side * side));
        EXPECT_NEAR(cellWidth() / smallest, cell / 265, 1e-3f);

        // A single cell is enough to have the line drawn, and its widths depend on the board's
        // size alone. Only the board of 11 has ends of different widths.
        match.send("sendWinningLine", Json::parse(R"({"arrayOfLine":[{"row":0,"col":0}],"direction":"Vertical"})"));
        me.run(0.2f);
        const Line& line = me.node("lineRenderer").get<Line>();
        const float scale = length(line.node().toWorld().inverse().x);
        EXPECT_NEAR(line.startWidth / scale, startWidth, 1e-4f);
        EXPECT_NEAR(line.endWidth / scale, endWidth, 1e-4f);
    }
}

TEST(Table, ResumesTheTurnClockASecondShortAndAtMostAtFive) {
    Match match({.game = "tictactoe"});
    match.player().waitFor("board");
    Json snapshot = match.server.call("snapshot");
    match.server.setScripted(true);
    // The time left comes as text. 3.2 less a second is 2.2 and reads 2; 7 leaves 6 and 40 leaves
    // 39, and both are held to 5.
    for (const auto& [left, shown] : {std::pair{"3.2", "2"}, {"6", "0"}, {"40", "5"}, {"7", "5"}}) {
        match.send("reconnectToGame", snapshot.set("currentTurnTimerTimeStamp", left));
        EXPECT_EQ(match.player().text("TurnTimeText"), shown) << left;
    }
}

TEST(Junk, OnEachEventShowsThatEventsCode) {
    Match match({.game = "tictactoe", .serverOptions = carelessness(1)});
    Player& me = match.player();
    // A turn is played first so that the junk meets a board in play.
    playTurn(match);
    match.server.setScripted(true);
    match.expectErrors();

    const std::pair<const char*, const char*> codes[] = {
        {"authStatus", "#003"},
        {"roomJoined", "#005"},
        {"gameStart", "#006"},
        {"gameLeave", "#007"},
        {"turn", "#011"},
        {"sendRemainingSkipChancesData", "#013"},
        {"sendGameOver", "#015"},
        {"reconnectToGame", "#016"},
        {"gameAlreadyCompleted", "#017"},
        {"onCellClicked", "#027"},
        {"sendWinningLine", "#028"},
    };
    for (const auto& [event, code] : codes) {
        match.send(event, Json("this is not a record"));
        EXPECT_EQ(me.text("ErrorMsgOnSWW"), code);
        // The popup has to be closed each time, as the check after preStart below relies on none
        // being left open.
        me.tap("SomethingWentWrong/closeButton");
    }
    // Unlike the events in the table, a preStart that cannot be read is passed over without a
    // popup.
    match.send("preStart", Json("this is not a record"));
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
    match.send("chatData", Json("this is not a record"));
    me.run(0.5f);
    me.screenshot("tictactoe-error");
    EXPECT_TRUE(me.sees("SomethingWentWrong"));
}

TEST(Junk, OutOfRangeTakesTheFailurePathOrShowsWhatFits) {
    Match match({.game = "tictactoe", .overrides = board(3, 3)});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    const Json snapshot = match.server.call("snapshot");
    match.server.setScripted(true);
    const auto many = [](size_t count, const Json& item) { return Json::array(std::vector<Json>(count, item)); };
    const Json cell = snapshot.at("gameBoardPaths").at(0);
    const Json player = snapshot.at("playersInRoom").at(0);

    // Most of these go just past a limit: ten cells for a board of nine, row 3 where the last is
    // 2, 226 cells where 15 by 15 makes 225, and five players where four fit.
    const std::tuple<const char*, Json, const char*> refused[] = {
        {"onCellClicked", Json::object({{"gameBoardPaths", many(10, cell)}}), "#027"},
        {"sendWinningLine", Json::parse(R"({"arrayOfLine":[],"direction":"Vertical"})"), "#028"},
        {"sendWinningLine", Json::parse(R"({"arrayOfLine":[{"row":3,"col":-1}],"direction":"Vertical"})"), "#028"},
        {"reconnectToGame", Json(snapshot).set("gameBoardPaths", many(226, cell)), "#016"},
        {"reconnectToGame", Json(snapshot).set("playersInRoom", many(5, player)), "#016"},
        {"chatData", Json::parse(R"({"playerID":"player1","chatType":"emoji","emojieIndex":999})"), "999"},
    };
    for (const auto& [event, data, shown] : refused) {
        match.send(event, data);
        // A substring is enough, as the message for the emoji is only expected to name the index
        // 999.
        EXPECT_THAT(me.text("ErrorMsgOnSWW"), testing::HasSubstr(shown)) << event;
        me.tap("SomethingWentWrong/closeButton");
    }

    // Too many chances, an unknown player and nine results are no failures: none of them opens the
    // popup, and the result list stops at four rows.
    match.send("sendRemainingSkipChancesData", Json::parse(R"({"playerID":"player1","skipChances":"99"})"));
    match.send("sendRemainingSkipChancesData", Json::parse(R"({"playerID":"nobody","skipChances":"1"})"));
    match.send("sendGameOver", many(9, Json::object({{"playerID", "player1"}})));
    EXPECT_EQ(me.nodes("resultRow").size(), 4u);
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
}

TEST(Junk, InAnyMemberOfAnyEventNeverEscapesItsHandler) {
    Match match({.game = "tictactoe", .overrides = board(3, 3), .serverOptions = carelessness(1)});
    Player& me = match.player();
    // The skips, the chat phrase and the finished game are there to make the server send those
    // events, so that real samples of them can be collected below.
    me.waitFor("SkipsPanel");
    me.tap("chatButton");
    me.tap("phrase");
    playToTheEnd(match);
    me.waitFor("GameOverPanel");

    std::map<std::string, Json> samples;
    // Later events overwrite earlier ones, so each name keeps the last payload sent. The lookups
    // by at() below throw if the run never sent preStart or sendGameOver.
    for (const WireEvent& sent : match.server.sent()) samples[sent.event] = sent.data;
    samples["reconnectToGame"] = samples.at("preStart");
    // sendGameOver carries a list of results, while gameAlreadyCompleted takes a single one, so
    // the first entry serves as its sample.
    samples["gameAlreadyCompleted"] = samples.at("sendGameOver").at(0);
    for (const char* event :
         {"gameLeave", "playerLeftTheGame", "playersNotMatched", "matchNotExist", "gameCancel", "someThingWentWrong"}) {
        samples[event] = Json::object({{"playerID", "bot1"}});
    }
    // At most eight samples are made by hand, so the run itself must have supplied at least
    // eleven. An event added to the game needs a sample here and a new count.
    EXPECT_EQ(samples.size(), 19u) << "every event that the game listens to";
    match.server.setScripted(true);
    for (const auto& [event, sample] : samples) {
        // The junk of the event before may have left the table in any state, so each event starts
        // again from a sound board.
        match.send("reconnectToGame", samples.at("preStart"));
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
        for (const Junk& junk : mutationsOf(sample)) match.send(event, junk);
    }
    // Gives work that a handler put off, such as the line drawn a moment after its cells light up,
    // time to run before the last tap shows that the screen still answers.
    me.run(3);
    me.tap("homeButton");
}

}  // namespace mg::test
