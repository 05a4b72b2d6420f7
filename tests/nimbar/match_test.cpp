/*
 * Plays whole sessions as one simulated player and checks both ends: what the screen, the stored
 * stake and the host calls show, and what the server received and holds as balance. The list given
 * to flights() fixes where successive rounds crash, so a test knows in advance how far it may wait
 * before cashing out. Wallet, chosen stake and connection count carry over from round to round, so
 * the steps of a test depend on their order, and an added or dropped bet shifts the later sums.
 */
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

TEST(Session, IsPlayedAcrossALostNetworkAndATripToTheBackgroundAndEveryStakeAddsUp) {
    MatchOptions options = flights({3.2, 1.2, 6}, 10);
    options.serverOptions.set("rounds", 3);
    Match match(options);
    Player& me = match.player();
    me.screenshot("nimbar-splash");

    // A win.
    waitForBetting(me);
    EXPECT_EQ(me.text("walletAmtValue"), "<sprite=0> 1000");
    // One tap lifts the stake from 100 to 105, so the wallet falls from 1000 to 895 once the bet
    // is taken.
    me.tap("plus");
    me.run(2);
    me.screenshot("nimbar-betting");
    me.tap("BetBtn");
    EXPECT_EQ(betLabel(me), "ACCEPTED");
    EXPECT_EQ(storedStake(me), 105);
    me.waitForText("walletAmtValue", "<sprite=0> 895");
    me.waitForText("WaitingScreen/timer", "Get Ready\n2");
    me.screenshot("nimbar-ready");
    me.waitForText("BetBtn/label", "CASH OUT");
    waitForMultiplier(me, 2);
    me.screenshot("nimbar-flight");
    // The newest history entry follows the running multiplier; once the next round flies, this
    // flight has moved on to h1 as 3.20x.
    EXPECT_EQ(me.text("h0"), me.text("xValue"));
    EXPECT_EQ(me.sprite("sky"), "sky/space");
    EXPECT_FALSE(me.canTap("filterBtn"));
    EXPECT_FALSE(me.canTap("InputValue"));
    const double firstWin = cashOut(match);
    // 105 staked at 2x pays 210, and the button is hit slightly later. The tolerance admits 209 to
    // 215, a multiplier of up to about 2.05.
    EXPECT_NEAR(firstWin, 212, 3);
    EXPECT_EQ(me.text("cashOutToast/value"), "₹" + formatNumber(firstWin));
    EXPECT_FALSE(me.canTap("BetBtn"));
    me.tap("myBet");
    me.run(0.3f);
    me.screenshot("nimbar-cashed");
    EXPECT_THAT(me.texts("MyBetListContent/value"), ElementsAre("105", formatNumber(firstWin)));
    EXPECT_EQ(match.server.received("sendmybets").size(), 1u);
    me.tap("allBet");
    me.waitForText("ToastSec", "CRASHED!");
    const double crashedAt = me.now();
    me.run(0.25f);
    me.screenshot("nimbar-crash");
    EXPECT_TRUE(me.sees("Blast"));
    me.waitUntilGone("Rocket", 1);

    // A loss, on a fresh connection.
    const WireEvent join = match.waitForReceived("joinGame", 2);
    // The next round is joined on a second connection, 1.4 to 1.8 seconds after the crash text
    // appeared.
    EXPECT_NEAR(me.now() - crashedAt, 1.6, 0.2);
    EXPECT_EQ(join.data.at("nextRound"), Json(true));
    EXPECT_EQ(join.connection, 2);
    bet(me);
    EXPECT_EQ(me.text("h1"), "3.20x");
    me.waitFor("Blast");
    // A lost stake must also be cleared from storage, or a restart could take it for one still
    // riding.
    EXPECT_EQ(storedStake(me), 0);

    // A win in spite of everything.
    waitForBetting(me);
    me.tap("amt1");
    me.tap("BetBtn");
    // The bet is placed before the app goes to the background, so the accepted stake has to
    // survive the closed connection.
    me.pause();
    me.run(2);
    EXPECT_EQ(match.server.connections(), 0);
    me.resume();
    me.run(0.5f);
    me.screenshot("nimbar-reconnecting");
    me.waitUntilGone("ReconnectingDialog");
    EXPECT_EQ(betLabel(me), "ACCEPTED");
    waitForMultiplier(me, 1.1f);
    match.setOnline(false);
    me.waitFor("NoNetDialog", 1.2f);
    // The flight goes on while the player is offline. Its crash at 6 leaves room to reconnect and
    // still cash out at 3.
    me.run(4);
    me.screenshot("nimbar-offline");
    match.setOnline(true);
    me.waitUntil([&] { return !me.sees("NoNetDialog") && !me.sees("ReconnectingDialog"); });
    waitForMultiplier(me, 3);
    // The two interruptions together leave a single reconnection message and one open connection.
    EXPECT_EQ(match.server.received("reconnection").size(), 1u);
    EXPECT_EQ(match.server.connections(), 1);
    const double secondWin = cashOut(match);
    EXPECT_GE(secondWin, 670 * 3);

    me.waitForQuit();
    EXPECT_EQ(me.text("Toast"), "This session is over.");
    // With wins of 212 and 2010, for example, this gives 1000 - 105 + 212 - 105 - 670 + 2010 =
    // 2342.
    EXPECT_NEAR(match.server.balance(), 1000 - 105 + firstWin - 105 - 670 + secondWin, 0.001);
    EXPECT_EQ(me.text("walletAmtValue"), "<sprite=0> " + formatNumber(match.server.balance()));
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    // The match is exact and in order: the second round has no cash-out, and only the pause counts
    // as background, not the lost network.
    EXPECT_THAT(me.analytics(),
                ElementsAre("Place Bet", "Game Play", "Cash Out Requested", "Cashed Out Successfully", "Place Bet",
                            "Game Play", "Place Bet", "Game On Background", "Game On Foreground", "Game Play",
                            "Cash Out Requested", "Cashed Out Successfully"));
    EXPECT_THAT(me.sounds(), IsSupersetOf({"engine", "blast", "coins"}));
}

TEST(Session, ForCoinsIsPlayedUntilTheWalletNeedsFilling) {
    MatchOptions options = flights({1.3});
    options.platform = "quorvel";
    Match match(options);
    Player& me = match.player();
    waitForBetting(me);
    EXPECT_THAT(me.texts("chips/label"),
                ElementsAre("<sprite=0>100", "<sprite=0>670", "<sprite=0>1240", "<sprite=0>2000"));
    me.tap("amt1");
    EXPECT_EQ(me.text("InputValue/text"), "670");
    me.tap("BetBtn");
    me.waitForText("walletAmtValueCoin", "<sprite=0> 330");
    EXPECT_FALSE(me.sees("walletAmtValue"));
    // This is just short of the crash at 1.3. The stake is never cashed out, so 330 coins remain.
    waitForMultiplier(me, 1.25f);
    me.screenshot("nimbar-coins");
    EXPECT_EQ(me.text("List/cashout"), "₹670") << "the live list knows only rupees";

    // The stake is still 670, more than the 330 left. The dialog opens instead, and the server's
    // count of placeBet stays at one.
    bet(me);
    me.run(0.5f);
    me.screenshot("nimbar-add-cash");
    me.tap("AddCoins");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_EQ(me.hostCalls().back(), "halvoAddCoin");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

// Restarts the app at three points: with a bet waiting, with it in flight, and after the cash-out
// while the rocket still flies. The first two must bring the stake back, the last must not.
TEST(Session, FindsItsStakeAgainAfterTheAppWasKilledAndWarnsBeforeLeavingIt) {
    Match match(flights({5}, 8));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("question");
    EXPECT_THAT(me.host.openedUrls, ElementsAre(match.server.url() + "rocket-skill.html"));
    me.tap("ShowExitDialog");
    EXPECT_EQ(me.text("leaveHameHeadingTxt"), "Are you sure you want to exit this game ?");
    me.tap("ContinuePlay");
    bet(me);

    me.restart();
    me.waitFor("RoundWaitingScreen");
    EXPECT_EQ(betLabel(me), "ACCEPTED");
    waitForMultiplier(me, 1.2f);
    me.restart();
    waitForMultiplier(me, 1.4f);
    EXPECT_TRUE(me.sees("Rocket"));
    // A stake of 100 at 1.4x is worth 140; matching only the leading 14 leaves room up to just
    // under 150.
    EXPECT_THAT(betLabel(me), StartsWith("CASH OUT\n14"));

    me.tap("ShowExitDialog");
    me.run(0.5f);
    me.screenshot("nimbar-exit");
    // The same exit button asked a plain question before the bet; with a stake riding it warns of
    // the loss.
    EXPECT_EQ(me.text("leaveHameHeadingTxt"), "You’II lose, if you exit");
    me.tap("ContinuePlay");
    EXPECT_GT(cashOut(match), 140);

    me.restart();
    me.waitFor("Rocket");
    EXPECT_EQ(betLabel(me), "Wait for next \n round!");
    EXPECT_EQ(storedStake(me), 0);
    me.tap("ShowExitDialog");
    me.tap("Exit");
    EXPECT_THAT(me.analytics(), Contains("Game Exit"));
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

}  // namespace mg::test
