#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

using testing::Contains;
using testing::ElementsAre;

TEST(Match, IsWonAcrossALostConnectionAndATripToTheBackground) {
    Match match({.game = "tictactoe", .encrypted = true, .serverOptions = carelessness(1)});
    Player& me = match.player();
    me.step();
    me.screenshot("tictactoe-splash");

    me.waitFor("vacancy");
    EXPECT_EQ(me.text("_gameEntryFee"), "₹10");
    me.run(1);
    me.screenshot("tictactoe-search");
    me.waitFor("PreGameStartpanel");
    me.run(1);
    me.screenshot("tictactoe-countdown");
    playTurn(match);

    // The connection goes right after the player's own move, so the opponent's answer is made
    // while the app is cut off. The two signs expected below are that answer and the player's
    // move.
    match.setOnline(false);
    me.waitFor("Reconnecting");
    me.run(3);
    me.screenshot("tictactoe-reconnecting");
    match.setOnline(true);
    me.waitUntilGone("Reconnecting");
    EXPECT_EQ(signsOnBoard(me), 2u) << "the snapshot brings the move that was missed";
    playTurn(match);

    me.pause();
    me.run(3);
    // The message has to reach the server although the app is paused by then.
    EXPECT_EQ(match.server.received("isInBackground").size(), 1u);
    me.resume();
    playToTheEnd(match);
    me.run(0.5f);
    me.screenshot("tictactoe-line");

    me.waitFor("GameOverPanel");
    me.run(2.5f);
    me.screenshot("tictactoe-won");
    EXPECT_EQ(me.text("_headingTxt"), "CONGRATULATIONS");
    EXPECT_EQ(me.text("_wonLostTxt"), "YOU'VE WON! ₹18");
    EXPECT_EQ(me.text("RankObj"), "YOUR RANK 1");
    EXPECT_THAT(me.texts("_prizeText"), ElementsAre("₹18", "₹0"));
    EXPECT_THAT(me.sounds(), Contains("win"));
    // One join for the start and one for each of the two interruptions. The single connection
    // below shows that the earlier ones were given up.
    EXPECT_EQ(match.server.received("joinGame").size(), 3u);
    EXPECT_EQ(match.server.connections(), 1);
    // 1000 less the entry of 10, plus the prize of 18.
    EXPECT_EQ(match.server.balance(), 1008);

    me.tap("homeButton");
    EXPECT_TRUE(me.hasQuit());
    // ElementsAre takes the whole list in order, so an extra or repeated call fails here as well.
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_THAT(me.analytics(), ElementsAre("Game Play", "Game On Background", "Game On Foreground", "Game Over"));
}

TEST(Match, OfFourIsPlayedForCoinsOnTheLargestBoard) {
    Match match({.game = "tictactoe",
                 .players = 4,
                 .platform = "zentrix_ludo",
                 .overrides = board(15, 5),
                 .serverOptions = carelessness(1)});
    Player& me = match.player();
    // Slots count from 0, so this one belongs to the third opponent, the last of the four seats to
    // fill.
    me.waitFor("opponentSlot[2]");
    EXPECT_EQ(me.text("_PrizePoolCoinText"), "<sprite=0> 36");
    me.waitFor("board");
    // A side of 15 gives 15 * 15 = 225 cells.
    EXPECT_EQ(me.nodes("cell").size(), 225u);
    playToTheEnd(match);
    me.run(0.5f);
    me.screenshot("tictactoe-four");

    me.waitFor("GameOverPanel");
    me.run(2.5f);
    me.screenshot("tictactoe-four-result");
    EXPECT_EQ(me.text("_wonLostTxtCoin"), "YOU'VE WON! <sprite=0> 36");
    EXPECT_THAT(me.texts("resultRow/_rankTxt"), ElementsAre("1", "2", "3", "4"));
}

TEST(Match, WellPlayedOnTheSmallestBoardIsTied) {
    Match match({.game = "tictactoe", .overrides = board(3, 3), .serverOptions = carelessness(0)});
    // Three turns first, so that the screenshot shows a board still in play.
    for (int turn = 0; turn < 3; ++turn) playTurn(match);
    match.run(0.5f);
    match.player().screenshot("tictactoe-three");
    playToTheEnd(match);
    match.run(1);
    match.player().screenshot("tictactoe-tied");
    EXPECT_EQ(match.player().text("_headingTxt"), "MATCH TIED");
    // A tie shows no rank.
    EXPECT_FALSE(match.player().sees("RankObj"));
}

TEST(Match, IsLostByMissingEveryTurn) {
    Match match({.game = "tictactoe", .serverOptions = carelessness(1)});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    // Counted from the start of the player's turn, 9.2 seconds lies within its last second. The
    // tap is ignored, no cellSign goes out, and the turn is counted as missed.
    me.run(9.2f);
    me.tapAt("cell[0]");
    me.waitFor("SkipsPanel");
    EXPECT_TRUE(match.server.received("cellSign").empty()) << "the last second takes no tap";
    EXPECT_EQ(me.text("SkipsMessage"), "If you miss 3 turns, you will be out of the game");
    me.run(0.5f);
    me.screenshot("tictactoe-skip");

    // Nothing is tapped from here on, so the remaining turns run out by themselves until the
    // player is put out.
    me.waitFor("GameOverPanel");
    me.run(1);
    me.screenshot("tictactoe-lost");
    EXPECT_EQ(me.text("_headingTxt"), "YOU HAVE LOST THE GAME!");
    EXPECT_EQ(me.nodes("LeftText").size(), 1u);
}

TEST(Match, GoesOnAfterTheAppWasKilled) {
    Match match({.game = "tictactoe", .players = 3});
    Player& me = match.player();
    playTurn(match);
    me.restart();
    me.waitUntil([&] { return isMyTurn(me); });
    // One sign from each of the three seats: the restarted app has to get its own move back from
    // the server along with the other two.
    EXPECT_EQ(signsOnBoard(me), 3u);
    playToTheEnd(match);
    me.waitFor("GameOverPanel");

    // A restart after the end must lead to the notice that the match is over, not back into play.
    me.restart();
    me.waitFor("gameAlreadyCompleted");
    me.run(1);
    me.screenshot("tictactoe-completed");
    EXPECT_TRUE(me.canTap("homeButton"));
}

TEST(Match, BetweenTwoPeopleSeatsEachAtTheBottomAndEndsWhenOneLeaves) {
    Match match({.game = "tictactoe", .humans = 2});
    Player& first = match.player(1);
    Player& second = match.player(2);
    first.tap("cell[7]");
    // The same index on both devices: the seats are turned for each viewer, but the cells are not.
    second.waitFor("cell[7]/imageSignX");
    // Each device puts its own player in seat0, so the first player is seat1 for the second.
    EXPECT_EQ(first.text("seat0/_nameTxt"), second.text("seat1/_nameTxt"));
    EXPECT_FALSE(second.canTap("cell[7]"));

    second.tap("settingsButton");
    second.tap("SettingPopup/leaveButton");
    second.run(0.5f);
    second.screenshot("tictactoe-leave");
    second.tap("confirmLeaveButton");
    EXPECT_TRUE(second.hasQuit());
    const auto exits = second.analytics("Game Exit");
    ASSERT_EQ(exits.size(), 1u);
    // Compared as text, so the order of the keys matters as well as their values.
    EXPECT_EQ(exits[0].at("data").dump(), R"({"roomID":"room1","playerID":"player2","matchId":"match-room1"})");
    // The player who stays is declared the winner without the board being finished.
    first.waitForText("_headingTxt", "CONGRATULATIONS");
}

}  // namespace mg::test
