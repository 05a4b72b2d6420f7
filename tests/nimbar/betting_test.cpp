#include <gmock/gmock.h>

#include "games/nimbar/amounts.h"
#include "games/nimbar/second_slot.h"
#include "games/nimbar/wallet_api.h"
#include "moves.h"
#include "platform/ui/input_field.h"

namespace mg::test {
namespace {

// A round held in its betting window with no rules answering, and its second slot, to be driven by hand.
MatchOptions heldRound() {
    MatchOptions options = flights({2}, 30);
    options.beforeGame = [](StandIn& server) { server.swallow("nextRoundTime"); };
    return options;
}

nimbar::SecondSlot& secondSlotOfAHeldRound(Match& match, Player& me) {
    me.waitForText("walletAmtValue", "<sprite=0> 1000");
    match.server.call("freeze");
    match.server.setScripted(true);
    return me.scene().find("SecondBetB2").get<nimbar::SecondSlot>();
}

// The stake of 100 rides: placed in the window, with its CASH OUT in the flight. Leaving warns that it is lost; it is
// cashed out at the multiplier given, for no less, and the wallet shown is then the server's.
void expectTheStakeToRide(Match& match, bool inFlight, float cashAt) {
    Player& me = match.player();
    EXPECT_EQ(storedStake(me), 100);
    if (inFlight) {
        EXPECT_TRUE(betLabel(me).starts_with("CASH OUT")) << betLabel(me);
    } else {
        EXPECT_EQ(betLabel(me), "ACCEPTED");
        EXPECT_FALSE(me.canTap("BetBtn"));
    }
    me.tap("ShowExitDialog");
    EXPECT_EQ(me.text("leaveHameHeadingTxt"), "You’II lose, if you exit");
    me.tap("ContinuePlay");
    waitForMultiplier(me, cashAt);
    EXPECT_GE(cashOut(match), 100 * cashAt - 0.001);
    expectServersWallet(match);
}

}  // namespace

TEST(Amounts, ACashOutIsRoundedInSinglePrecisionWithHalvesToEven) {
    const std::pair<float, const char*> cases[] = {
        {12.345f, "12.34"}, {12.355f, "12.36"}, {1.005f, "1"}, {1340, "1340"}, {123456.78f, "123456.8"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(nimbar::cashoutText(amount), text);
}

TEST(Stake, StaysWithinTheLimits) {
    Match match(flights({2}, 30));
    Player& me = match.player();
    waitForBetting(me);
    struct Case {
        const char *typed, *button, *stake, *toast;
    };
    for (const auto& [typed, button, stake, toast] :
         {Case{"1998", "plus", "2000", "Maximum limit : 2000"}, Case{"102", "minus", "100", "Minimum limit : 100"},
          Case{"999999999", nullptr, "2000", "Maximum limit : 2000"},
          Case{"", nullptr, "100", "Minimum limit : 100"}}) {
        me.type("InputValue", typed);
        if (button) me.tap(button);
        EXPECT_EQ(me.text("InputValue/text"), stake) << typed;
        EXPECT_EQ(me.text("Toast"), toast) << typed;
    }
    me.run(0.3f);
    me.screenshot("nimbar-toast");

    me.tap("InputValue");
    me.engine().typeText("00");
    me.tap("BetBtn");
    EXPECT_EQ(me.text("InputValue/text"), "2000");
    EXPECT_EQ(betLabel(me), "PLAY") << "a corrected stake is shown before it can be bet";
    EXPECT_FALSE(me.sees("AddCoinsDialog"));
    me.waitForText("Toast", "", 2.2f);
}

TEST(Bet, IsNotSentBeforeTheWindowOrOnASlowLine) {
    MatchOptions options = flights({2}, 30);
    options.beforeGame = [](StandIn& server) { server.hold("nextRoundTime"); };
    Match match(options);
    Player& me = match.player();
    me.tap("BetBtn");
    EXPECT_EQ(me.text("Toast"), "Wait for next round.");
    match.server.release();

    match.server.delay(0.3, "pong");
    me.run(2.5f);
    me.tap("BetBtn");
    EXPECT_EQ(me.text("Toast"), "Internet is too slow..");
    EXPECT_TRUE(match.server.received("placeBet").empty());
}

TEST(Bet, ThatIsRefusedOrCancelledReturnsTheSlotToPlay) {
    Match match(flights({2}, 10));
    Player& me = match.player();
    waitForBetting(me);
    const auto expectIdle = [&] {
        me.waitForText("BetBtn/label", "PLAY", 1);
        EXPECT_EQ(storedStake(me), 0);
        EXPECT_TRUE(me.canTap("BetBtn"));
        EXPECT_TRUE(me.canTap("plus"));
    };
    match.server.setBalance(50);
    me.tap("BetBtn");
    expectIdle();
    EXPECT_EQ(me.text("Toast"), "Insufficient balance.");

    match.server.setBalance(500);
    me.tap("BetBtn");
    EXPECT_FALSE(me.canTap("plus"));
    me.scene().root().get<nimbar::Emitter>().CancelBet1();
    expectIdle();
    EXPECT_EQ(match.server.balance(), 500);

    waitForMultiplier(me, 1.2f);
    me.tap("ShowExitDialog");
    EXPECT_EQ(me.text("leaveHameHeadingTxt"), "Are you sure you want to exit this game ?");
    me.tap("ContinuePlay");
    me.tapAt("BetBtn");
    EXPECT_TRUE(match.server.received("CashOutAmount").empty());
}

// The server need not tell the wallet before the first bet; it says whether the wallet covers the stake.
TEST(Bet, GoesBeforeTheWalletIsKnownAndTheServerDecidesIt) {
    for (const double balance : {1000.0, 50.0}) {
        SCOPED_TRACE(balance);
        Match match(withChoices(flights({2}, 10), Json::object({{"nimbar.noWalletBeforeBet", true}})));
        Player& me = match.player();
        match.server.setBalance(balance);
        waitForBetting(me);
        me.screenshot("nimbar-wallet-not-told");
        me.tap("BetBtn");
        EXPECT_EQ(match.waitForReceived("placeBet").data.at("betAmount1"), Json(100));
        if (balance >= 100) {
            me.waitForText("walletAmtValue", "<sprite=0> 900");
            EXPECT_EQ(betLabel(me), "ACCEPTED");
        } else {
            me.waitForText("Toast", "Insufficient balance.");
            EXPECT_EQ(betLabel(me), "PLAY");
            EXPECT_EQ(storedStake(me), 0);
        }
    }
}

// A refusal names no bet. One that comes before any bet, or is said again on the connection that came back, answers no
// bet of that connection: it is shown, and the stake that rides stays riding. One that answers a bet frees the slot.
TEST(Bet, RefusalThatAnswersNoBetOfThisConnectionLeavesTheStakeRiding) {
    Match match(withChoices(flights({5}, 6), Json::object({{"nimbar.refusalAgain", true}})));
    Player& me = match.player();
    EXPECT_EQ(match.waitForSent("errorBetPlace").data, Json("Bets are closed for this round."));
    match.server.setBalance(50);
    bet(me);
    me.waitForText("Toast", "Insufficient balance.");
    EXPECT_EQ(betLabel(me), "PLAY");
    match.server.setBalance(1000);
    me.tap("BetBtn");
    waitForMultiplier(me, 1.1f);

    match.server.dropConnections();
    EXPECT_EQ(match.waitForSent("errorBetPlace", 3).data, Json("Insufficient balance."));
    me.waitForText("Toast", "Insufficient balance.");
    EXPECT_EQ(match.server.received("placeBet").size(), 2u);
    waitForMultiplier(me, 1.4f);
    me.screenshot("nimbar-refusal-said-again");
    EXPECT_EQ(storedStake(me), 100);
    EXPECT_TRUE(betLabel(me).starts_with("CASH OUT")) << betLabel(me);
    me.tap("ShowExitDialog");
    EXPECT_EQ(me.text("leaveHameHeadingTxt"), "You’II lose, if you exit") << "the stake still rides";
    me.tap("ContinuePlay");
    EXPECT_GE(cashOut(match), 140);
    expectServersWallet(match);
}

// A join answered on the connection that placed the bet, whose room holds the stake, has settled that bet: a refusal
// said after it answers no bet. The stake stays placed, nothing offers to place it again, and leaving still warns.
TEST(Bet, RefusalAfterAJoinThatHoldsTheStakeLeavesItPlaced) {
    Match match(flights({5}, 6));
    Player& me = match.player();
    bet(me);
    me.waitForText("walletAmtValue", "<sprite=0> 900");
    const std::string gameID = match.server.call("state").at("gameID").asText();
    match.server.emit("roomJoined", Json::object({{"gameStatus", "waiting"},
                                                  {"gameID", gameID},
                                                  {"roomStatus", "created"},
                                                  {"isJoined", true},
                                                  {"betAmount", 100},
                                                  {"isCashOut", false}}));
    match.send("errorBetPlace", Json("Bets are closed for this round."));
    me.waitForText("Toast", "Bets are closed for this round.");
    me.screenshot("nimbar-refusal-after-a-join-that-holds-the-stake");
    expectTheStakeToRide(match, false, 1.3f);
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

// A bet that the wallet shows debited was taken, so a refusal that comes after it answers no bet of this connection,
// in the window or in the flight. A bet that nothing has answered may still be refused, however late: the refusal frees
// its slot then.
TEST(Bet, RefusalAfterTheDebitLeavesTheStakePlacedAndALateOneOfAnUnansweredBetFreesIt) {
    struct Case {
        const char* name;
        bool isAnswered, inFlight;
    };
    for (const auto& [name, isAnswered, inFlight] :
         {Case{"window", true, false}, Case{"flight", true, true}, Case{"unanswered", false, true}}) {
        SCOPED_TRACE(name);
        Match match(flights({5}, 6));
        Player& me = match.player();
        if (!isAnswered) match.server.swallow("placeBet", {.fromClient = true});
        bet(me);
        if (isAnswered) me.waitForText("walletAmtValue", "<sprite=0> 900");
        if (inFlight) waitForMultiplier(me, 1.2f);
        match.send("errorBetPlace", Json("Bet not allowed"));
        me.waitForText("Toast", "Bet not allowed");
        me.screenshot(std::string("nimbar-refusal-after-the-debit-") + name);
        if (!isAnswered) {
            EXPECT_EQ(betLabel(me), "PLAY");
            EXPECT_EQ(storedStake(me), 0);
            me.tap("ShowExitDialog");
            EXPECT_EQ(me.text("leaveHameHeadingTxt"), "Are you sure you want to exit this game ?");
            continue;
        }
        expectTheStakeToRide(match, inFlight, 1.4f);
        EXPECT_EQ(match.server.received("placeBet").size(), 1u);
    }
}

// A server that shows the debit may still turn the bet down and give the stake back, one before the other in either
// order, in the window or in the flight, and also where the wallet it showed was the first it told. Then it holds no
// bet: the slot is free again. Money that comes back in another amount, or into a part of the wallet that the stake
// was not taken from, gives back no stake.
TEST(Bet, RefusedWithTheDebitGivenBackHoldsNoStake) {
    struct Case {
        const char* name;
        bool isWalletToldBefore, isGivenBackFirst, inFlight;
        const char *after, *rewards;  // the wallet told once the debit has been shown
    };
    for (const auto& [name, isWalletToldBefore, isGivenBackFirst, inFlight, after, rewards] :
         {Case{"refusal-then-stake-back", true, false, false, "1000", "0"},
          Case{"stake-back-then-refusal", true, true, false, "1000", "0"},
          Case{"refusal-then-stake-back-in-the-flight", true, false, true, "1000", "0"},
          Case{"stake-back-then-refusal-in-the-flight", true, true, true, "1000", "0"},
          Case{"no-wallet-before-the-bet", false, false, true, "1000", "0"},
          Case{"another-amount", true, false, false, "950", "0"},
          Case{"a-reward-of-the-stake", true, false, false, "900", "100"}}) {
        SCOPED_TRACE(name);
        Match match(withChoices(flights({5}, 6), Json::object({{"nimbar.noWalletBeforeBet", !isWalletToldBefore}})));
        Player& me = match.player();
        match.server.swallow("placeBet", {.fromClient = true});
        const auto tellWallet = [&](const std::string& winning, const std::string& rewards = "0") {
            match.send(
                "walletDetails",
                Json::object({{"isDone", true}, {"data", Json::object({{"winning", winning}, {"rewards", rewards}})}}));
            me.waitForText("walletAmtValue",
                           "<sprite=0> " + nimbar::generalNumber(parseFloat(winning) + parseFloat(rewards)));
        };
        const auto refuse = [&] {
            match.send("errorBetPlace", Json("Bet not allowed"));
            me.waitForText("Toast", "Bet not allowed");
        };
        if (isWalletToldBefore) me.waitForText("walletAmtValue", "<sprite=0> 1000");
        bet(me);
        tellWallet("900");
        if (inFlight) waitForMultiplier(me, 1.2f);
        const char* riding = inFlight ? "CASH OUT" : "ACCEPTED";
        if (isGivenBackFirst) {
            tellWallet(after, rewards);
            EXPECT_TRUE(betLabel(me).starts_with(riding)) << "not refused yet: " << betLabel(me);
            refuse();
        } else {
            refuse();
            EXPECT_TRUE(betLabel(me).starts_with(riding)) << "not given back yet: " << betLabel(me);
            tellWallet(after, rewards);
        }
        me.screenshot(std::string("nimbar-refused-with-the-debit-") + name);
        if (std::string_view(after) != "1000") {
            EXPECT_TRUE(betLabel(me).starts_with(riding)) << betLabel(me);
            EXPECT_EQ(storedStake(me), 100);
            continue;
        }
        EXPECT_EQ(betLabel(me), "PLAY");
        EXPECT_EQ(storedStake(me), 0);
        me.tap("ShowExitDialog");
        EXPECT_EQ(me.text("leaveHameHeadingTxt"), "Are you sure you want to exit this game ?");
        me.tap("ContinuePlay");
        waitForMultiplier(me, 1.3f);
        EXPECT_FALSE(betLabel(me).starts_with("CASH OUT")) << betLabel(me);
        me.tapAt("BetBtn");
        EXPECT_TRUE(match.server.received("CashOutAmount").empty());
    }
}

// Where the server told no wallet before the first bet, the wallet that it tells after it says that the bet was taken:
// a stray refusal then leaves the stake riding, in the window as in the flight, and the stake can be cashed out.
TEST(Bet, StrayRefusalLeavesAStakeWhoseWalletCameFirstAfterIt) {
    for (const bool inFlight : {false, true}) {
        SCOPED_TRACE(inFlight ? "flight" : "window");
        Match match(withChoices(flights({5}, 6), Json::object({{"nimbar.noWalletBeforeBet", true}})));
        Player& me = match.player();
        me.run(1.0f);
        bet(me);
        me.waitForText("walletAmtValue", "<sprite=0> 900");
        if (inFlight) waitForMultiplier(me, 1.2f);
        match.send("errorBetPlace", Json("Bet not allowed"));
        me.waitForText("Toast", "Bet not allowed");
        me.screenshot(std::string("nimbar-stray-refusal-wallet-told-after-the-bet-") +
                      (inFlight ? "flight" : "window"));
        expectTheStakeToRide(match, inFlight, 1.4f);
        EXPECT_EQ(match.server.received("placeBet").size(), 1u);
    }
}

// A refusal is not always the server's last word on a bet: one said before the debit, of this bet or once more of the
// bet refused before it, is followed by the wallet that shows this bet's debit. That wallet says the server took the
// bet after all, in the window or once the flight is under way: the stake is placed again, and can be cashed out.
TEST(Bet, DebitShownAfterARefusalPlacesTheStakeAgain) {
    struct Case {
        const char* name;
        bool isEarlierBetRefused, inFlight;
    };
    for (const auto& [name, isEarlierBetRefused, inFlight] :
         {Case{"refusal-then-debit", false, false}, Case{"refusal-said-again-then-debit", true, false},
          Case{"debit-told-in-the-flight", false, true}}) {
        SCOPED_TRACE(name);
        Match match(withChoices(flights({5}, 8), Json::object({{"nimbar.noWalletBeforeBet", false}})));
        Player& me = match.player();
        me.waitForText("walletAmtValue", "<sprite=0> 1000");
        if (isEarlierBetRefused) {
            match.server.swallow("placeBet", {.count = 1, .fromClient = true});
            bet(me);
            match.send("errorBetPlace", Json("Try again"));
            me.waitForText("BetBtn/label", "PLAY", 1);
        }
        match.server.hold("walletDetails");
        bet(me);
        match.waitForReceived("placeBet", isEarlierBetRefused ? 2 : 1);
        match.send("errorBetPlace", Json("Try again"));
        me.waitForText("BetBtn/label", "PLAY", 1);
        if (inFlight) waitForMultiplier(me, 1.2f);
        match.server.release("walletDetails");
        me.waitForText("walletAmtValue", "<sprite=0> 900");
        me.screenshot(std::string("nimbar-debit-after-a-refusal-") + name);
        expectTheStakeToRide(match, inFlight, 1.4f);
    }
}

// A server may tell a bet's debit in one wallet with other money: a fee charged with it, or a credit. A wallet told in
// the round that falls below the one told before the bet, by any amount, may hold that stake, before or after a
// refusal: the stake rides and can be cashed out.
TEST(Bet, WalletThatFallsByOtherThanTheStakeKeepsItRidingThroughARefusal) {
    struct Case {
        const char* name;
        bool isRefusedFirst, inFlight;
        const char *winning, *rewards;
    };
    for (const auto& [name, isRefusedFirst, inFlight, winning, rewards] :
         {Case{"refusal-then-debit-with-a-fee", true, false, "850", "0"},
          Case{"refusal-then-debit-with-a-credit", true, false, "900", "30"},
          Case{"refusal-then-debit-with-a-fee-in-the-flight", true, true, "850", "0"},
          Case{"debit-with-a-fee-then-refusal", false, false, "850", "0"},
          Case{"debit-with-a-credit-then-refusal-in-the-flight", false, true, "900", "30"}}) {
        SCOPED_TRACE(name);
        Match match(withChoices(flights({5}, 8), Json::object({{"nimbar.noWalletBeforeBet", false}})));
        Player& me = match.player();
        me.waitForText("walletAmtValue", "<sprite=0> 1000");
        match.server.swallow("walletDetails", {.count = 1});
        bet(me);
        match.waitForReceived("placeBet");
        const auto refuse = [&] {
            match.send("errorBetPlace", Json("Bet not allowed"));
            me.waitForText("Toast", "Bet not allowed");
        };
        const auto tellWallet = [&] {
            const double sum = parseDouble(winning) + parseDouble(rewards);
            match.server.setBalance(sum);
            match.send(
                "walletDetails",
                Json::object({{"isDone", true}, {"data", Json::object({{"winning", winning}, {"rewards", rewards}})}}));
            expectServersWallet(match);
        };
        if (isRefusedFirst) refuse();
        if (inFlight) waitForMultiplier(me, 1.2f);
        tellWallet();
        if (!isRefusedFirst) refuse();
        me.screenshot(std::string("nimbar-wallet-falls-by-other-than-the-stake-") + name);
        expectTheStakeToRide(match, inFlight, 1.4f);
        EXPECT_EQ(match.server.received("placeBet").size(), 1u);
    }
}

// A paid cash-out is money the server has told: the wallet shown counts it in, whether a wallet follows or not, and a
// wallet that told it before the answer came is not counted twice.
TEST(CashOut, PayoutCountsInTheWalletShownWithOrWithoutAWalletAfterIt) {
    for (const bool isWalletFirst : {false, true}) {
        SCOPED_TRACE(isWalletFirst ? "wallet-before-the-answer" : "no-wallet-after-it");
        Match match(withChoices(flights({5}, 6), Json::object({{"nimbar.noWalletBeforeBet", false}})));
        Player& me = match.player();
        bet(me);
        me.waitForText("walletAmtValue", "<sprite=0> 900");
        waitForMultiplier(me, 1.3f);
        if (isWalletFirst) {
            match.server.hold("CashouRequest");
            me.tap("BetBtn");
            match.waitForSent("walletDetails", 3);
            expectServersWallet(match);
            match.server.release("CashouRequest");
        } else {
            match.server.swallow("walletDetails");
            me.tap("BetBtn");
        }
        me.waitFor("cashOutToast");
        me.screenshot(std::string("nimbar-payout-in-the-wallet-") + (isWalletFirst ? "told-first" : "untold"));
        EXPECT_GT(match.server.balance(), 1000);
        expectServersWallet(match);
        me.run(1.0f);
        expectServersWallet(match);
    }
}

// A paid cash-out need not be followed by a wallet. The next bet's debit is measured from the wallet that the server
// holds, the payout counted in: its wallet says that the bet was taken, and a refusal said again after it leaves the
// stake riding.
TEST(Bet, DebitIsMeasuredWithThePayoutToldSinceTheLastWallet) {
    Match match(withChoices(flights({1.6, 5}, 8), Json::object({{"nimbar.noWalletBeforeBet", false}})));
    Player& me = match.player();
    bet(me);
    me.waitForText("walletAmtValue", "<sprite=0> 900");
    match.server.swallow("walletDetails");
    waitForMultiplier(me, 1.3f);
    const double payout = cashOut(match);
    EXPECT_GT(payout, 100);

    match.waitForReceived("joinGame", 2);
    match.server.swallow("placeBet", {.count = 1, .fromClient = true});
    bet(me);
    match.send("errorBetPlace", Json("Try again"));
    me.waitForText("BetBtn/label", "PLAY", 1);
    expectServersWallet(match);  // the payout counted in, with no wallet told since
    match.server.release("walletDetails");
    me.tap("BetBtn");
    expectServersWallet(match);
    match.send("errorBetPlace", Json("Try again"));
    me.waitForText("Toast", "Try again");
    EXPECT_EQ(betLabel(me), "ACCEPTED");
    EXPECT_EQ(storedStake(me), 100);
    waitForMultiplier(me, 1.4f);
    EXPECT_GE(cashOut(match), 140);
    EXPECT_EQ(match.server.received("placeBet").size(), 3u);
    expectServersWallet(match);
}

// A payout that no wallet follows is counted in the next bet's debit, as the server may book it: within a paisa of
// what it told, and also where a refusal of that cash-out came first. A bet of the next round that the server turns
// down before its wallet shows the debit then rides, and is cashed out.
TEST(Bet, DebitCountsAPayoutToldAfterARefusalOrBookedAPaisaApart) {
    struct Case {
        const char* name;
        bool isRefusedFirst;
        double told, booked;
    };
    for (const auto& [name, isRefusedFirst, told, booked] :
         {Case{"paid-after-its-refusal", true, 140, 140}, Case{"told-half-a-paisa-more", false, 135.005, 135},
          Case{"booked-a-paisa-more", false, 135, 135.01}}) {
        SCOPED_TRACE(name);
        Match match(withChoices(flights({1.6, 5}, 8), Json::object({{"nimbar.noWalletBeforeBet", false}})));
        Player& me = match.player();
        bet(me);
        me.waitForText("walletAmtValue", "<sprite=0> 900");
        match.server.swallow("walletDetails");
        waitForMultiplier(me, 1.3f);
        match.server.swallow("CashOutAmount", {.count = 1, .fromClient = true});
        me.tap("BetBtn");
        match.waitForReceived("CashOutAmount");
        const auto answer = [&](bool isPaid) {
            match.send("CashouRequest", Json::object({{"player_id", "player1"},
                                                      {"room_id", "contest-room1"},
                                                      {"bet_num", "bet1"},
                                                      {"IsCashout", isPaid},
                                                      {"multiplier", isPaid ? "1.40" : "0"},
                                                      {"cashoutAmount", isPaid ? told : 0}}));
        };
        if (isRefusedFirst) {
            answer(false);
            me.waitForText("Toast", "Cashout Unsucessful.");
        }
        match.server.setBalance(match.server.balance() + booked);
        answer(true);
        me.waitFor("cashOutToast");
        EXPECT_THAT(me.analytics(), testing::Contains("Cashed Out Successfully"));
        EXPECT_EQ(storedStake(me), 0);
        EXPECT_FALSE(me.canTap("BetBtn"));
        EXPECT_EQ(match.server.received("CashOutAmount").size(), 1u);
        // No wallet has told the payout: the one shown counts it in as the server told it.
        if (told == booked) expectServersWallet(match);

        match.waitForReceived("joinGame", 2);
        match.server.release("walletDetails");
        match.server.hold("walletDetails");
        bet(me);
        match.waitForReceived("placeBet", 2);
        match.send("errorBetPlace", Json("Bet not allowed"));
        me.waitForText("Toast", "Bet not allowed");
        match.server.release("walletDetails");
        expectServersWallet(match);
        EXPECT_EQ(betLabel(me), "ACCEPTED");
        EXPECT_EQ(storedStake(me), 100);
        waitForMultiplier(me, 1.4f);
        EXPECT_GE(cashOut(match), 140);
        expectServersWallet(match);
    }
}

TEST(Bet, IsTurnedAwayOnceGetReadyReachesOne) {
    Match match(flights({2}));
    Player& me = match.player();
    match.server.swallow("placeBet", {.fromClient = true});
    bet(me);
    me.waitForText("WaitingScreen/timer", "Get Ready\n1");
    match.send("errorBetPlace", Json("Too late"));
    me.tap("BetBtn");
    EXPECT_TRUE(me.sees("betsClosedToast"));
    me.run(0.3f);
    me.screenshot("nimbar-bets-closed");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

// One cash-out per stake: the server's refusal of it is its last word on that stake.
TEST(CashOut, NeedsMoreThanOneIgnoresTheStakeFieldAndIsNotAskedAgainAfterARefusal) {
    Match match(flights({4}));
    Player& me = match.player();
    bet(me);
    me.waitForText("xValue", "1.00x");
    me.tap("BetBtn");
    EXPECT_TRUE(match.server.received("CashOutAmount").empty());

    me.node("InputValue").get<InputField>().setText("");
    waitForMultiplier(me, 1.2f);
    match.server.swallow("CashOutAmount", {.count = 1, .fromClient = true});
    me.tap("BetBtn");
    waitForMultiplier(me, 1.5f);
    EXPECT_FALSE(me.canTap("BetBtn")) << "the answer is still out";
    match.send("CashouRequest", Json::object({{"bet_num", "bet2"}, {"IsCashout", false}}));
    EXPECT_FALSE(me.canTap("BetBtn"));
    match.send("CashouRequest", Json::object({{"bet_num", "bet1"}, {"IsCashout", false}}));
    EXPECT_EQ(me.text("Toast"), "Cashout Unsucessful.");
    EXPECT_EQ(storedStake(me), 0);
    waitForMultiplier(me, 1.7f);
    me.screenshot("nimbar-cash-out-refused");
    EXPECT_FALSE(me.canTap("BetBtn"));
    me.tapAt("BetBtn");
    EXPECT_EQ(match.server.received("CashOutAmount").size(), 1u);
}

// An answer to a cash-out names no round: one that answers no request of this connection is no answer for the stake.
TEST(CashOut, AnswerToNoRequestLeavesTheStakeRiding) {
    Match match(flights({5}, 6));
    Player& me = match.player();
    bet(me);
    match.waitForReceived("placeBet");
    for (const bool isPaid : {false, true}) {
        match.send("CashouRequest", Json::object({{"player_id", "player1"},
                                                  {"room_id", "contest-room1"},
                                                  {"bet_num", "bet1"},
                                                  {"IsCashout", isPaid},
                                                  {"multiplier", isPaid ? 5 : 0},
                                                  {"cashoutAmount", isPaid ? 500 : 0}}));
    }
    me.run(0.2f);
    EXPECT_FALSE(me.sees("cashOutToast"));
    EXPECT_NE(me.text("Toast"), "Cashout Unsucessful.");
    EXPECT_EQ(storedStake(me), 100);
    waitForMultiplier(me, 1.6f);
    EXPECT_GE(cashOut(match), 160);
    expectServersWallet(match);
}

// The first slot's bet is never cancelled, so an answer to a cancel is no news of its stake, whatever it says.
TEST(CashOut, IsLeftToAStakeThatACancelAnswerNoCancelOf) {
    Match match(flights({5}, 6));
    Player& me = match.player();
    bet(me);
    waitForMultiplier(me, 1.2f);
    for (const bool isCancelled : {true, false}) {
        match.send("cancelRequest", Json::object({{"status", isCancelled},
                                                  {"playerId", "player1"},
                                                  {"betNum", "bet1"},
                                                  {"betAmt", isCancelled ? 100 : 0}}));
    }
    me.run(0.2f);
    me.screenshot("nimbar-cancel-answer-to-no-cancel");
    EXPECT_TRUE(betLabel(me).starts_with("CASH OUT")) << betLabel(me);
    EXPECT_EQ(storedStake(me), 100);
    waitForMultiplier(me, 1.4f);
    EXPECT_GE(cashOut(match), 140);
    expectServersWallet(match);
}

// A stake that a killed app left in the preferences, in a round that the server says this player is not in.
TEST(CashOut, IsNotSentForAStakeThatOnlyThePreferencesRemember) {
    Match match(flights({5}, 30));
    Player& me = match.player();
    waitForBetting(me);
    match.server.call("freeze");
    match.server.setScripted(true);
    me.prefs().setInt("myfirstbet", 100);
    match.send("roomJoined", Json::object({{"gameStatus", "waiting"},
                                           {"gameID", "round1"},
                                           {"roomStatus", "started"},
                                           {"isJoined", false},
                                           {"isCashOut", false}}));
    match.send("sendGameStatus", Json::object({{"status", "start"}, {"roomTimeOver", false}, {"gameID", "round1"}}));
    match.send("multipler", Json("1.50"));
    me.run(0.5f);
    if (me.canTap("BetBtn")) me.tap("BetBtn");
    me.run(0.5f);
    EXPECT_TRUE(match.server.received("CashOutAmount").empty());
}

TEST(CashOut, AnsweredAfterTheCrashIsIgnored) {
    Match match(flights({1.5}));
    Player& me = match.player();
    bet(me);
    waitForMultiplier(me, 1.3f);
    match.server.hold("CashouRequest");
    me.tap("BetBtn");
    me.waitFor("Blast");
    match.server.release();
    me.run(0.2f);
    EXPECT_FALSE(me.sees("cashOutToast"));
    EXPECT_TRUE(me.logged("Game End!!"));
}

TEST(Exit, WarnsOfALossOnlyWhileAStakeRides) {
    Match match(flights({4}));
    Player& me = match.player();
    bet(me);
    waitForMultiplier(me, 1.2f);
    const auto heading = [&] {
        me.tap("ShowExitDialog");
        std::string text = me.text("leaveHameHeadingTxt");
        me.tap("ContinuePlay");
        return text;
    };
    EXPECT_EQ(heading(), "You’II lose, if you exit");
    cashOut(match);
    me.waitFor("cashOutToast");
    EXPECT_EQ(heading(), "Are you sure you want to exit this game ?");

    match.server.dropConnections();
    EXPECT_TRUE(match.waitForSent("roomJoined", 2).data.at("isCashOut").asBool());
    me.run(0.5f);
    EXPECT_EQ(heading(), "Are you sure you want to exit this game ?") << "joined again after the cash-out";
}

TEST(SecondSlot, BetsAndCancelsInPlainTextAndCashesOutUnsigned) {
    Match match(heldRound());
    Player& me = match.player();
    auto& slot = secondSlotOfAHeldRound(match, me);
    EXPECT_FALSE(me.sees("SecondBetB2"));

    slot.PlacePreBetB2("₹250");
    slot.HandleSecondBetB2(true);
    for (int tap = 0; tap < 3; ++tap) slot.PlaceSecondBet();
    EXPECT_EQ(match.waitForReceived("placeBet", 2).data,
              Json(R"({"playerID":"player1","gameID":"round1","betAmount2":260,"lowerLimit":null,"upperLimit":null,)"
                   R"("contestID":"contest-room1"})"));
    EXPECT_FALSE(match.waitForReceived("cancel").sealed);
    EXPECT_EQ(me.prefs().getInt("mysecondbet"), 260);

    match.send("multipler", Json("1.5"));
    slot.PlaceSecondBet();
    const Json request = match.waitForReceived("CashOutAmount").data;
    EXPECT_EQ(request.at("cashout"), Json(390));
    EXPECT_TRUE(request.at("authToken").isNull());
    slot.Bet2CashoutAck(true, "1.5", 390);
    EXPECT_EQ(me.text("cashOutToast/value"), "₹390");
    EXPECT_EQ(me.prefs().getInt("mysecondbet"), 0);
}

// A cancel that cannot go leaves the bet standing on screen, as it stands with the server, to be cancelled again.
TEST(SecondSlot, KeepsABetWhoseCancelFoundTheConnectionDown) {
    Match match(heldRound());
    Player& me = match.player();
    auto& slot = secondSlotOfAHeldRound(match, me);
    const auto& values = me.engine().shared<nimbar::Values>();
    const auto label = [&] { return me.scene().find("SecondBetB2").find("BetBtn2").find("label").get<Text>().text(); };
    slot.PlacePreBetB2("₹250");
    slot.PlaceSecondBet();
    match.waitForReceived("placeBet");
    ASSERT_EQ(label(), "Cancel");

    match.server.dropConnections();
    me.run(0.2f);
    slot.PlaceSecondBet();
    EXPECT_TRUE(match.server.received("cancel").empty());
    EXPECT_EQ(label(), "Cancel");
    EXPECT_TRUE(values.IsPlaceBet2);
}

TEST(WalletApi, BooksWithTheServiceAndKeepsTheBalancesWhenItFails) {
    Match match(flights({2}, 30));
    Player& me = match.player();
    waitForBetting(me);
    auto& api = me.scene().root().get<nimbar::WalletApi>();
    auto& values = me.engine().shared<nimbar::Values>();
    const auto balanceAfter = [&](Task request) {
        me.waitUntil([&] { return request.done(); });
        return values.WinningAmount.str();
    };
    match.server.setBalance(700);
    values.MySecondBet = 200;
    EXPECT_EQ(balanceAfter(api.GetWalletAmount()), "700");
    EXPECT_EQ(balanceAfter(api.ChargesOfBet1()), "700");
    EXPECT_EQ(balanceAfter(api.ChargesOfBet2()), "500");
    EXPECT_EQ(balanceAfter(api.CashoutAmount(12.5f)), "512.5");
    EXPECT_EQ(me.text("walletAmtValue"), "<sprite=0> 1000");
    EXPECT_EQ(Json::parse(match.server.requests("/api/v1/nimbarTransaction").at(2).at("body").asText()).dump(),
              R"({"user_id":"player1","gameID":"","contestID":"","bet_num":"","cashout":12.5,"multiplier":0,)"
              R"("playerName":"","authToken":""})");

    // Either form of the balances, whichever request it answers.
    match.server.serve("/api/v1/*", R"({"data": {"reward_balance": "5", "winning_balance": "10"}})");
    EXPECT_EQ(balanceAfter(api.GetWalletAmount()), "10");
    EXPECT_EQ(values.RewardAmount, "5");
    match.server.serve("/api/v1/*", R"({"data": {"winning": "20", "rewards": "2"}})");
    EXPECT_EQ(balanceAfter(api.ChargesOfBet1()), "20");
    EXPECT_EQ(values.RewardAmount, "2");

    match.server.serve("/api/v1/*", "{}");
    EXPECT_EQ(balanceAfter(api.GetWalletAmount()), "20");
    EXPECT_TRUE(me.logged("get error_GameGetData "));
    EXPECT_EQ(balanceAfter(api.CashoutAmount(1)), "20");
    EXPECT_TRUE(me.logged("Error "));
}

}  // namespace mg::test

namespace mg::test {

// A wallet told before the cash-out's answer that already shows the payout is not counted twice, whatever
// the size of the wallet. At three lakh a single-precision wallet is 1/32 apart, wider than the paisa of the check.
TEST(CashOut, PayoutToldFirstInALargeWalletIsNotCountedTwice) {
    Match match(withChoices(flights({5}, 6), Json::object({{"nimbar.noWalletBeforeBet", false}})));
    Player& me = match.player();
    me.waitForText("walletAmtValue", "<sprite=0> 1000");
    const auto tell = [&](const char* winning) {
        match.send("walletDetails",
                   Json::object({{"isDone", true}, {"data", Json::object({{"winning", winning}, {"rewards", "0"}})}}));
        me.step();
    };
    bet(me);
    match.waitForReceived("placeBet");
    me.run(0.5f);
    tell("300000");
    waitForMultiplier(me, 1.3f);
    match.server.swallow("CashouRequest");
    match.server.swallow("walletDetails");
    me.tap("BetBtn");
    match.waitForReceived("CashOutAmount");
    me.run(0.3f);
    match.server.release();
    tell("300130.39");  // the payout booked, told before its answer
    const std::string shownFirst = me.text("walletAmtValue");
    match.send("CashouRequest", Json::object({{"player_id", "player1"},
                                              {"room_id", ""},
                                              {"bet_num", "bet1"},
                                              {"IsCashout", true},
                                              {"multiplier", "1.3039"},
                                              {"cashoutAmount", 130.39}}));
    me.run(0.3f);
    EXPECT_EQ(me.text("walletAmtValue"), shownFirst) << "the payout was already in the wallet told";
}

}  // namespace mg::test

namespace mg::test {

// A payout that no wallet follows counts in the wallet shown as the server told it, to its last digit, round after
// round: the wallet shown is never more or less than the server's.
TEST(CashOut, PayoutCountsInTheWalletShownAtThePrecisionItWasTold) {
    Match match(withChoices(flights({5, 5}, 8), Json::object({{"nimbar.noWalletBeforeBet", false}})));
    Player& me = match.player();
    const auto payWithNoWalletAfter = [&](double payout, const char* shown) {
        waitForMultiplier(me, 1.3f);
        match.server.swallow("CashOutAmount", {.count = 1, .fromClient = true});
        me.tap("BetBtn");
        match.waitForReceived("CashOutAmount");
        match.send("CashouRequest", Json::object({{"player_id", "player1"},
                                                  {"room_id", "contest-room1"},
                                                  {"bet_num", "bet1"},
                                                  {"IsCashout", true},
                                                  {"multiplier", "1.35"},
                                                  {"cashoutAmount", payout}}));
        me.waitFor("cashOutToast");
        me.run(0.5f);
        EXPECT_EQ(me.text("walletAmtValue"), shown);
    };
    bet(me);
    me.waitForText("walletAmtValue", "<sprite=0> 900");
    payWithNoWalletAfter(135.005, "<sprite=0> 1035.005");
    match.waitForReceived("joinGame", 2);
    // The wallet after the bet as the server tells it, in place of the stand-in's, which counts in hundredths.
    match.server.swallow("walletDetails", {.count = 1});
    bet(me);
    match.waitForReceived("placeBet", 2);
    match.send("walletDetails",
               Json::object({{"isDone", true}, {"data", Json::object({{"winning", "935.005"}, {"rewards", "0"}})}}));
    me.waitForText("walletAmtValue", "<sprite=0> 935.005");
    payWithNoWalletAfter(140, "<sprite=0> 1075.005");
}

}  // namespace mg::test
