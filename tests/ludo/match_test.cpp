// Whole games against the stand-in's rules.
#include "moves.h"

namespace mg::test {

// Takes one game through its interruptions in turn: a line lost between a roll and its move, the
// background in the middle of a token's walk, and a return after the end. The places and the dice
// are set so that each step has a known outcome.
TEST(Match, ClassicIsWonAcrossALostConnectionAndATripToTheBackground) {
    Match match({.game = "ludo",
                 .players = 2,
                 .mode = "classic",
                 .overrides = json(R"({"noOfTokensPerPlayer": "2"})"),
                 .encrypted = true,
                 .serverOptions = json(
                     R"({"base": 14, "places": {"player1": [-1, 49], "bot1": [30, -1]}, "dice": [6, 4, 6, 1, 2]})")});
    Player& me = match.player();
    me.step();
    me.screenshot("ludo-splash");
    me.waitFor("SearchPanel");
    EXPECT_EQ(me.text("GameFeesText"), "10");
    EXPECT_EQ(me.nodes("OpponentObject").size(), 1u);

    me.tap("diceButton");
    me.waitFor("Heiglight");
    EXPECT_EQ(me.sprite("Second_DiceNumber"), "dice/6");
    // A 6 can move both tokens: the one at -1 comes out, and the one at 49 can go on to 55.
    EXPECT_EQ(me.nodes("Heiglight").size(), 2u);
    me.tap(token(me, "player1-0").node());
    me.waitFor("yourTurn");
    // Coming out puts the token on the base cell, 14, and the 6 gives the player another turn.
    EXPECT_EQ(cellOf(me, "player1-0"), 14);

    me.tap("diceButton");
    me.waitFor("Heiglight");
    // The line goes after the roll of 4 and before its move, so the offer has to be withdrawn
    // while nothing can be sent.
    match.setOnline(false);
    me.waitFor("Reconnectionplanel");
    EXPECT_FALSE(me.sees("Heiglight"));
    me.run(1);
    me.screenshot("ludo-reconnecting");
    match.setOnline(true);
    me.waitUntilGone("Reconnectionplanel");
    me.waitFor("Heiglight", 1);
    // The dice still shows the 4 rolled before the loss: the turn is taken up where it stopped,
    // not rolled again.
    EXPECT_EQ(me.sprite("Second_DiceNumber"), "dice/4");
    me.tap(token(me, "player1-0").node());
    // The token goes from 14 to 14 + 4 = 18 and captures bot1's token there, which walks back off
    // the board. cellOf gives 0 for a token on no cell.
    me.waitUntil([&] { return token(me, "bot1-0").isMoving(); }, 3, "the capture");
    me.waitFor("yourTurn");
    EXPECT_EQ(cellOf(me, "bot1-0"), 0);
    EXPECT_TRUE(showsTheServersBoard(match));

    playUntil(me, [&] { return token(me, "player1-0").isMoving() || token(me, "player1-1").isMoving(); });
    // The app is paused while a token is walking, so the walk is cut short and the board has to be
    // put right from the server's state on return.
    me.pause();
    me.run(4);
    EXPECT_EQ(match.server.connections(), 0);
    me.resume();
    me.waitUntilGone("Reconnectionplanel");
    me.waitFor("yourTurn");
    EXPECT_TRUE(showsTheServersBoard(match));

    playToTheEnd(me);
    me.run(1);
    me.screenshot("ludo-won");
    EXPECT_EQ(me.text("heading_txt"), "Congratulations");
    EXPECT_EQ(me.text("Won1Text"), "18");
    EXPECT_EQ(me.text("RankText"), "YOUR RANK 1");
    EXPECT_THAT(me.texts("PrizeAmount"), ElementsAre("18", "0"));
    EXPECT_THAT(me.sounds(), testing::IsSupersetOf({"start", "dice", "step", "capture", "home", "win"}));
    // One join at the start, one after the lost line and one after the background. This has to be
    // counted before the next pause and resume.
    EXPECT_EQ(match.server.received("joinGame").size(), 3u);
    EXPECT_THAT(match.server.received("halvoLogs"), IsEmpty());
    // The player starts with 1000, pays the fee of 10 and wins 18: 1000 - 10 + 18 = 1008.
    EXPECT_EQ(match.server.balance(), 1008);

    // Coming back to a game that is over shows its result on the panel for finished games, not the
    // board.
    me.pause();
    me.resume();
    me.waitFor("GameAlreadyComplete");
    EXPECT_EQ(me.text("subHeading1text"), "18");
    me.run(0.5f);
    me.screenshot("ludo-already-ended");
    me.tap("GameAllreadyBackBtn");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_THAT(me.analytics(), ElementsAre("Game Play", "Game On Foreground", "Game On Background",
                                            "Game On Foreground", "Game Over", "Game On Background"));
}

TEST(Match, ClassicOfFourGoesOnAfterTheFirstPlayerIsRanked) {
    // bot1 has three tokens home at 56 and one at 55, so a roll of 1 finishes it first, while the
    // other three have a game left to play.
    Match match(
        {.game = "ludo",
         .serverOptions = json(R"({"base": 27, "dice": [6, 3, 1, 2, 2, 5], "places": {"player1": [-1, 8, 20, 53],
        "bot1": [56, 56, 56, 55], "bot2": [-1, -1, 3, 30], "bot3": [-1, 21, 21, 40]}})")});
    Player& me = match.player();
    me.waitFor("profileobject");
    me.run(1.5f);
    me.screenshot("ludo-search");
    me.tap("diceButton");
    me.waitFor("Heiglight");
    me.run(1);
    me.screenshot("ludo-classic");
    // This is the last time the test plays for the player. From here on nobody taps the dice, and
    // the player's turns run out.
    playUntil(me, [&] { return me.sees("seat1/Rankpanel"); });
    EXPECT_EQ(me.sprite("seat1/Rankimage"), "pictures/medal1");

    me.tap("seat2/profileButton");
    me.run(0.5f);
    EXPECT_EQ(me.text("lastgameText"), "Last 5 Games");
    me.screenshot("ludo-profile");
    me.tap("closeBtn");

    // Three missed turns are played for the player, and the fourth puts them out.
    me.waitFor("Chance_Notifiction_Panel");
    me.run(0.4f);
    me.screenshot("ludo-missed-turn");
    EXPECT_FALSE(me.sees("RoomID_panel"));
    // The wait is long because the turns have to run out one after another before the player is
    // put out.
    me.waitFor("WinPanel", 200);
    me.run(1);
    me.screenshot("ludo-lost");
    EXPECT_EQ(me.text("heading_txt"), "You have lost the game!");
    EXPECT_EQ(me.text("RankText"), "YOUR RANK 4");
    EXPECT_EQ(me.nodes("PlayerLeft_text").size(), 1u);
}

TEST(Match, OfMovesIsPlayedByThreeForCoins) {
    // No dice are given, so the scores are not known beforehand. The test compares the result
    // screen with what the server sent instead.
    Match match({.game = "ludo",
                 .players = 3,
                 .mode = "moves",
                 .platform = "quorvel",
                 .overrides = json(R"({"noOfMovesEachPlayerInitiallyHave": "7"})"),
                 .serverOptions = json(R"({"base": 14})"),
                 .prepare = [](Engine& engine) { engine.prefs().setInt("ThemeNumber", 2); }});
    Player& me = match.player();
    me.waitFor("yourTurn");
    EXPECT_EQ(me.text("Move_text"), "07");
    EXPECT_EQ(me.sprite("GameIcon"), "ludo/quorvel_moves");
    // Stops after four of the seven moves, 7 - 4 = 3, at a moment when the points panel is up for
    // the picture.
    playUntil(me, [&] { return me.text("Move_text") == "03" && me.sees("PlayerPointPanel"); });
    me.run(0.3f);
    me.screenshot("ludo-moves");
    playToTheEnd(me);
    me.run(1);
    me.screenshot("ludo-moves-result");

    std::vector<std::string> scores;
    // The rows must show the scores in the order of the server's winData.
    const Json result = match.server.sent("gameOver").back().data;
    for (const Json& line : result["winData"]) scores.push_back(line["score"].asText());
    EXPECT_EQ(me.texts("Score_txt"), scores);
    EXPECT_EQ(me.sprite("WalletIcon"), "glyphs/coin");
    EXPECT_TRUE(showsTheServersBoard(match));
}

TEST(Match, AgainstTheClockIsPlayedByTwoPeople) {
    Match match({.game = "ludo",
                 .players = 2,
                 .humans = 2,
                 .mode = "timer",
                 .overrides = json(R"({"timerModeTimerDuration": "25", "isGroupContest": true})")});
    Player &me = match.player(1), &other = match.player(2);
    me.waitFor("yourTurn");
    // The game's 25 seconds are already running when the turn is offered, so the clock may read 24
    // or 23.
    EXPECT_THAT(me.text("Timer_text"), testing::MatchesRegex("00:2[34]"));

    me.tap("chatButton");
    me.type("ChatInput", "<b>gg</b>");
    other.waitFor("Notifaction");
    other.tap("chatButton");
    // Markup typed by a player must appear as the characters typed, and not style the text.
    EXPECT_EQ(other.text("backGround/text"), literal("<b>gg</b>"));
    other.tap("Emojibtn");
    other.tap("emoji[3]");
    // Players see themselves at seat0, and in a game of two the opponent sits at seat2, so the
    // same emoji shows at a different seat on each screen.
    EXPECT_EQ(other.sprite("seat0/EmojiObject"), "emoji/3");
    me.waitFor("seat2/EmojiObject");

    while (!me.sees("Timertoast") && me.now() < 60) act(me), act(other);
    me.screenshot("ludo-timer");
    while (!me.sees("WinPanel") && me.now() < 90) act(me), act(other);
    other.waitFor("WinPanel");
    EXPECT_THAT(me.sounds(), Contains("timer_warning"));
    EXPECT_EQ(me.texts("Score_txt"), other.texts("Score_txt"));
    EXPECT_TRUE(showsTheServersBoard(match, 1) && showsTheServersBoard(match, 2));
    // A group contest sends its moves under the room's own id, where an ordinary one uses the
    // contest's, such as contest-room1.
    EXPECT_EQ(match.server.received("moveToken").back().data["roomID"], "room1");
}

TEST(Match, QuickRoundOfATournamentLeadsToTheNextRound) {
    // The 2 takes the token from 54 to 56, which is home.
    Match match({.game = "ludo",
                 .players = 2,
                 .mode = "quick",
                 .overrides = json(R"({"isTournament": true})"),
                 .serverOptions = json(R"({"places": {"player1": [54]}, "dice": [2]})"),
                 .prepare = [](Engine& engine) { engine.prefs().setInt("ThemeNumber", 1); }});
    Player& me = match.player();
    me.waitFor("yourTurn");
    EXPECT_EQ(me.text("TournmantText"), "Round 1");
    me.screenshot("ludo-quick");
    playToTheEnd(me);
    EXPECT_EQ(me.text("WonText"), "YOU’VE WON! Round 1");
    EXPECT_EQ(me.text("NextbtnText"), "Redirecting to Round 2 (10secs)");
    me.run(3.5f);
    me.screenshot("ludo-next-round");
    // Three whole seconds of the 3.5 have been counted off: 10 - 3 = 7.
    EXPECT_EQ(me.text("NextbtnText"), "Redirecting to Round 2 (7secs)");
    // Nothing is tapped: the countdown itself takes the player on when it runs out, about 6.5
    // seconds from here.
    me.waitForQuit(7);
    // Going on to the next round hands the host its data in place of the halvoBack of an ordinary
    // exit.
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "setDataFromHalvo"));
    EXPECT_EQ(me.host.calls.back().arguments.at(0), R"({"tournament_id":"tournament1","round_count":2})");
}

// A snapshot may come at any moment with no drop before it: while a dice rolls, while a token walks, between a roll
// and its offer.
TEST(Match, GoesOnThroughSnapshotsAtAnyMoment) {
    Match match({.game = "ludo",
                 .players = 2,
                 .mode = "quick",
                 .overrides = json(R"({"noOfTokensPerPlayer": "2"})"),
                 .serverOptions = json(R"({"choices": {"ludo.snapshotUnasked": 0.3}})")});
    Player& me = match.player();
    playToTheEnd(me);
    EXPECT_TRUE(showsTheServersBoard(match));
    // A snapshot that took away the dice or the offered tokens for good would let the turn run
    // out, and it would be counted here.
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    EXPECT_THAT(match.server.received("halvoLogs"), IsEmpty());
}

TEST(Match, IsLeftThroughTheSettings) {
    Match match({.game = "ludo", .players = 2});
    Player& me = match.player();
    me.waitFor("yourTurn");
    me.tap("settingsButton");
    me.tap("SettingLeaveBtn");
    me.tap("ExitNoBtn");
    // Answering no closes only the question. The settings stay open behind it, so their leave
    // button can be tapped again at once.
    me.tap("SettingLeaveBtn");
    me.run(0.5f);
    me.screenshot("ludo-exit");
    me.tap("ExitYesBtn");
    // The server must hear of the leave, with the room it concerns, as well as the host.
    EXPECT_EQ(match.waitForReceived("leaveGame").data["roomID"], "contest-room1");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_THAT(me.analytics(), ElementsAre("Game Play", "Game Exit"));
}

}  // namespace mg::test
