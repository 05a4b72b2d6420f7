#include <gmock/gmock.h>

#include "games/nimbar/ping_q.h"
#include "moves.h"
#include "tests/support/latency.h"

namespace mg::test {
namespace {

// The cash-out kept while the join was unanswered goes after that answer, at the multiplier tapped, and is paid.
void expectTheKeptCashOut(Match& match, Player& me, const WireEvent& answer, const std::string& tapped) {
    const WireEvent request = match.waitForReceived("CashOutAmount");
    EXPECT_GE(request.time, answer.time);
    EXPECT_EQ(formatFixed(request.data.at("multiplier").asFloat(), 2) + "x", tapped);
    me.waitFor("cashOutToast");
}

}  // namespace

TEST(Launch, AnUnreadableRecordShowsTheErrorAndConnectsNobody) {
    for (const MatchOptions& options : {MatchOptions{.game = "nimbar", .encrypted = true},
                                        MatchOptions{.game = "nimbar", .without = {"contestData"}}}) {
        Match match(options);
        Player& me = match.player();
        me.pause();
        me.resume();
        me.run(12);
        me.screenshot("nimbar-unreadable");
        EXPECT_EQ(match.server.connections(), 0);
        EXPECT_FALSE(me.sees("NoNetDialog"));
        me.tap("SomethingWentWrongPanel/BackButton");
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

TEST(Launch, GivesTheLimitsTheDefaultAvatarAndSilenceWhenLive) {
    Match match({.game = "nimbar", .overrides = Json::parse(R"({"isLive": true, "player_data": {"avatar": null},
                                                                "contestData": {"min_bet": 50, "max_bet": 5000}})")});
    Player& me = match.player();
    me.forget();
    waitForBetting(me);
    EXPECT_THAT(me.texts("chips/label"), testing::ElementsAre("₹50", "₹1535", "₹3020", "₹5000"));
    EXPECT_EQ(match.waitForReceived("joinGame").data.at("imageID"), Json("avatar1"));
    EXPECT_THAT(me.logLines(), testing::IsEmpty());
}

TEST(Splash, GivesUpAfterTenSecondsUnlessAuthenticationFailed) {
    Match silent({.game = "nimbar", .scripted = true});
    silent.run(9.5f);
    EXPECT_FALSE(silent.player().sees("NoNetDialog"));
    EXPECT_TRUE(silent.player().sees("SplashScreen/connecting"));
    silent.run(1);
    EXPECT_TRUE(silent.player().canTap("NoNetDialog/BackButton"));

    Match refused({.game = "nimbar", .overrides = Json::object({{"auth_token", "not-the-token"}})});
    refused.run(11);
    refused.player().screenshot("nimbar-authentication-failed");
    EXPECT_FALSE(refused.player().sees("NoNetDialog"));
    EXPECT_FALSE(refused.player().sees("SplashScreen/connecting"));
    EXPECT_TRUE(refused.player().canTap("AuthenticationFailedPanel/BackButton"));
}

TEST(DroppedSocket, JoinsAgainSoThatTheStakeCanBeCashedOut) {
    const std::pair<const char*, bool> cases[] = {{"CASH OUT", false}, {"CASH OUT\n110.0", false}, {"CASH OUT", true}};
    for (const auto& [dropAt, byTheServer] : cases) {
        SCOPED_TRACE(std::string(dropAt) + (byTheServer ? ", by the server" : ""));
        Match match(flights({5}));
        Player& me = match.player();
        bet(me);
        me.waitForText("BetBtn/label", dropAt);
        byTheServer ? match.server.disconnect() : match.server.dropConnections();
        match.waitForSent("roomJoined", 2);
        waitForMultiplier(me, 1.6f);
        EXPECT_GE(cashOut(match), 160);
        EXPECT_EQ(match.server.received("authPlayer").size(), 2u);
    }
}

// A cash-out tapped while the socket is down cannot go ahead of the next join, nor before that join's answer says what
// rides. The tap is kept: the button waits as for any cash-out, and the cash-out goes once, at the multiplier tapped,
// as soon as the answer finds the stake riding.
TEST(DroppedSocket, KeepsACashOutTappedWhileDownForTheJoinsAnswer) {
    MatchOptions options = flights({5});
    options.settings = Json::object({{"isLoggerEnabled", true}});
    Match match(options);
    Player& me = match.player();
    bet(me);
    waitForMultiplier(me, 1.1f);
    match.server.dropConnections();
    me.run(0.2f);
    const std::string tapped = me.text("xValue");
    me.tap("BetBtn");
    EXPECT_TRUE(match.server.received("CashOutAmount").empty());
    EXPECT_FALSE(me.logged("CashOutAmount =>"));
    EXPECT_FALSE(me.canTap("BetBtn"));
    EXPECT_TRUE(betLabel(me).starts_with("CASH OUT")) << betLabel(me);
    me.screenshot("nimbar-cash-out-kept-while-down");

    expectTheKeptCashOut(match, me, match.waitForSent("roomJoined", 2), tapped);
    me.run(1);
    EXPECT_EQ(match.server.received("CashOutAmount").size(), 1u);
    expectServersWallet(match);
}

// The answer to a join tells what this connection has riding: a bet that went out before it would be wiped by it, while
// the server holds it, and a socket that is down carries none. Until then PLAY takes no bet, says why, and stays to be
// tapped.
TEST(DroppedSocket, TakesNoBetUntilTheJoinIsAnswered) {
    enum class Loss { SocketBroke, ServerHungUp, StillDown };
    const std::pair<const char*, Loss> cases[] = {{"the socket broke", Loss::SocketBroke},
                                                  {"the server hung up", Loss::ServerHungUp},
                                                  {"the socket is still down", Loss::StillDown}};
    for (const auto& [name, loss] : cases) {
        SCOPED_TRACE(name);
        Match match(flights({5}, 30));
        Player& me = match.player();
        waitForBetting(me);
        if (loss == Loss::StillDown) {
            match.server.ignoreConnections();
            match.server.dropConnections();
            me.run(0.5f);
        } else {
            match.server.delay(2, "roomJoined");
            loss == Loss::ServerHungUp ? match.server.disconnect() : match.server.dropConnections();
            match.waitForReceived("joinGame", 2);
        }
        me.tap("BetBtn");
        me.step();
        me.screenshot(std::string("nimbar-bet-before-the-join-is-answered-") +
                      (loss == Loss::StillDown ? "down" : "late"));
        EXPECT_TRUE(match.server.received("placeBet").empty());
        EXPECT_EQ(betLabel(me), "PLAY");
        EXPECT_TRUE(me.canTap("BetBtn"));
        EXPECT_EQ(me.text("Toast"), "Wait for next round.");
        if (loss == Loss::StillDown) match.server.allowConnections();
        match.waitForSent("roomJoined", 2);
        const auto& values = me.engine().shared<nimbar::Values>();
        // Then the betting opens again, once the round's time and a pong have come.
        me.waitUntil([&] { return values.IsRoomJoined && values.NextRoundWait && values.pingSuccess; }, kPatience,
                     "the join's answer");
        bet(me);
        me.waitUntil([&] { return betLabel(me) == "ACCEPTED"; }, kPatience, "the bet to be accepted");
        me.run(1);
        EXPECT_EQ(match.server.received("placeBet").size(), 1u);
        EXPECT_EQ(betLabel(me), "ACCEPTED");
        EXPECT_EQ(storedStake(me), match.server.call("state").at("stake").asInt());
    }
}

// A socket that comes back by itself has its join answered late, by when the round it left may be over. A cash-out
// tapped in between would name a round that may be gone and a stake that may be paid: it waits for the answer, and goes
// if the answer finds the stake riding; if not, the player is told that it did not happen. The stake is cashed out
// once, and the next round keeps its own whatever the server says late of the last.
TEST(DroppedSocket, SendsNoCashOutUntilItsJoinIsAnswered) {
    for (const bool isRoundOver : {false, true}) {
        SCOPED_TRACE(isRoundOver ? "the round ended meanwhile" : "the round still flies");
        Match match(withChoices(flights({isRoundOver ? 1.3 : 5, 5}, 8),
                                Json::object({{"nimbar.slowJoin", 3}, {"nimbar.refusalAfterNextBet", true}})));
        Player& me = match.player();
        bet(me);
        waitForMultiplier(me, 1.2f);
        expectServersWallet(match);
        match.server.dropConnections();
        match.waitUntil(
            [&] {
                return match.server.received("joinGame").size() == 2 &&
                       match.server.call("state").at("gameID").asText() == (isRoundOver ? "round2" : "round1");
            },
            kPatience, "the join of the socket that came back");
        const std::string tapped = me.text("xValue");
        me.tap("BetBtn");
        me.step();
        EXPECT_TRUE(match.server.received("CashOutAmount").empty());
        EXPECT_FALSE(me.canTap("BetBtn")) << "the cash-out waits, as any does for its answer";

        const WireEvent answer = match.waitForSent("roomJoined", 2);
        if (isRoundOver) {
            me.waitForText("Toast", "Cashout Unsucessful.");
            EXPECT_TRUE(match.server.received("CashOutAmount").empty());
            // The outage turned the line red: a bet waits for a pong as fast as a bet needs.
            const auto& values = me.engine().shared<nimbar::Values>();
            me.waitUntil([&] { return values.IsRoomJoined && values.pingSuccess; }, kPatience, "a pong");
            bet(me);
            me.waitForText("BetBtn/label", "ACCEPTED");
            waitForMultiplier(me, 1.6f);
            EXPECT_EQ(storedStake(me), 100);
            expectServersWallet(match);
            EXPECT_GE(cashOut(match), 160);
        } else {
            expectTheKeptCashOut(match, me, answer, tapped);
        }
        me.run(1);
        EXPECT_EQ(match.server.received("CashOutAmount").size(), 1u);
        expectServersWallet(match);
        const double lost = isRoundOver ? 100 : 0;
        EXPECT_NEAR(match.server.balance(),
                    1000 - lost - 100 + match.server.call("state").at("cashedAt").asDouble() * 100, 0.001);
    }
}

// Dropped in "Get Ready", the socket comes back to a room that no longer takes bets, and may hear no tick of the
// count-down with the answer. The slot looks as the count-down has it, closed, with the stake that the server says it
// holds, and none where the bet was lost on the way.
TEST(DroppedSocket, InTheCountdownShowsOnlyTheStakeThatTheServerHolds) {
    for (const bool hasArrived : {true, false}) {
        SCOPED_TRACE(hasArrived ? "the bet arrived" : "the bet was lost");
        MatchOptions options = withChoices(
            flights({5}), Json::object({{"nimbar.countdownNotCreated", true}, {"nimbar.joinWithoutTick", true}}));
        options.serverOptions.set("readySeconds", 8);
        Match match(options);
        Player& me = match.player();
        if (!hasArrived) match.server.swallow("placeBet", {.count = 1, .fromClient = true});
        bet(me);
        me.waitFor("WaitingScreen");
        match.server.dropConnections();
        match.server.hold("waitingTimerTime");  // nor a tick for a while after it
        EXPECT_EQ(match.waitForSent("roomJoined", 2).data.at("roomStatus"), Json("countdown"));
        me.run(0.5f);
        me.screenshot(hasArrived ? "nimbar-countdown-rejoined-with-a-stake"
                                 : "nimbar-countdown-rejoined-without-a-stake");
        EXPECT_EQ(betLabel(me), hasArrived ? "ACCEPTED" : "Wait for next\nround!");
        EXPECT_FALSE(me.canTap("BetBtn"));
        match.server.release("waitingTimerTime");

        waitForMultiplier(me, 1.3f);
        expectServersWallet(match);
        if (hasArrived) {
            EXPECT_GE(cashOut(match), 130);
            expectServersWallet(match);
        } else {
            EXPECT_FALSE(betLabel(me).starts_with("CASH OUT")) << betLabel(me);
            EXPECT_FALSE(me.canTap("BetBtn"));
            EXPECT_EQ(storedStake(me), 0);
        }
    }
}

TEST(DroppedSocket, OfARoundThatIsOverLeavesTheNextRoundToCome) {
    Match match(flights({1.2}, 4));
    Player& me = match.player();
    bet(me);
    match.waitForSent("sendGameStatus", 2);
    match.server.disconnect();
    EXPECT_EQ(match.waitForReceived("joinGame", 2).data.at("nextRound"), Json(true));
    bet(me);
    EXPECT_FALSE(me.sees("NextRoundButton"));
    EXPECT_EQ(match.server.received("placeBet").size(), 2u);
}

// The server may say the room again on a live connection, as it was before a bet or a cash-out of this connection
// arrived. The bet stays placed, and the stake is cashed out once, whether its answer came before or comes after.
TEST(Join, SaidAgainLeavesTheBetAndItsCashOutAsThisConnectionMadeThem) {
    for (const bool isAnsweredLate : {false, true}) {
        SCOPED_TRACE(isAnsweredLate ? "the answer comes after the end" : "the answer comes first");
        Match match(withChoices(flights({2.5}, 6), Json::object({{"nimbar.joinAgain", true},
                                                                 {"nimbar.cashOutReplyAfterEnd", isAnsweredLate}})));
        Player& me = match.player();
        bet(me);
        EXPECT_FALSE(match.waitForSent("roomJoined", 2).data.at("isJoined").asBool());
        me.run(0.5f);
        EXPECT_EQ(betLabel(me), "ACCEPTED");
        EXPECT_EQ(storedStake(me), 100);
        expectServersWallet(match);

        waitForMultiplier(me, 1.5f);
        me.tap("BetBtn");
        EXPECT_FALSE(match.waitForSent("roomJoined", 3).data.at("isCashOut").asBool());
        me.run(0.3f);
        me.screenshot(isAnsweredLate ? "nimbar-room-said-again-while-cashing-out"
                                     : "nimbar-room-said-again-after-paying");
        EXPECT_FALSE(me.canTap("BetBtn")) << betLabel(me);
        if (me.canTap("BetBtn")) me.tap("BetBtn");
        me.waitFor("Blast");
        me.run(0.5f);
        EXPECT_EQ(match.server.received("placeBet").size(), 1u);
        EXPECT_EQ(match.server.received("CashOutAmount").size(), 1u);
        EXPECT_NE(me.text("Toast"), "Cashout Unsucessful.");
        const double cashedAt = match.server.call("ledger").at(0).at("cashedAt").asDouble();
        EXPECT_GE(cashedAt, 1.5);
        EXPECT_NEAR(match.server.balance(), 1000 - 100 + cashedAt * 100, 0.001);
        expectServersWallet(match);
    }
}

// A room that lacks a key of the join has still answered it: the splash closes, and the
// join ends at that key, with no ping going and no round taken for the room's. No "no internet" follows.
TEST(Join, ThatLacksAKeyStillEndsTheWaitForIt) {
    for (const char* key : {"gameStatus", "roomStatus", "gameID", "isJoined"}) {
        SCOPED_TRACE(key);
        Json room = Json::object({{"gameStatus", "waiting"},
                                  {"gameID", "round1"},
                                  {"roomStatus", "created"},
                                  {"isJoined", false},
                                  {"isCashOut", false}});
        room.erase(key);
        MatchOptions options = flights({5});
        options.beforeGame = [room](StandIn& server) { server.reply("joinGame", "roomJoined", room); };
        Match match(options);
        match.expectErrors();
        Player& me = match.player();
        match.waitForSent("roomJoined");
        me.run(1);
        EXPECT_FALSE(me.sees("SplashScreen"));
        EXPECT_FALSE(me.sees("ReconnectingDialog"));
        const auto& values = me.engine().shared<nimbar::Values>();
        EXPECT_EQ(values.GameID, "");
        EXPECT_TRUE(match.server.received("ping").empty());
        me.run(10);
        EXPECT_FALSE(me.sees("NoNetDialog"));
    }
}

// A room record that leaves out whether the stake was cashed out says that it was not.
TEST(Join, WithoutIsCashOutIsTakenAsNotCashedOut) {
    Match match(withChoices(flights({5}), Json::object({{"nimbar.joinWithoutCashOut", true}})));
    Player& me = match.player();
    bet(me);
    me.waitForText("BetBtn/label", "CASH OUT\n110.0");
    match.server.dropConnections();
    EXPECT_FALSE(match.waitForSent("roomJoined", 2).data.contains("isCashOut"));
    waitForMultiplier(me, 1.6f);
    EXPECT_GE(cashOut(match), 160);
    expectServersWallet(match);
    EXPECT_FALSE(me.sees("NoNetDialog"));
}

TEST(Offline, APauseIsNoLeaveAndTheReturnOneReconnection) {
    Match match(flights({5}, 20));
    Player& me = match.player();
    waitForBetting(me);
    match.setOnline(false);
    me.waitFor("NoNetDialog", 1.2f);
    me.pause();
    me.run(2);
    me.resume();
    me.run(1.5f);
    EXPECT_TRUE(me.sees("NoNetDialog"));
    match.setOnline(true);
    // The reconnecting dialog opens as the reconnection goes out, so betting without it is the join that follows.
    match.waitForReceived("reconnection");
    me.waitUntil([&] { return !me.sees("ReconnectingDialog") && betLabel(me) == "PLAY"; }, kPatience, "the rejoin");
    waitForBetting(me);
    EXPECT_EQ(match.server.received("reconnection").size(), 1u);
    // The socket may come back by itself first and join once more before the reconnection replaces it.
    EXPECT_THAT(match.server.received("joinGame").size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
    EXPECT_EQ(match.server.connections(), 1);
    EXPECT_THAT(me.analytics(), testing::Not(testing::Contains("Game On Background")));
}

// The network comes back after a round has ended, and the socket that it brings is lost before its join is answered.
// Nothing brings another by itself, so the next round is offered: the reconnecting dialog must not cover it.
TEST(Offline, AReturnWhoseSocketIsLostBeforeItsJoinLeavesTheNextRoundToTap) {
    Match match(flights({1.2}, 30));
    Player& me = match.player();
    const auto& values = me.engine().shared<nimbar::Values>();
    me.waitUntil([&] { return values.GameState == nimbar::RocketState::END; }, kPatience, "the round to end");
    match.setOnline(false);
    me.waitFor("NoNetDialog", 1.2f);
    match.server.delay(5, "roomJoined");
    match.setOnline(true);
    match.waitForReceived("reconnection");
    match.server.dropConnections();
    match.server.release();
    me.run(2);
    me.screenshot("nimbar-return-lost-before-its-join");
    EXPECT_TRUE(me.canTap("NextRoundButton"));
    me.tap("NextRoundButton");
    waitForBetting(me);
    EXPECT_FALSE(me.sees("ReconnectingDialog"));
}

TEST(Background, ThatOutlastsARoundLeavesNoFrozenMultiplier) {
    Match match(flights({1.5, 4}, 6));
    Player& me = match.player();
    bet(me);
    waitForMultiplier(me, 1.2f);
    cashOut(match);
    me.pause();
    me.run(4);
    me.resume();
    bet(me);
    waitForMultiplier(me, 2);
    EXPECT_GE(cashOut(match), 200);
}

TEST(PoorConnection, WarnsWithoutBlockingTheCashOut) {
    Match match(flights({5}));
    Player& me = match.player();
    bet(me);
    me.waitFor("Rocket");
    match.server.swallow("pong");
    me.waitFor("PoorConnectionDialog", 4);
    me.run(0.4f);
    me.screenshot("nimbar-poor");
    EXPECT_GT(cashOut(match), 100);
    match.server.release();
    me.waitUntilGone("PoorConnectionDialog", 4);
}

// A pong later than a second that comes over a long frame is as late as one that comes after the first second: the
// dialog warns of it.
TEST(PoorConnection, WarnsOfALatePongThatComesOverALongFrame) {
    Match match(flights({5}));
    Player& me = match.player();
    bet(me);
    me.waitFor("Rocket");
    match.server.delay(1.05, "pong", {.count = 1});
    stallOverTheNextPing(match);
    me.run(0.7f);  // to the end of the ping's first second, which reads it
    EXPECT_TRUE(me.sees("PoorConnectionDialog")) << me.text("pingTxt");
}

// The monitor has no end of its own: every round that follows a crash is judged as the first was.
TEST(PoorConnection, IsJudgedAsMuchAfterARoundHasEnded) {
    Match match(flights({1.1, 3}, 10));
    Player& me = match.player();
    bet(me);
    me.waitFor("Blast");
    match.waitForReceived("joinGame", 2);
    waitForBetting(me);
    EXPECT_EQ(me.node("pingTxt").get<Text>().color(), me.scene().color("good"));

    match.server.swallow("pong");
    me.waitFor("PoorConnectionDialog", 4.5f);
    EXPECT_EQ(me.text("pingTxt"), "2000");
    EXPECT_EQ(me.node("pingTxt").get<Text>().color(), kRed);
    me.tap("BetBtn");
    EXPECT_EQ(me.text("Toast"), "Internet is too slow..");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);

    match.server.release();
    me.waitUntilGone("PoorConnectionDialog", 4);
    me.tap("BetBtn");
    EXPECT_EQ(betLabel(me), "ACCEPTED");
    EXPECT_EQ(match.server.received("placeBet").size(), 2u);
}

TEST(Round, ThatEndsForThisPlayerAloneOffersTheNextOne) {
    const std::pair<const char*, std::function<void(Match&)>> endings[] = {
        {"no room", [](Match& match) { match.server.emitRaw("roomJoined", ""); }},
        {"playerGameStatus", [](Match& match) { match.server.emit("playerGameStatus", "end"); }},
        {"kicked",
         [](Match& match) {
             auto& monitor = match.player().scene().root().get<nimbar::PingQ>();
             // Each uses up a frame's 0.04 s of the 1.5 s allowed, and a green one gives them back.
             for (int i = 0; i < 75; ++i) monitor.Enqueue(i == 37 ? 50 : 2100);
             EXPECT_FALSE(match.player().sees("NextRoundButton"));
             monitor.Enqueue(2100);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Match match(flights({2}, 30));
        Player& me = match.player();
        waitForBetting(me);
        match.server.call("freeze");
        end(match);
        me.run(3);
        me.screenshot("nimbar-next-round");
        EXPECT_EQ(match.server.received("joinGame").size(), 1u);
        me.tap("NextRoundButton");
        EXPECT_EQ(match.waitForReceived("joinGame", 2).data.at("nextRound"), Json(true));
        waitForBetting(me);
        EXPECT_FALSE(me.sees("NextRoundButton"));
    }
}

TEST(ServerTrouble, OpensItsDialog) {
    Match match(flights({2}, 30));
    Player& me = match.player();
    waitForBetting(me);
    match.send("walletDetails", Json::parse(R"({"isDone":true,"data":{"winning_balance":10,"reward_balance":5}})"));
    match.send("walletDetails", Json::object({{"isDone", false}}));
    EXPECT_EQ(me.text("walletAmtValue"), "<sprite=0> 15");
    me.run(0.4f);
    me.screenshot("nimbar-login-again");
    me.tap("LoginAgainPanel/closeButton");

    match.send("errorStatusGlobal", Json::object({{"error_code", "E42"}, {"error_msg", "<b>Out of fuel"}}));
    me.run(0.4f);
    me.screenshot("nimbar-error");
    EXPECT_EQ(me.text("SomethingWentWrongPanelErrorCode"), "E42");
    EXPECT_EQ(me.text("SomethingWentWrongPanelSubheading"), literal("<b>Out of fuel"));
    me.tap("SomethingWentWrongPanel/closeButton");
    match.send("errorStatus", Json("not JSON"));
    me.tap("SomethingWentWrongPanel/closeButton");

    match.send("walletApiStatus", Json::object({{"status", false}}));
    me.run(6);
    me.screenshot("nimbar-expired");
    EXPECT_EQ(match.server.connections(), 0);
    me.tap("SessionExpiredScreen/LoginButton");
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

TEST(Junk, OnAnyEventIsLoggedAndDropped) {
    Match match(flights({1.5}));
    Player& me = match.player();
    waitForBetting(me);
    me.tap("filterBtn");
    me.tap("BetHistoryPanel/closeButton");
    me.tap("BetBtn");
    waitForMultiplier(me, 1.1f);
    cashOut(match);
    match.server.call("freeze");
    match.server.setScripted(true);
    match.server.replyRaw("ping", "pong");
    match.server.emit("cancelRequest", Json::object({{"status", false}, {"betNum", "bet1"}, {"betAmt", 100}}));

    for (const char* event :
         {"livePlayerList", "multiplerList", "multiplyerHistory", "CashouRequest", "cancelRequest", "walletDetails",
          "roomJoined", "secondComedownDetails", "sendGameStatus", "multipler", "nextRoundTime", "waitingTimerTime"}) {
        for (const Junk& junk : mutationsOf(match.server.sent(event).back().data)) match.send(event, junk);
    }
    for (const char* event :
         {"authStatus",       "livePlayerList",    "multiplerList", "multiplyerHistory",     "CashouRequest",
          "cancelRequest",    "walletDetails",     "multipler",     "secondComedownDetails", "sendGameStatus",
          "nextRoundTime",    "waitingTimerTime",  "errorBetPlace", "playerGameStatus",      "balance",
          "winnerPlayerList", "sendWinningPlayer", "pong",          "walletApiStatus",       "roomJoined",
          "errorStatus",      "errorStatusGlobal"}) {
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
    }
    EXPECT_TRUE(me.logged("Multipler Exception"));
    me.tap("SomethingWentWrongPanel/BackButton");
    EXPECT_TRUE(me.hasQuit());
}

}  // namespace mg::test

namespace mg::test {

// A pong that does not come reads as lost at the end of the second second, and the next ping goes then: a server that
// answers none still hears a ping every two seconds.
TEST(Latency, PingsEveryTwoSecondsWhileNoPongComes) {
    Match match({.game = "nimbar", .serverOptions = Json::parse(R"({"choices":{"any.neverPong":true}})")});
    match.run(3);
    expectPingsEvery(match, "ping", {2});
}

// A join said again whose gameID is written as a number keeps the bet of this connection, as one whose gameID is text
// does.
TEST(Join, SaidAgainWithANumericGameIdKeepsTheBet) {
    for (const Json& gameID : {Json("7"), Json(7)}) {
        SCOPED_TRACE(gameID.dump());
        Match match({.game = "nimbar", .scripted = true});
        Player& me = match.player();
        match.waitForReceived("authPlayer");
        match.send("authStatus", Json::object({{"status", true}}));
        match.waitForReceived("joinGame");
        const Json room = Json::object({{"gameStatus", "waiting"},
                                        {"gameID", gameID},
                                        {"roomStatus", "created"},
                                        {"isJoined", false},
                                        {"isCashOut", false}});
        match.send("roomJoined", room);
        match.send("walletDetails",
                   Json::object({{"isDone", true}, {"data", Json::object({{"winning", "1000"}, {"rewards", "0"}})}}));
        match.send("nextRoundTime", Json(10));
        bet(me);
        match.waitForReceived("placeBet");
        EXPECT_EQ(betLabel(me), "ACCEPTED");
        match.send("roomJoined", room);  // as it was before the bet arrived
        me.run(0.5f);
        EXPECT_EQ(betLabel(me), "ACCEPTED");
        EXPECT_EQ(storedStake(me), 100);
        EXPECT_FALSE(me.canTap("BetBtn"));
    }
}

}  // namespace mg::test
