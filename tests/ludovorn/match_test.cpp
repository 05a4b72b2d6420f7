/*
 * Plays one session of three games on fixed dice and checks the balance after each against the
 * stakes and payouts so far. The games depend on one another: the wallet, the counts of received
 * events and the host calls run on through the session, so a changed stake or die in one game
 * shifts the figures expected later. The wallet starts at 1000 and passes through 1074 and 974
 * before it ends at 8081.10.
 */
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Three games: a cash-out, a stake lost to a bomb across a lost network, and the finish across a trip to the
// background.
TEST(Session, IsPlayedGameAfterGameAndEveryRupeeAddsUp) {
    Match match(ludovorn(Json::object({{"playSeconds", 40},
                                       {"crowd", 3},
                                       {"dice", dice({{1, 2, 1, 2, 1}, {2, 2, 3}, {6, 6, 6, 6, 6, 6, 6, 6, 6, 2}})}})));
    Player& me = match.player();
    me.run(0.5f);
    me.screenshot("ludovorn-splash");

    // A swipe to the left chooses the next stake, and a tap on Play bets it.
    waitForBetting(me);
    // Five stakes in even steps of 120, from 10 to 490; the middle one, 250, is chosen at first.
    EXPECT_THAT(me.texts("BetAmt_Slide/amount"), ElementsAre("₹10", "₹130", "₹250", "₹370", "₹490"));
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹250");
    swipeStakes(me, -300);
    me.run(0.4f);
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹370");
    me.screenshot("ludovorn-betting");
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    EXPECT_EQ(me.text("WalletText"), "630");
    EXPECT_EQ(match.server.received("placeBet").back().data.at("betAmount"), Json(370));
    me.run(0.4f);
    me.screenshot("ludovorn-accepted");

    waitForMultiplier(me, "1.20x");
    me.run(0.4f);
    me.screenshot("ludovorn-riding");
    // 370 × 1.20 = 444, which takes the wallet from 630 to 1074 below.
    EXPECT_EQ(me.text("CashoutButton"), "Cashout ₹444.00");
    me.tap("CashoutButton");
    me.waitForText("CashOutpanelWinAmount_text", "<size=36>You won</size><br><color=#16B817><b>₹444.00</b></color>");
    EXPECT_EQ(me.text("CashOutpanelMultipler_text"),
              "<size=36>Cash out@</size><br><color=#16B817><b>1.20x</b></color>");
    EXPECT_EQ(me.text("WalletText"), "1074");
    me.run(0.4f);
    me.screenshot("ludovorn-cashed");
    EXPECT_DOUBLE_EQ(match.server.balance(), 1000 - 370 + 444);
    EXPECT_FALSE(me.sees("WinEffect"));

    // The next game, joined two seconds after the bomb, with a typed stake.
    me.waitUntil([&] { return me.sees("explonObject"); }, kPatience, "the blast");
    // Read before the screenshot, so that the 0.3 seconds run below count towards the two-second
    // wait.
    const double blastAt = me.now();
    me.run(0.3f);
    me.screenshot("ludovorn-blast");
    EXPECT_THAT(me.sounds(), IsSupersetOf({"roleDice", "TokenMove", "explosen"}));
    const WireEvent rejoin = match.waitForReceived("joinGame", 2);
    EXPECT_NEAR(me.now() - blastAt, 2, 0.2);
    EXPECT_EQ(rejoin.data.at("gameID"), Json(""));
    waitForBetting(me);
    me.type("SelectedText", "100");
    EXPECT_EQ(me.text("SelectedText"), "₹100");
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹100");
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");

    match.setOnline(false);
    me.waitFor("internetPanel", 1);
    me.run(3);
    me.screenshot("ludovorn-offline");
    match.setOnline(true);
    me.waitUntilGone("internetPanel");
    // Cash out offered again after the outage shows that the stake outlived the lost connection;
    // ContinueButton then lets it ride on into the bomb.
    waitForCashOut(me);
    me.tap("ContinueButton");
    me.waitFor("AswoneCotinuePanel");
    me.run(0.4f);
    me.screenshot("ludovorn-riding-on");
    me.waitFor("explonObject");
    EXPECT_DOUBLE_EQ(match.server.balance(), 1074 - 100);

    // The last game rides to the finish, after the app came back from the background.
    waitForBetting(me);
    me.tap("BetAmt_Slide[1]");
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹130");
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    // Counted before the pause, so that the wait below can only be met by a join that comes after
    // this point.
    const size_t joins = match.server.received("joinGame").size();
    me.pause();
    me.run(3);
    EXPECT_EQ(match.server.connections(), 1) << "the background leaves the connection open";
    me.resume();
    match.waitForReceived("joinGame", joins + 1);
    me.waitFor("AcceptedGameProgressPanel");
    waitForMultiplier(me, "55.67x");
    // Nine sixes and a two: 9 × 6 + 2 = 56.
    EXPECT_EQ(spotOfToken(match), 56);
    me.tap("CashoutButton");
    me.waitFor("WinEffect");
    me.run(0.5f);
    me.screenshot("ludovorn-jackpot");
    EXPECT_EQ(me.text("CashOutpanelWinAmount_text"),
              "<size=36>You won</size><br><color=#16B817><b>₹7237.10</b></color>");
    me.waitUntilGone("WinEffect", 2.1f);
    // The payout is 130 × 55.67 = 7237.10, which has no exact binary form, hence the tolerance.
    EXPECT_NEAR(match.server.balance(), 1074 - 100 - 130 + 7237.1, 0.001);
    EXPECT_THAT(me.sounds(), IsSupersetOf({"win", "BtnClick"}));

    me.tap("LeaveBtn");
    me.run(0.4f);
    me.screenshot("ludovorn-leave");
    me.tap("ContinueBtn");
    me.tap("LeaveBtn");
    me.tap("ExitBtn");
    EXPECT_TRUE(me.hasQuit());
    // The first LeaveBtn was answered with ContinueBtn, and has to leave no trace among the host
    // calls.
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_EQ(match.server.received("placeBet").size(), 3u);
    // Two for three bets, as the second stake was lost to the bomb.
    EXPECT_EQ(match.server.received("cashOut").size(), 2u);
}

}  // namespace mg::test
