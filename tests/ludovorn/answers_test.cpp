#include <gmock/gmock.h>

#include <array>

#include "moves.h"

namespace mg::test {
namespace {

// Nine sixes and a two: the token walks, bomb-free, to the finish.
const Json kToTheFinish = dice({{6, 6, 6, 6, 6, 6, 6, 6, 6, 2}});

bool isWalletTheServers(Match& match, Player& me) {
    return me.text("WalletText") == formatNumber(match.server.balance());
}

// Plays on to the next game's countdown, and says whether Cash out was offered meanwhile.
bool offersCashOutUntilTheNextGame(Player& me) {
    bool offered = false;
    me.waitUntil(
        [&] {
            offered = offered || me.canTap("CashoutButton");
            return me.canTap("PlayBetButton");
        },
        kPatience, "the next game");
    return offered;
}

}  // namespace

// A refusal names no request. The server says one again just before it takes the next bet, and the next cash-out: each
// of those is still taken on screen, and paid stakes are not offered again.
TEST(Answers, ARefusalSaidAgainLeavesTheNextTapItsAnswer) {
    const Json choices =
        Json::object({{"ludovorn.refusesBet", 1}, {"ludovorn.refusesCashOut", 1}, {"ludovorn.refusalTwice", true}});
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1, 1}})}, {"choices", choices}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitForText("ErroeToast/body", "Bets are busy. Try again.");
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    me.run(0.4f);
    me.screenshot("ludovorn-accepted-after-a-refusal");
    EXPECT_EQ(me.text("WalletText"), "750");
    EXPECT_FALSE(me.canTap("PlayBetButton"));

    waitForMultiplier(me, "1.04x");
    me.tap("CashoutButton");
    me.waitForText("ErroeToast/body", "Cash-outs are busy. Try again.");
    waitForCashOut(me);
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    EXPECT_TRUE(isWalletTheServers(match, me));
    EXPECT_FALSE(offersCashOutUntilTheNextGame(me));
    EXPECT_EQ(match.server.received("placeBet").size(), 2u);
    EXPECT_EQ(match.server.received("cashOut").size(), 2u);
    EXPECT_TRUE(isWalletTheServers(match, me));
}

// A refused bet whose refusal comes only after the next game's bet has gone: that bet's answer still places it.
TEST(Answers, ARefusalThatComesAfterTheNextBetLeavesThatBetItsAnswer) {
    const Json choices = Json::object({{"ludovorn.refusesBet", 1}, {"ludovorn.refusalAfterNextTap", true}});
    Match match(
        ludovorn(Json::object({{"playSeconds", 8}, {"dice", dice({{1, 1, 1}, {1, 1, 1, 1}})}, {"choices", choices}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.run(1);
    EXPECT_FALSE(me.canTap("PlayBetButton")) << "its answer is still to come";
    match.waitForSent("gameJoined", 2);

    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitForText("ErroeToast/body", "Bets are busy. Try again.");
    me.waitFor("AcceptedGameProgressPanel");
    EXPECT_EQ(me.text("WalletText"), "750");
    waitForMultiplier(me, "1.04x");
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    EXPECT_EQ(me.text("WalletText"), "1010");
    EXPECT_EQ(match.server.received("placeBet").size(), 2u);
}

// A snapshot says that a stake rides, and need not say how much: the cash-out after a rejoin, or after the app was
// started again, carries the one placed, and with the preferences lost, the one that the game's players list names.
TEST(Answers, ASnapshotThatLeavesTheStakeOutCashesOutThePlacedOne) {
    enum class Back { Rejoins, Restarts, RestartsWithNoPreferences };
    for (const char* told : {"absent", "zero"}) {
        for (const Back back : {Back::Rejoins, Back::Restarts, Back::RestartsWithNoPreferences}) {
            constexpr std::array kBacks = {"a rejoin", "the app started again", "started again, its preferences lost"};
            SCOPED_TRACE(fmt::format("{}, {}", told, kBacks[static_cast<size_t>(back)]));
            const Json choices = Json::object({{"ludovorn.snapshotWithoutStake", told}});
            Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}})}, {"choices", choices}})));
            Player& me = match.player();
            waitForBetting(me);
            me.tap("BetAmt_Slide[4]");
            me.tap("PlayBetButton");
            waitForMultiplier(me, "1.04x");
            match.server.call("freeze");
            if (back == Back::RestartsWithNoPreferences) me.prefs().remove("LudoVornStake");
            back == Back::Rejoins ? match.server.dropConnections() : me.restart();
            match.waitForSent("gameJoined", 2);
            waitForCashOut(me);
            EXPECT_EQ(me.text("CashoutButton"), "Cashout ₹509.60");
            me.tap("CashoutButton");
            me.waitFor("CashOutPanel");
            EXPECT_EQ(match.server.received("cashOut").back().data.at("betAmount"), Json(490));
            EXPECT_EQ(me.text("WalletText"), "1019.6");
        }
    }
}

// A snapshot may say neither the stake nor the players: the next players list names the player's own.
TEST(Answers, ABareSnapshotAfterTheStakeWasForgottenCashesOutTheListedOne) {
    const Json choices = Json::object({{"ludovorn.snapshotWithoutStake", "absent"}, {"ludovorn.bareSnapshot", true}});
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1, 1, 1}})}, {"choices", choices}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("BetAmt_Slide[4]");
    me.tap("PlayBetButton");
    waitForMultiplier(me, "1.04x");
    me.prefs().remove("LudoVornStake");
    me.restart();
    match.waitForSent("gameJoined", 2);
    // Cash out shows the stake as soon as the list names it: the list comes after the timer that offers Cash out.
    match.waitForSent("playerList", match.server.sent("playerList").size() + 1);
    me.waitUntil([&] { return me.canTap("CashoutButton"); }, kPatience, "Cash out");
    const std::string offered = me.text("CashoutButton");
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    const Json sent = match.server.received("cashOut").back().data;
    EXPECT_EQ(sent.at("betAmount"), Json(490));
    EXPECT_EQ(offered, "Cashout ₹" + formatFixed(sent.at("cashoutAmount").asDouble(), 2));
    EXPECT_TRUE(isWalletTheServers(match, me));
}

// A server may pay whoever still rides when the token makes the finish, unasked: the player sees the win, with the
// stake placed on this connection or on one before it, and with the multiplier paid written as the server's arithmetic
// leaves it.
TEST(Answers, AStakeThatTheServerPaysAtTheFinishShowsTheWin) {
    struct Pay {
        const char* settles;
        bool endsAtOnce = false;    // the game may end with that move, its pay told first
        const char* dust = "none";  // how the server writes the multiplier it paid
    };
    for (const Pay pay : {Pay{"withMove"},
                          {"withMove", true},
                          {"onArrival"},
                          {"withMove", false, "nextDouble"},
                          {"onArrival", false, "nextDouble"},
                          {"withMove", false, "single"},
                          {"onArrival", false, "single"}}) {
        const auto& [settles, endsAtOnce, dust] = pay;
        for (const bool rejoins : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}{}{}", settles, endsAtOnce ? ", ending at once" : "",
                                     fmt::format(", its multiplier {}", dust), rejoins ? ", after a rejoin" : ""));
            const Json choices = Json::object({{"ludovorn.settlesAtFinish", settles},
                                               {"ludovorn.gameOverAtOnce", endsAtOnce},
                                               {"ludovorn.paidMultiplierWithDust", dust}});
            Match match(ludovorn(Json::object({{"playSeconds", 40}, {"dice", kToTheFinish}, {"choices", choices}})));
            Player& me = match.player();
            waitForBetting(me);
            me.tap("PlayBetButton");
            waitForCashOut(me);
            if (rejoins) {
                match.server.dropConnections();
                match.waitForSent("gameJoined", 2);
            }
            me.waitFor("WinEffect");
            me.run(1);
            EXPECT_TRUE(me.sees("WinEffect")) << "for two seconds";
            EXPECT_TRUE(me.sees("CashOutPanel"));
            EXPECT_FALSE(me.sees("GameProgressPanel"));
            EXPECT_EQ(me.text("CashOutpanelWinAmount_text"),
                      "<size=36>You won</size><br><color=#16B817><b>₹13917.50</b></color>");
            EXPECT_EQ(me.text("WalletText"), "14667.5");
            me.screenshot("ludovorn-paid-at-the-finish");
            EXPECT_FALSE(offersCashOutUntilTheNextGame(me));
            EXPECT_TRUE(match.server.received("cashOut").empty());
        }
    }
}

// A cash-out tapped on the spot before the finish may cross the move to the finish, with which the server pays every
// rider at the finish's multiplier, unasked, and then refuses the tap: that pay is the finish's win.
TEST(Answers, TheFinishsPayThatCrossesACashOutShowsTheWin) {
    const Json choices = Json::object({{"ludovorn.settlesAtFinish", "withMove"}});
    Match match(ludovorn(Json::object({{"playSeconds", 40}, {"dice", kToTheFinish}, {"choices", choices}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    waitForMultiplier(me, "48.17x");
    match.server.hold("cashOut", {.fromClient = true});
    me.tap("CashoutButton");
    match.waitForSent("walletDetails", 2);  // the bet's answer, then the finish's pay
    match.server.release();
    me.waitFor("CashOutPanel");
    EXPECT_EQ(me.text("CashOutpanelWinAmount_text"),
              "<size=36>You won</size><br><color=#16B817><b>₹13917.50</b></color>");
    me.waitFor("WinEffect");
    me.waitUntil([&] { return spotOfToken(match) == 56; });
    me.run(1);
    EXPECT_THAT(me.sounds(), testing::Contains("win"));
    EXPECT_TRUE(isWalletTheServers(match, me));
}

// The answer to a cash-out paid at the spot before the finish may come while the token walks to the finish, be said
// again on the way, or come once the token stands there: it is shown as a cash-out, not as the finish's win.
TEST(Answers, ACashOutPaidBeforeTheFinishIsNoWinAtTheFinish) {
    enum class Answer { WithTheMove, SaidAgainOnTheWay, AfterTheWalk };
    for (const Answer answer : {Answer::WithTheMove, Answer::SaidAgainOnTheWay, Answer::AfterTheWalk}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const Json choices = Json::object({{"ludovorn.cashOutAnswerWithMove", answer != Answer::AfterTheWalk}});
        Match match(ludovorn(Json::object({{"playSeconds", 40}, {"dice", kToTheFinish}, {"choices", choices}})));
        Player& me = match.player();
        const auto tokenToFinish = [&] {
            return distance(me.node("Token").screenBounds().center(), me.node("spot[56]").screenBounds().center());
        };
        waitForBetting(me);
        me.tap("PlayBetButton");
        waitForMultiplier(me, "48.17x");
        if (answer == Answer::AfterTheWalk) {
            match.server.hold("walletDetails");
            me.tap("CashoutButton");
            match.waitForReceived("cashOut");
            me.waitUntil([&] { return spotOfToken(match) == 56 && tokenToFinish() < 1; });
            me.run(0.3f);
            match.server.release();
            me.waitFor("CashOutPanel");
        } else {
            me.tap("CashoutButton");
            me.waitFor("CashOutPanel");
            if (answer == Answer::SaidAgainOnTheWay) {
                match.server.resend("walletDetails");
                me.run(0.3f);
            }
            EXPECT_GT(tokenToFinish(), 1) << "on the way to the finish";
        }
        EXPECT_EQ(me.text("CashOutpanelMultipler_text"),
                  "<size=36>Cash out@</size><br><color=#16B817><b>48.17x</b></color>");
        EXPECT_EQ(me.text("CashOutpanelWinAmount_text"),
                  "<size=36>You won</size><br><color=#16B817><b>₹12042.50</b></color>");
        if (answer == Answer::WithTheMove) {
            me.run(0.5f);
            me.screenshot("ludovorn-cashed-out-on-the-way");
        }
        me.waitUntil([&] { return spotOfToken(match) == 56; });
        me.run(1);
        EXPECT_TRUE(me.sees("CashOutPanel"));
        EXPECT_FALSE(me.sees("WinEffect"));
        EXPECT_THAT(me.sounds(), testing::Not(testing::Contains("win")));
        EXPECT_TRUE(isWalletTheServers(match, me));
    }
}

}  // namespace mg::test

namespace mg::test {

// The answer to a bet said again while the game plays: the stake still rides, and its Cash out stays on offer.
TEST(Answers, ABetsAnswerSaidAgainInPlayLeavesItsCashOut) {
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1, 1}})}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    waitForCashOut(me);
    match.server.resend("walletDetails");
    me.run(0.3f);
    EXPECT_TRUE(me.canTap("CashoutButton")) << "a riding stake lost its Cash out";
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    EXPECT_TRUE(me.text("WalletText") == formatNumber(match.server.balance()));
}

}  // namespace mg::test

namespace mg::test {

// The last game's end said again in the next game's countdown, once the player's bet there is taken: the stake rides,
// Play is not offered for a second one, no join goes for a game that did not end, and the stake cashes out in play.
TEST(Answers, TheLastGamesEndSaidAgainBeforeTheNextGamesPlayEndsNothing) {
    Match match(ludovorn(Json::object({{"countdownSeconds", 8}, {"dice", dice({{1, 1}, {1, 1, 1, 1}})}})));
    Player& me = match.player();
    match.waitForSent("gameOver");
    match.waitForSent("gameJoined", 2);
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    const size_t joins = match.server.received("joinGame").size();
    match.server.resend("gameOver");
    me.run(1.2f);  // the countdown's next second
    me.screenshot("ludovorn-end-said-again-in-the-countdown");
    EXPECT_FALSE(me.canTap("PlayBetButton")) << "a second stake is offered for the game";
    EXPECT_TRUE(me.sees("AcceptedGameProgressPanel"));
    me.run(1.3f);  // past the rejoin that an end asks for
    EXPECT_EQ(match.server.received("joinGame").size(), joins);
    waitForMultiplier(me, "1.04x");
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
    EXPECT_TRUE(isWalletTheServers(match, me));
}

}  // namespace mg::test

namespace mg::test {

// A stake that rides unknown to the device, its preferences lost with the app: the answer to its bet, said again in
// play, names it, and Cash out says at once what it will carry, before any further roll.
TEST(Answers, AWalletInPlayThatNamesTheStakeShowsItsCashOutAtOnce) {
    const Json choices = Json::object({{"ludovorn.snapshotWithoutStake", "absent"}, {"ludovorn.bareSnapshot", true}});
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}})}, {"choices", choices}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("BetAmt_Slide[4]");
    me.tap("PlayBetButton");
    waitForMultiplier(me, "1.04x");
    match.server.call("freeze");  // no roll timer more
    me.prefs().remove("LudoVornStake");
    me.restart();
    match.waitForSent("gameJoined", 2);
    waitForCashOut(me);
    match.server.resend("walletDetails");
    me.run(0.3f);
    EXPECT_EQ(me.text("CashoutButton"), "Cashout ₹509.60");
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    EXPECT_EQ(match.server.received("cashOut").back().data.at("betAmount"), Json(490));
    EXPECT_TRUE(isWalletTheServers(match, me));
}

}  // namespace mg::test

namespace mg::test {

// After an end, a snapshot that says the next game counts down no more: once that game's countdown was heard, the game
// has begun, and if the snapshot shows its moves, though its play went by while the connection was down, the end that
// follows is its own: the token goes, Play goes, and the game after it is joined and bet on. Before any countdown was
// heard, the snapshot may be of the time between two games; and a game told at its start, with no move yet, cannot
// have ended: an end then is the last one's said again.
TEST(Answers, AnEndAfterASnapshotOfTheNextGameBegunIsThatGamesEnd) {
    struct Case {
        bool isCountdownHeard;
        int spot;  // where the snapshot after the countdown has the token
    };
    for (const auto [isCountdownHeard, spot] : {Case{true, 9}, Case{true, 0}, Case{false, 0}}) {
        SCOPED_TRACE(fmt::format("{}, the token told on spot {}",
                                 isCountdownHeard ? "its countdown heard" : "no countdown heard yet", spot));
        const bool isItsEnd = isCountdownHeard && spot > 0;
        Match match(ludovorn());
        Player& me = match.player();
        waitForBetting(me);
        match.server.call("freeze");
        match.server.setScripted(true);
        const auto game = [base = match.server.sent("gameJoined").back().data](std::string_view id, float countdown,
                                                                               int spot) {
            Json snapshot = base;
            snapshot.set("gameID", Json(id)).set("serverTime", Json(countdown)).set("diceRollTimer", Json(0));
            snapshot.set("currentMove", Json(spot)).set("diceValue", Json(spot > 0 ? 3 : 0));
            return snapshot.set("previousDiceValues", spot > 0 ? Json::array({"6", "3"}) : Json::array());
        };
        match.server.reply("authPlayer", "authStatus",
                           Json::object({{"isUserExist", true}, {"walletAmount", match.server.balance()}}));

        match.server.reply("joinGame", "gameJoined", isCountdownHeard ? game("game2", 3, 0) : game("game2", 0, 4));
        match.send("gameOver", Json("gameOver"));
        match.waitForReceived("joinGame", 2, 2.5f);
        me.run(0.2f);
        if (isCountdownHeard) {
            match.send("gameTimer", Json("2"));
            match.server.reply("joinGame", "gameJoined", game("game2", 0, spot));
            match.server.dropConnections();
            match.waitForReceived("joinGame", 3);
            me.run(0.2f);
        }
        const size_t joins = match.server.received("joinGame").size();
        match.server.reply("joinGame", "gameJoined", game("game3", 5, 0));
        match.send("gameOver", Json("gameOver"));
        if (!isItsEnd) {
            me.run(2.5f);
            EXPECT_EQ(match.server.received("joinGame").size(), joins) << "a join for a game that did not end";
            continue;
        }
        EXPECT_FALSE(me.sees("pawn"));
        EXPECT_FALSE(me.canTap("PlayBetButton"));
        match.waitForReceived("joinGame", joins + 1, 2.1f);
        waitForBetting(me);
        me.tap("PlayBetButton");
        EXPECT_EQ(match.waitForReceived("placeBet").data.at("gameID"), Json("game3"));
    }
}

}  // namespace mg::test

namespace mg::test {

// A cash-out that the server passes over on a live connection (lost on the way to it) leaves the stake riding. An
// answer may still come while the token walks on, or once it stands on the next spot, so Cash out stays locked through
// the next roll; a second roll that the server makes without a word of it, seconds after the tap, says that it is not
// coming, and the stake can be cashed out again. One held as long is still the stake's one cash-out.
TEST(Answers, ACashOutPassedOverForTwoRollsCanBeTappedAgain) {
    for (const bool isLost : {true, false}) {
        SCOPED_TRACE(isLost ? "lost" : "answered late");
        Match match(ludovorn(Json::object({{"playSeconds", 60}, {"dice", dice({{1, 1, 1, 1, 1, 1, 1, 1}})}})));
        Player& me = match.player();
        waitForBetting(me);
        me.tap("PlayBetButton");
        waitForMultiplier(me, "1.04x");
        const int tappedAt = spotOfToken(match);
        if (isLost) {
            match.server.swallow("cashOut", {.count = 1, .fromClient = true});
        } else {
            match.server.hold("walletDetails");
        }
        me.tap("CashoutButton");
        me.waitUntil([&] { return spotOfToken(match) >= tappedAt + 2 || me.canTap("CashoutButton"); }, kPatience,
                     "two rolls");
        EXPECT_GE(spotOfToken(match), tappedAt + 2) << "Cash out came back while the answer might still come";
        if (isLost) {
            waitForCashOut(me);
            me.tap("CashoutButton");
            me.waitFor("CashOutPanel");
        } else {
            match.server.release();
            me.waitFor("CashOutPanel");
            me.run(0.5f);
            EXPECT_FALSE(me.canTap("CashoutButton"));
        }
        EXPECT_TRUE(isWalletTheServers(match, me));
        EXPECT_EQ(match.server.received("cashOut").size(), isLost ? 2u : 1u);
    }
}

}  // namespace mg::test
