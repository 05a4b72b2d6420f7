/*
 * Plays matches from the search to the result against a server that runs the game itself, with the
 * dice fixed where a test depends on exact cells. act() answers one request, a roll or a pick, so
 * a turn with a choice of tokens takes two steps. The tests follow the score, the prize, the
 * sounds and the host calls, and break in with lost lines, restarts, missed turns and a second
 * person.
 */
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test::snakes {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The dice alternate between the player and the opponent: the player rolls 4, 2, 4 and 5, one for
// each of the four moves.
TEST(Match, OfMovesIsWonAcrossALostConnectionAndATripToTheBackground) {
    Match match({.game = "snakesladders",
                 .overrides = contest(2, 4),
                 .encrypted = true,
                 // The player's turn may begin while the connection is down: it must outlast the reconnection.
                 .serverOptions = rolls("4,1, 2,1, 4,1, 5,2").set("turnSeconds", 20)});
    Player& me = match.player();
    me.step();
    me.screenshot("snakesladders-splash");
    me.waitFor("vacancy");
    me.run(1);
    me.screenshot("snakesladders-search");

    act(me);
    // The ladder leads from 4 to 25, and the points are the difference, 21. The first roll needs
    // no pick, as no token is out yet.
    me.waitForText("tokenReachAdditionalPoint", "+21 Points");
    EXPECT_EQ(tokensIn(me, 25), 1u) << "up the ladder from 4";
    EXPECT_EQ(me.text("seat0/_scoreTxt"), "21");
    EXPECT_EQ(me.text("_turnsValueTxt"), "3");

    // Cut before the opponent's first roll, a 1, has been shown, so that the client has to learn
    // of it from the snapshot.
    match.setOnline(false);
    me.waitFor("Reconnecting");
    EXPECT_FALSE(me.sees("board"));
    me.run(6);
    match.setOnline(true);
    me.waitUntilGone("Reconnecting");
    EXPECT_EQ(tokensIn(me, 1), 1u) << "the snapshot brings the move that was missed";

    // This step rolls the 2, and the tap below picks: 25 + 2 is 27, and the snake down to 5 costs
    // 22 points.
    act(me);
    me.waitForText("hint", "Pick a token");
    me.tap(cell(25) + "/token");
    me.waitForText("tokenReachAdditionalPoint", "-22 Points");
    EXPECT_EQ(tokensIn(me, 5), 1u) << "down the snake from 27";
    me.run(0.4f);
    me.screenshot("snakesladders-points");

    act(me);
    me.waitForText("hint", "Pick a token");
    me.tap(cell(5) + "/token");
    // The app has to leave while the token is on its way: the move is cut short, and the board
    // must still end up right.
    me.waitFor("movingTokens/token");
    me.pause();
    me.run(2);
    EXPECT_EQ(match.server.received("isInBackground").size(), 1u);
    me.resume();
    // The third join: one at the start, one after the lost line and one for the return. There are
    // just two authentications, since the return uses the connection that is still open.
    EXPECT_EQ(match.waitForReceived("joinGame", 3).data.at("joinGameReason"), Json("Background"));
    EXPECT_EQ(match.server.received("authPlayer").size(), 2u) << "the connection stays open in the background";
    // 5 + 4 is 9, from where the token climbs to 33.
    me.waitUntil([&] { return tokensIn(me, 33) == 1; });

    playToTheEnd(me);
    me.run(2.5f);
    me.screenshot("snakesladders-won");
    EXPECT_EQ(me.text("_headingTxt"), "CONGRATULATIONS");
    EXPECT_EQ(me.text("_wonLostDescTxt"), "YOU'VE WON!");
    EXPECT_EQ(me.text("_wonLostTxt"), "18");
    EXPECT_EQ(me.text("_myScore"), "29");
    EXPECT_THAT(me.sounds(), IsSupersetOf({"start", "dice", "step", "ladderUP", "snakeBite", "win"}));
    EXPECT_EQ(match.server.balance(), 1008);

    me.tap("homeButton");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_THAT(me.analytics(), ElementsAre("Game Play", "Game On Background", "Game On Foreground", "Game Over"));
}

// A six brings another roll, so the player's dice are 4, 6, 4, 5, 2, 3, 6 and 4, and the rest are
// the opponent's. The token goes 4 to 25, 31, 35 to 67, 72, 74 to 93, then 96.
TEST(Match, ClassicWithTheSoundOffIsASilentRaceThatEndsOnTheExactRoll) {
    // 4 climbs to 25, 35 to 67 and 74 to 93; the six from 96 is too much.
    Match match({.game = "snakesladders",
                 .mode = "classic",
                 .platform = "zentrix_ludo",
                 .serverOptions = rolls("4,1, 6,4,1, 5,1, 2,1, 3,2, 6,4")});
    Player& me = match.player();
    me.tap("settingsButton");
    me.tap("_soundOnOffBg");
    // Drops the sounds played before the switch, so that the check at the end covers what came
    // after it.
    me.forget();
    me.tap("SettingPopup/closeButton");
    // With a single token in play there is nothing to pick, so each step is one roll. The seventh
    // is the six that would lead to 102, and the token stays on 96.
    for (int roll = 0; roll < 7; ++roll) act(me);
    EXPECT_EQ(me.text("_winAmtTxtCoin"), "<sprite=0>18");
    EXPECT_EQ(me.sprite("GameIcon"), "jungle/MiniSL_Classic");
    EXPECT_FALSE(me.sees("_scoreTxt") || me.sees("_turnsValueTxt"));
    me.waitFor("hint");
    EXPECT_EQ(tokensIn(me, 96), 1u);
    me.screenshot("snakesladders-classic");

    // The roll after the six is a 4, exactly what is missing from 96 to 100.
    act(me);
    me.waitFor("TokenHomeEffect");
    EXPECT_FALSE(me.sees("AdditionalPointPanel"));
    me.run(0.4f);
    me.screenshot("snakesladders-home");
    me.waitForText("_headingTxt", "CONGRATULATIONS");
    EXPECT_EQ(me.sprite("AmtSymbol"), "glyphs/coin");
    EXPECT_FALSE(me.sees("_myScore") || me.sees("_myScoreObj"));
    EXPECT_EQ(me.prefs().getInt("Sound", 1), 0);
    EXPECT_TRUE(me.sounds().empty());
}

TEST(Match, OfFourGoesOnAfterTheAppWasKilled) {
    Match match({.game = "snakesladders", .players = 4, .seed = 3, .overrides = contest(4, 8)});
    Player& me = match.player();
    me.waitFor("opponentSlot[2]");
    for (int i = 0; i < 11; ++i) act(me);
    me.waitFor("hint");
    // The restart below must fall into an open pick. If the hint asks for a roll, this rolls
    // first.
    if (!me.sees("_highlight")) act(me);
    me.waitFor("_highlight");
    me.screenshot("snakesladders-four");
    const auto scores = me.texts("_scoreTxt");

    me.restart();
    // The offer has to come back with the board, and soon, or the player would lose the turn to
    // the restart.
    me.waitFor("_highlight", 1.5f);
    EXPECT_EQ(me.texts("_scoreTxt"), scores);
    playToTheEnd(me);
    me.run(2.5f);
    me.screenshot("snakesladders-four-result");
    EXPECT_EQ(me.nodes("_myScore").size(), 4u);

    // Started again after the end, the app is told that the match is over, and the way home must
    // work from there.
    me.restart();
    me.waitFor("gameAlreadyCompleted");
    EXPECT_TRUE(me.canTap("homeButton"));
}

TEST(Match, IsLostByMissingThreeTurnsWhateverTheRecordAllows) {
    // The record asks for 7 missed turns, but the client still joins with 3.
    Match match({.game = "snakesladders", .overrides = Json::object({{"auto_play_count", 7}})});
    Player& me = match.player();
    me.waitFor("hint");
    // Far enough to be in the turn's last second, when the die no longer answers though the turn
    // has not yet passed.
    me.run(9.2f);
    me.tapAt("_btnDice");
    me.waitFor("SkipsPanel");
    EXPECT_TRUE(match.server.received("rollDice").empty()) << "the last second takes no tap";
    EXPECT_EQ(match.server.received("joinGame").at(0).data.at("gameMaxAutoplayChances"), Json("3"));
    me.run(0.5f);
    me.screenshot("snakesladders-skip");
    me.waitUntilGone("SkipsPanel", 1.6f);

    me.waitForText("_headingTxt", "YOU HAVE LOST THE GAME!");
    EXPECT_EQ(me.nodes("playerLeftPfofileIcon").size(), 1u);
    me.run(1);
    me.screenshot("snakesladders-lost");
}

TEST(Match, BetweenTwoPeopleShowsEachTheOthersMovesAndEndsWhenOneLeaves) {
    Match match({.game = "snakesladders", .humans = 2, .serverOptions = rolls("3")});
    Player& first = match.player(1);
    Player& second = match.player(2);
    act(first);
    // Each client shows its own player in the first seat, so the first player's die is at "seat1"
    // on the second's screen.
    second.waitUntil([&] { return second.sprite("seat1/DiceAnimator") == "dice/3"; });
    second.waitUntil([&] { return tokensIn(second, 3) == 1; });
    // The second client reports the walk that it watched under its own ID, though the token is the
    // first player's.
    EXPECT_EQ(match.server.received("tokenReached", "player2").at(0).data.at("playerID"), Json("player2"));

    second.tap("chatButton");
    second.run(0.5f);
    second.screenshot("snakesladders-chat");
    second.tap("phrase[1]");
    first.waitForText("seat1/PredefChatText", "Well played!");
    // The chat button is dimmed after a phrase is sent.
    EXPECT_FLOAT_EQ(second.node("chatButton").alpha(), 0.23f);
    first.waitUntilGone("PreDefChatObj", 1.1f);

    second.tap("seat1/profileButton");
    EXPECT_EQ(second.text("gamesPlayedHeading"), "Last 5 Games");
    second.tap("playerInfo/closeButton");
    second.tap("leaveButton");
    second.tap("confirmLeaveButton");
    EXPECT_TRUE(second.hasQuit());
    EXPECT_THAT(second.analytics(), Contains("Game Exit"));
    // With one of two players gone, the one who stays wins.
    first.waitForText("_headingTxt", "CONGRATULATIONS");
}

}  // namespace mg::test::snakes
