/*
 * Runs the game's client against a test server and checks one situation per test: launch records,
 * the choice of a stake, late or incomplete answers, lost connections, complaints and the way out.
 * The tests steer the server by fixing its dice and by holding, delaying or swallowing events,
 * then compare what the screen shows with what the server received. Unless a test says otherwise,
 * the wallet holds 1000 and the stakes run from 10 to 490 with 250 chosen. A hold has to be set
 * before the tap whose answer it keeps back.
 */
#include <gmock/gmock.h>

#include "moves.h"
#include "tests/support/latency.h"

namespace mg::test {

using testing::ElementsAre;

TEST(Launch, AnUnreadableRecordShowsTheErrorAndConnectsNobody) {
    const Json noStake = Json::object({{"contestData", Json::object({{"min_bet", 500}, {"max_bet", 100}})}});
    // The first record has no contestData at all; the second has a minimum of 500 above a maximum
    // of 100, so no amount can satisfy both.
    for (const MatchOptions& options :
         {MatchOptions{.game = "ludovorn", .without = {"contestData"}}, {.game = "ludovorn", .overrides = noStake}}) {
        Match match(options);
        Player& me = match.player();
        me.waitFor("SomethingWentwrong");
        me.run(3);
        EXPECT_EQ(match.server.connections(), 0);
        me.tap("SomethingWentwrong/ExitBtn");
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

TEST(Launch, AnEncryptedRecordFromIosBuildsTheCarouselAfresh) {
    Match match({.game = "ludovorn", .encrypted = true});
    Player& me = match.player();
    waitForBetting(me);
    me.message("FetchDataForIosApp", *me.host.record);
    match.waitForReceived("joinGame", 2);  // a tap before the new connection has joined would go nowhere
    waitForBetting(me);
    // An exact match: slides added to the old ones instead of replacing them would give ten
    // labels.
    EXPECT_THAT(me.texts("BetAmt_Slide/amount"), ElementsAre("₹10", "₹130", "₹250", "₹370", "₹490"));
    me.tap("BetAmt_Slide[4]");
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    EXPECT_EQ(match.server.connections(), 1);
}

// A tap while the new connection has not joined goes nowhere, and leaves Play to be tapped again.
TEST(Launch, LeavesPlayTappedBeforeTheNewConnectionHasJoinedToBeTappedAgain) {
    Match match({.game = "ludovorn", .encrypted = true});
    Player& me = match.player();
    waitForBetting(me);
    // Holding authPlayer on its way from the client keeps the new connection from its join until
    // the release below, which gives the tap a window to fall into.
    match.server.hold("authPlayer", {.fromClient = true});
    me.message("FetchDataForIosApp", *me.host.record);
    match.waitForReceived("authPlayer", 2);
    waitForBetting(me);
    me.tap("PlayBetButton");
    EXPECT_TRUE(match.server.received("placeBet").empty());
    // A bet that was not sent gets no answer to unlock the button, so the tap must not lock it.
    EXPECT_TRUE(me.canTap("PlayBetButton"));
    match.server.release();
    match.waitForReceived("joinGame", 2);
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    // One, not two: the early tap was dropped, not kept and sent after the join.
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

TEST(Launch, LimitsOfFiveHundredAndTenThousandGiveFiveEvenStakes) {
    const Json limits = Json::object({{"contestData", Json::object({{"min_bet", 500}, {"max_bet", 10000}})}});
    Match match({.game = "ludovorn", .overrides = limits, .serverOptions = Json::object({{"balance", 20000}})});
    Player& me = match.player();
    waitForBetting(me);
    // The range is split into four steps of (10000 − 500) / 4 = 2375, so the middle stake, chosen
    // at first, is 500 + 2 × 2375 = 5250.
    EXPECT_THAT(me.texts("BetAmt_Slide/amount"), ElementsAre("₹500", "₹2875", "₹5250", "₹7625", "₹10000"));
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹5250");
}

TEST(Session, AnUnknownPlayerIsShownTheWayBackAndJoinsNothing) {
    Match match({.game = "ludovorn", .serverOptions = Json::object({{"knowsNobody", true}})});
    Player& me = match.player();
    me.waitFor("authErrorPanel");
    me.run(0.5f);
    me.screenshot("ludovorn-unknown");
    EXPECT_TRUE(match.server.received("joinGame").empty());
    me.tap("authErrorPanel/ExitBtn");
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

TEST(Session, JoiningInMidGameShowsTheTokenWhereItIsAndWaitsForTheNext) {
    Match match(ludovorn(Json::object({{"dice", dice({{2, 2, 2, 2}})}})));
    Player& me = match.player();
    // Read from the server, two rolls of 2 into a walk of four, so that the restart falls in the
    // middle of the game.
    me.waitUntil([&] { return spotOfToken(match) == 4; }, kPatience, "the token on spot 4");
    me.restart();
    me.waitForText("WaitforNext_text", "Wait for the next game to start");
    me.run(0.6f);
    EXPECT_LT(distance(me.node("Token").screenBounds().center(), me.node("spot[4]").screenBounds().center()), 1);
    EXPECT_EQ(me.sprite("DiceImage"), "dice/2");
    // The restarted client saw neither roll itself: the two faces it lists have to come from what
    // the server tells it on joining.
    EXPECT_THAT(me.texts("parentObj/value"), ElementsAre("2", "2"));
    EXPECT_FALSE(me.sees("PlayBetButton"));
    EXPECT_FALSE(me.sees("SplashScreen"));
}

TEST(Stake, SwipesAlongTheBottomOnlyAndTypedAmountsStayInBounds) {
    Match match(ludovorn(Json::object({{"countdownSeconds", 30}})));
    Player& me = match.player();
    waitForBetting(me);
    swipeStakes(me, 50);
    me.run(0.4f);
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹250") << "a swipe must travel more than 50 pixels";
    swipeStakes(me, 300, -800);
    me.run(0.4f);
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹250") << "a swipe above the bottom quarter";
    // Two swipes take 250 to 130 and then 10; the third finds no smaller stake and has to stay at
    // 10 rather than wrap round.
    swipeStakes(me, 300);
    swipeStakes(me, 300);
    swipeStakes(me, 300);
    me.run(0.4f);
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹10");
    EXPECT_TRUE(me.node("BetAmt_Slide[0]/glow").isActive());
    // The Play button lies in the band too: a swipe over it chooses, and bets nothing.
    const Rect play = me.node("PlayBetButton").screenBounds();
    // The drag to the right stays at 10, the first stake; the one to the left then moves on to
    // 130.
    me.drag({Spot(Vec2{play.min.x + 40, play.center().y}), Spot(Vec2{play.min.x + 340, play.center().y})}, 0.3f);
    me.drag({Spot(Vec2{play.max.x - 40, play.center().y}), Spot(Vec2{play.max.x - 340, play.center().y})}, 0.3f);
    me.run(0.4f);
    EXPECT_EQ(me.text("PlayBetButton"), "Play ₹130");
    EXPECT_TRUE(match.server.received("placeBet").empty());
    EXPECT_FALSE(me.node("SelectedText").get<InputField>().isFocused()) << "a swipe opens no keyboard";

    // Amounts out of range go to the nearer bound and an empty field to the minimum; decimals are
    // kept and leading zeros dropped.
    for (const auto& [typed, shown] : std::vector<std::pair<const char*, const char*>>{
             {"99999", "₹490"}, {"3", "₹10"}, {"", "₹10"}, {"370", "₹370"}, {"45.9", "₹45.9"}, {"0042", "₹42"}}) {
        me.type("SelectedText", typed);
        EXPECT_EQ(me.text("SelectedText"), shown) << typed;
        EXPECT_EQ(me.text("PlayBetButton"), std::string("Play ") + shown) << typed;
    }
    // 45.9 and 42 were typed after 370 and match no item, so the glow stays on the last item that
    // was matched.
    EXPECT_TRUE(me.node("BetAmt_Slide[3]/glow").isActive()) << "₹370 is the fourth item";
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    EXPECT_EQ(match.server.received("placeBet").back().data.at("betAmount"), Json(42));
}

TEST(Stake, BeyondTheWalletShowsTheLowBalanceToastAndSendsNothing) {
    Match match(ludovorn(Json::object({{"balance", 100}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    me.waitFor("BalanceToast");
    me.run(0.4f);
    me.screenshot("ludovorn-low-balance");
    // The toast goes by itself within two seconds; the next tap brings it back to be closed by
    // hand, which also needs Play to have stayed unlocked.
    me.waitUntilGone("BalanceToast", 2);
    me.tap("PlayBetButton");
    me.tap("BalanceToast/closeButton");
    EXPECT_FALSE(me.sees("BalanceToast"));
    EXPECT_TRUE(match.server.received("placeBet").empty());

    me.tap("WalletBtn");
    me.waitForText("WalletAddCashText", "₹100");
    me.run(0.4f);
    me.screenshot("ludovorn-add-cash");
    me.tap("AddCashBtn");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoAddCoin"));
}

// The answer to a bet or a cash-out unlocks its button, not the timers that tick meanwhile.
TEST(Stake, EachTapIsSentOnceUntilItIsAnswered) {
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}})}})));
    Player& me = match.player();
    waitForBetting(me);
    // Whatever the timers of the game say while an answer is on its way.
    const auto timerCameWhile = [&](const char* timer, const char* button) {
        const size_t before = match.server.sent(timer).size();
        me.tap(button);
        // Waits for two more timers than before the tap, say 5 after 3, since the first may
        // already have been on its way when the button was tapped. The button has to be on show
        // still, or its lock could not be told from its absence.
        me.waitUntil([&] { return match.server.sent(timer).size() > before + 1 && me.sees(button); }, kPatience,
                     fmt::format("\"{}\" while {} waits", timer, button));
        me.run(0.1f);
    };
    // walletDetails answers both a bet and a cash-out, so the same hold serves here and again
    // below, after the release in between.
    match.server.hold("walletDetails");
    timerCameWhile("gameTimer", "PlayBetButton");
    EXPECT_FALSE(me.canTap("PlayBetButton"));
    EXPECT_FALSE(me.canTap("SelectedText"));
    match.server.release();
    me.waitFor("AcceptedGameProgressPanel");

    waitForMultiplier(me, "1.04x");
    match.server.hold("walletDetails");
    timerCameWhile("rollDiceTimer", "CashoutButton");
    EXPECT_FALSE(me.canTap("CashoutButton"));
    match.server.release();
    me.waitFor("CashOutPanel");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
    EXPECT_EQ(match.server.received("cashOut").size(), 1u);
}

TEST(Stake, ThatRidesIsTheOnePlacedWhenItsAnswerDoesNotSayIt) {
    // The answer to the bet leaves the stake out or gives it as zero; either way the client has to
    // fall back on the amount it sent.
    for (const char* answer : {"absent", "zero"}) {
        SCOPED_TRACE(answer);
        const Json choices = Json::object({{"ludovorn.walletWithoutStake", answer}});
        Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}, {1, 1, 1, 1}})}, {"choices", choices}})));
        Player& me = match.player();
        // Two games with different stakes: 250 × 1.04 = 260, then 10 × 1.04 = 10.40. A stake
        // remembered from the first game would show ₹260.00 again in the second.
        for (const auto& [item, stake, cashOut] : {std::tuple{2, 250, "₹260.00"}, {0, 10, "₹10.40"}}) {
            waitForBetting(me);
            me.tap(fmt::format("BetAmt_Slide[{}]", item));
            me.tap("PlayBetButton");
            waitForMultiplier(me, "1.04x");
            EXPECT_EQ(me.text("CashoutButton"), std::string("Cashout ") + cashOut);
            me.tap("CashoutButton");
            me.waitFor("CashOutPanel");
            EXPECT_EQ(match.server.received("cashOut").back().data.at("betAmount"), Json(stake));
        }
    }
}

// No answer names its game: one that comes after the next game was joined belongs to none of this one's taps.
TEST(Stake, AnAnswerThatComesAfterTheNextJoinChangesNothingButTheWallet) {
    const Json late = Json::object({{"ludovorn.answerAfterNextJoin", true}});
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}})}, {"choices", late}})));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    // The second gameJoined belongs to the next game, so the walletDetails after it is the late
    // answer to the first game's bet.
    match.waitForSent("gameJoined", 2);
    match.waitForSent("walletDetails");
    me.run(1.5f);
    EXPECT_TRUE(me.canTap("PlayBetButton"));
    EXPECT_FALSE(me.sees("AcceptedGameProgressPanel"));
    // The stake has left the wallet, 1000 − 250 = 750, although no bet is shown for the game now
    // joined.
    EXPECT_EQ(me.text("WalletText"), "750");
    me.waitFor("WaitforNextPanel");
    EXPECT_FALSE(me.canTap("CashoutButton"));

    Match cashedOut(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}})}})));
    Player& you = cashedOut.player();
    cashOutWithTheAnswerHeld(cashedOut, you);
    cashedOut.waitForSent("gameJoined", 2);
    cashedOut.server.release();
    // The first walletDetails answered the bet; the second is the cash-out's, let go only after
    // the next join.
    cashedOut.waitForSent("walletDetails", 2);
    you.run(1.5f);
    EXPECT_TRUE(you.canTap("PlayBetButton"));
    EXPECT_FALSE(you.sees("CashOutPanel"));
    // 1000 − 250 + 260 = 1010: the payout counts even though its panel is withheld.
    EXPECT_EQ(you.text("WalletText"), "1010");
}

// Each second of the countdown restates the screen; what already shows stays put, and does not come in again.
TEST(Stake, TheAcceptedBetStaysPutWhileTheCountdownTicks) {
    // Counts how often the panel is switched on, which a look at the screen between ticks would
    // miss if it went off and on again at once.
    struct Entrances : Component {
        using Component::Component;
        void onEnable() override { ++count; }
        int count = 0;
    };
    Match match(ludovorn(Json::object({{"countdownSeconds", 30}})));
    Player& me = match.player();
    waitForBetting(me);
    const auto& entrances = me.scene().find("AcceptedGameProgressPanel").add<Entrances>();
    me.tap("PlayBetButton");
    me.waitFor("AcceptedGameProgressPanel");
    const size_t ticks = match.server.sent("gameTimer").size();
    me.waitUntil([&] { return match.server.sent("gameTimer").size() >= ticks + 3; }, 5, "three seconds of countdown");
    EXPECT_EQ(entrances.count, 1);
}

TEST(Session, ComesBackWhenTheServerCanBeReachedAgain) {
    Match match({.game = "ludovorn"});
    Player& me = match.player();
    waitForBetting(me);
    // Only HTTP is refused, yet the client has to show internetPanel and close its open connection
    // as well.
    match.server.refuseHttp();
    me.waitFor("internetPanel", 3);
    me.waitUntil([&] { return match.server.connections() == 0; }, 1, "the connection to close");
    me.screenshot("ludovorn-no-internet");
    match.server.refuseHttp(false);
    me.waitUntilGone("internetPanel", 3);
    me.waitUntil([&] { return match.server.connections() == 1; }, 3, "a new connection");
    waitForBetting(me);

    match.server.dropConnections();
    me.waitFor("Reconnectionpanel", 1);
    me.run(0.3f);
    me.screenshot("ludovorn-reconnecting");
    me.waitUntilGone("Reconnectionpanel");
    waitForBetting(me);

    // After the server's own disconnect the connection tries again by itself, a moment later.
    match.server.disconnect();
    me.waitFor("Reconnectionpanel", 1);
    me.waitUntil([&] { return match.server.connections() == 1; }, 2.5f, "a connection after the server's disconnect");
    me.waitUntilGone("Reconnectionpanel");
    waitForBetting(me);
}

TEST(Session, PingsEveryTwoSecondsAcrossReconnectionsAndShowsTheLatency) {
    Match match({.game = "ludovorn"});
    Player& me = match.player();
    waitForBetting(me);
    // If each reconnection started a ping loop beside the old one, two drops would leave three
    // loops, and about 15 pings in the ten seconds below instead of 5.
    for (int i = 0; i < 2; ++i) {
        match.server.dropConnections();
        me.waitUntilGone("Reconnectionpanel");
        waitForBetting(me);
    }
    match.server.forget();
    me.run(10);
    EXPECT_NEAR(match.server.received("ping").size(), 5, 1);
    const auto latency = [&] { return parseInt(replaceAll(me.text("pingText"), "ms", "")); };
    EXPECT_LE(latency(), 100);
    EXPECT_EQ(me.node("pingText").get<Text>().color(), kGreen);
    // A delay of 0.12 seconds puts the reading between 100 and 200, the yellow range; 0.3 below
    // takes it to 200 or more, the red one.
    match.server.delay(0.12, "pong");
    me.waitUntil([&] { return latency() > 100; }, 5, "a slower pong");
    EXPECT_LT(latency(), 200);
    EXPECT_EQ(me.node("pingText").get<Text>().color(), (Color{1, 0.92156863f, 0.015686275f}));
    match.server.release();
    match.server.delay(0.3, "pong");
    me.waitUntil([&] { return latency() >= 200; }, 5, "a slow pong");
    EXPECT_EQ(me.node("pingText").get<Text>().color(), Color::parse("#FF4D5E").value());
    // One that comes over a long frame reads the time it took.
    stallOverTheNextPing(match);
    EXPECT_GE(latency(), 1000) << me.text("pingText");
}

// What the server says is wrong: a bet too late, a cash-out twice, and its own trouble.
TEST(Session, TheServersComplaintsAreShownAndChangeNothing) {
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1, 1}})}})));
    Player& me = match.player();
    waitForBetting(me);
    // With the countdown and the first roll's timer withheld, the client still offers Play while
    // the server is already playing, which is how a bet comes too late.
    match.server.swallow("gameTimer");
    match.server.swallow("rollDiceTimer", {.count = 1});
    me.waitUntil([&] { return match.server.call("state").at("phase").asText() == "playing"; });
    me.tap("PlayBetButton");
    me.waitForText("ErroeToast/body", "Bets are closed for this game.");
    me.run(0.4f);
    me.screenshot("ludovorn-error-toast");
    EXPECT_DOUBLE_EQ(match.server.balance(), 1000);
    match.server.release();

    match.server.call("complain", Json::object({{"event", "gameErrorStatus"}, {"text", "<b>Table closed"}}));
    me.waitFor("SomethingWentwrong");
    me.run(0.4f);
    me.screenshot("ludovorn-something-wrong");
    me.tap("SomethingWentwrong/closeButton");
    match.server.call("complain", Json::object({{"event", "errorStatus"}, {"text", "oops"}}));
    me.waitFor("SomethingWentwrong");
    me.tap("SomethingWentwrong/closeButton");
    match.server.call("complain", Json::object({{"event", "errorCashout"}, {"text", "<b>Too late"}}));
    // The opening bracket is escaped, so that a message from the server shows as written instead
    // of being read as a rich-text tag.
    me.waitForText("ErroeToast/body", "<lt>b>Too late");
    EXPECT_GE(me.vibrations(), 2);
    EXPECT_FALSE(me.hasQuit());
}

}  // namespace mg::test

namespace mg::test {

TEST(Latency, KeepsItsBeatAndReadsEachAnswerAgainstTheLatestPing) {
    expectBeatAndReadings(
        {.game = "ludovorn"}, "pingText", 2, [](Player& me) { waitForBetting(me); }, "ludovorn");
}

}  // namespace mg::test

namespace mg::test {

// The way out needs no connection: while the line is down, the back key, the leave button and the settings' leave all
// bring the confirmation over the reconnecting panel, and its leave goes home.
TEST(Session, IsLeftWhileTheLineIsDown) {
    const std::vector<std::vector<const char*>> ways = {{}, {"LeaveBtn"}, {"SettingBtn", "SettingPanel/LeaveBtn"}};
    for (const auto& taps : ways) {
        SCOPED_TRACE(taps.empty() ? "back key" : taps.front());
        Match match({.game = "ludovorn"});
        Player& me = match.player();
        waitForBetting(me);
        // Set before the drop: a client that could connect again would soon be back, and the way
        // out would be tried on a live line.
        match.server.setDoor("connections", "reject");
        match.server.dropConnections();
        me.waitFor("Reconnectionpanel", 1);
        me.run(2);
        if (taps.empty()) me.pressBack();
        for (const char* control : taps) me.tap(control);
        EXPECT_FALSE(me.canTap("SettingBtn")) << "the confirmation does not cover the top bar";
        if (taps.size() == 1) {
            me.run(0.5f);
            me.screenshot("ludovorn-leave-while-down");
        }
        me.tap("ExitBtn");
        EXPECT_TRUE(me.hasQuit());
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

}  // namespace mg::test
