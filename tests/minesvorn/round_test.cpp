#include <gmock/gmock.h>

#include "moves.h"
#include "platform/base/numbers.h"
#include "platform/ui/image.h"

namespace mg::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

void shoot(Player& me, const std::string& name) {
    me.run(0.5f);
    me.screenshot("minesvorn-" + name);
    EXPECT_THAT(me.cutTexts(), ElementsAre()) << name;
}

Color shadeOf(const Player& me, int index) {
    return me.node(box(index) + "/face").get<Image>().color();
}

}  // namespace

// On a phone busy elsewhere for seconds at a time, the start countdown and the turn's clock lose every frame whole,
// as the server's do: the screen reads the server's time, and the turn is given up when the server ends it.
TEST(Round, KeepsTheServersTimeThroughFramesOfSeconds) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    me.tap("bidButton2");
    me.tap("playButton");
    me.waitForText("counting", "Game Starts In...\n<size=250%>3");
    match.stall(2);
    me.step();
    EXPECT_EQ(me.text("counting"), "Game Starts In...\n<size=250%>1");
    match.stall(3);
    me.step();
    EXPECT_EQ(me.text("TimeCounter"), "8");
    for (int i = 0; i < 3; ++i) match.stall(2);
    me.step();
    EXPECT_EQ(me.text("TimeCounter"), "2");
    me.screenshot("minesvorn-turn-through-long-frames");
    EXPECT_THAT(match.server.received("timerOver"), testing::IsEmpty());
    match.stall(2.5f);
    me.step();
    EXPECT_EQ(match.server.received("timerOver").size(), 1u);
}

// A turn whose start is handled at the end of a long frame is not given up in that same frame.
TEST(Round, BegunAtTheEndOfALongFrameIsNotGivenUpAtOnce) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    me.tap("bidButton2");
    me.tap("playButton");
    match.stall(14);
    me.step();
    EXPECT_THAT(match.server.received("timerOver"), testing::IsEmpty());
}

TEST(Round, IsWonThroughALostConnectionAndTheBackground) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    shoot(me, "home");
    me.tap("bidButton2");
    me.tap("playButton");
    me.waitForText("counting", "Game Starts In...\n<size=250%>3");
    EXPECT_EQ(me.text("walletAmount"), "840.00");
    EXPECT_EQ(me.text("playButton"), "Accepted");
    EXPECT_FALSE(me.canTap("box"));
    shoot(me, "countdown");
    me.waitFor("gamePlayPanel");
    EXPECT_EQ(me.text("nextWinning"), "1.2X");

    const int first = hitSix(match);
    match.setOnline(false);
    me.waitFor("internetDisconect");
    shoot(me, "offline");
    match.setOnline(true);
    const int second = hitSix(match);
    EXPECT_FALSE(me.sees(box(first) + "/winImage"));
    EXPECT_EQ(me.text(box(second) + "/multipliervalue"), "1.49x");

    me.pause();
    me.run(3);
    me.resume();
    me.waitUntilGone("reconecting");
    EXPECT_EQ(me.text("TimeCounter"), "7");
    EXPECT_EQ(me.text("bat"), "<size=130%>11</size> sixes left");
    hitSix(match);
    shoot(me, "sixes");
    EXPECT_EQ(me.text("cashOutButton"), "<sprite=0> Cash Out<size=120%> ₹302.40");

    me.tap("cashOutButton");
    me.waitForText("winningMultiplier", "Cash Out @ 1.89X");
    EXPECT_EQ(me.text("cashOutAmount"),
              "<size=100%><sprite=0></size>You won <size=125%>₹302.40</size>\n"
              "<COLOR=white>Cash out @ <size=125%>1.89x</size>");
    EXPECT_EQ(countFaces(me, "boxes/bomb"), 3);
    shoot(me, "won");
    EXPECT_GT(me.nodes("coin").size(), 5u);
    EXPECT_EQ(me.text("walletAmount"), "1142.40");
    EXPECT_DOUBLE_EQ(match.server.balance(), 1142.4);

    me.waitFor("home", 2);
    EXPECT_EQ(countFaces(me, "boxes/star"), 16);
    EXPECT_EQ(me.text("bidAmount"), "₹160");
    me.tap("logoutButton");
    shoot(me, "leave");
    me.tap("logout/leaveButton");
    me.waitForQuit();
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    EXPECT_TRUE(me.logged(R"(Send{"eventName":"Game CashOut","data":{"playerID":"player1"}})"));
    EXPECT_TRUE(me.logged("ins56"));
    EXPECT_THAT(me.analytics(), ElementsAre("Game Play", "Game Place Bet", "Game Play", "Game On Background",
                                            "Game On Foreground", "Game Play", "Game CashOut"));
    EXPECT_THAT(me.sounds(), IsSupersetOf({"click", "countdown", "box", "win"}));
}

TEST(Round, EndsOnAWicketOnEveryGridAndTheNextBegins) {
    for (const auto& [side, mines] : {std::pair{3, 2}, {4, 3}, {5, 5}}) {
        const std::string mode = fmt::format("{0}x{0}", side);
        SCOPED_TRACE(mode);
        Match match({.game = "minesvorn", .mode = mode, .platform = "zentrix_ludo"});
        Player& me = match.player();
        startRound(match);
        for (const char* id : {"batsman", "bowler", "playerlist"}) EXPECT_EQ(std::ssize(me.nodes(id)), side);
        const Json bet = match.waitForSent("walletDetails").data;
        EXPECT_EQ(me.text("batsman[1]"), bet.at("player_obj").at(1).at("better_name").asText());
        EXPECT_NEAR(me.pixelOf("row").y, me.pixelOf(box(bet.at("rowPercent").asInt() * side)).y, 1);
        EXPECT_NEAR(me.pixelOf("col").x, me.pixelOf(box(bet.at("columnPercent").asInt())).x, 1);

        const int six = hitSix(match);
        EXPECT_THAT(me.text("cashOutButton"), testing::StartsWith("<sprite=0> Cash Out  <sprite=1><size=120%>1"));
        shoot(me, mode);
        const int unopened = match.server.call("closed").at("sixes").at(0).asInt();
        tapClosed(match, "wickets");
        me.waitFor("gameOver");
        shoot(me, "out-" + mode);
        EXPECT_EQ(countFaces(me, "boxes/bomb"), mines);
        EXPECT_EQ(shadeOf(me, six), kWhite);
        EXPECT_EQ(shadeOf(me, unopened), me.scene().color("disabledColor"));

        startRound(match);
        EXPECT_EQ(me.text("bat"), fmt::format("<size=130%>{}</size> sixes left", side * side - mines));
        EXPECT_EQ(me.text("walletAmount"), "980.00");
        EXPECT_EQ(me.text("walletSign"), "<sprite=0>");
        EXPECT_EQ(match.server.balance(), 980);
    }
}

TEST(Round, TimesOutOnceAndRefusesTapsInItsLastSecond) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    me.run(9.2f);
    tapClosed(match, "sixes");
    EXPECT_EQ(me.text("warning"), "Time Over");
    me.tap("cashOutButton");
    me.waitFor("gameOver", 1);
    me.tap("playAgainButton");
    EXPECT_TRUE(me.sees("home"));
    EXPECT_EQ(me.text("playButton"), "Play");
    EXPECT_EQ(countFaces(me, "boxes/star"), 16);
    EXPECT_EQ(match.server.received("timerOver").size(), 1u);
    EXPECT_EQ(match.server.received("boxClick").size(), 1u);
    EXPECT_TRUE(match.server.received("cashOutAmount").empty());
    EXPECT_THAT(me.sounds(), Contains("mine"));
}

TEST(Round, ShowsItsResultForTwoSecondsUnlessTheGameClosesTheConnection) {
    for (const bool isOwnClose : {false, true}) {
        SCOPED_TRACE(isOwnClose ? "the app goes to the background" : "the server drops the connection");
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        startRound(match);
        tapClosed(match, "wickets");
        me.waitFor("gameOver");
        match.server.ignoreConnections();
        if (isOwnClose) {
            me.pause();
            me.resume();
        } else {
            match.server.dropConnections();
        }
        me.run(2.5f);
        EXPECT_EQ(me.sees("home"), !isOwnClose);
        EXPECT_EQ(me.sees("gameOver"), isOwnClose);
    }
}

TEST(Round, OffersAnAmountAndSendsItBackAsTheServerWroteIt) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    // The pick's answer is the scripted one.
    match.server.swallow("boxClick", {.fromClient = true});
    const int six = tapClosed(match, "sixes");
    match.waitForReceived("boxClick");
    match.send("multiplierDetails", Json::object({{"currentIndex", std::to_string(six)},
                                                  {"currentMultiplier", 1.19},
                                                  {"winAmount", 1234303.09},
                                                  {"nextMultiplier", 1.49}}));
    me.waitForText("cashOutButton", "<sprite=0> Cash Out<size=120%> ₹1234303.09");
    match.server.swallow("cashOutAmount", {.fromClient = true});
    me.tap("cashOutButton");
    EXPECT_EQ(match.waitForReceived("cashOutAmount").data.at("winAmount"), Json("1234303.09"));
}

// An offer or a multiplier to the last digit of a number goes back as it came, and the money is shown as money.
TEST(Round, CashesOutAnOfferOfManyDigits) {
    struct Case {
        const char* choice;
        const char* amountSent;
        const char* multiplierSent;
        const char* amountShown;
        const char* multiplierShown;  // in play, where the label shows what a float holds
        double paid;
    };
    for (const Case& each :
         {Case{"minesvorn.exactOffers", "11.899999999999999", "1.19", "11.90", "1.19", 11.899999999999999},
          {"minesvorn.longMultipliers", "11.93", "1.1938461538461538", "11.93", "1.1938461", 11.93}}) {
        SCOPED_TRACE(each.choice);
        Match match({.game = "minesvorn", .serverOptions = forcing({{each.choice, true}})});
        Player& me = match.player();
        startRound(match);
        hitSix(match);
        EXPECT_EQ(me.text("cashOutButton"), fmt::format("<sprite=0> Cash Out<size=120%> ₹{}", each.amountShown));
        EXPECT_EQ(me.text("currentWinning"), fmt::format("{}X", each.multiplierShown));
        shoot(me, "long-offer");
        me.tap("cashOutButton");
        const Json request = match.waitForReceived("cashOutAmount").data;
        EXPECT_EQ(request.at("winAmount"), Json(each.amountSent));
        EXPECT_EQ(request.at("multiplier"), Json(each.multiplierSent));
        me.waitFor("winningPanel");
        EXPECT_EQ(me.text("cashOutAmount"), fmt::format("<size=100%><sprite=0></size>You won <size=125%>₹{}</size>\n"
                                                        "<COLOR=white>Cash out @ <size=125%>{}x</size>",
                                                        each.amountShown, each.multiplierSent));
        EXPECT_EQ(me.text("winningMultiplier"), fmt::format("Cash Out @ {}X", each.multiplierSent));
        shoot(me, "long-win");
        EXPECT_DOUBLE_EQ(match.server.balance(), 990 + each.paid);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    }
}

// A server may say a round's end again, as late as the next round, which goes on as if it had not.
TEST(Round, EndsOnceThoughItsEndIsSaidAgain) {
    for (const bool isCashOut : {true, false}) {
        SCOPED_TRACE(isCashOut ? "a cash-out" : "a wicket");
        const char* end = isCashOut ? "cashoutWalletDetails" : "gameOver";
        Match match({.game = "minesvorn", .serverOptions = forcing({{"minesvorn.endTwice", 6}})});
        Player& me = match.player();
        startRound(match);
        if (isCashOut) {
            hitSix(match);
            me.tap("cashOutButton");
        } else {
            tapClosed(match, "wickets");
        }
        me.waitFor("home", 3);
        startRound(match);
        const int six = hitSix(match);
        match.waitForSent(end, 2);
        me.run(1);
        EXPECT_TRUE(me.sees("gamePlayPanel"));
        EXPECT_FALSE(me.sees("winningPanel"));
        EXPECT_FALSE(me.sees("gameOver"));
        EXPECT_EQ(me.sprite(box(six) + "/face"), "boxes/diamond");
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
        hitSix(match);
        me.tap("cashOutButton");
        me.waitForText("winningMultiplier", "Cash Out @ 1.49X");
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
        EXPECT_DOUBLE_EQ(match.server.balance(), isCashOut ? 1006.8 : 994.9);
        const auto analytics = me.analytics();
        EXPECT_EQ(std::ranges::count(analytics, "Game CashOut"), isCashOut ? 2 : 1);
        EXPECT_EQ(std::ranges::count(analytics, "Game Over"), isCashOut ? 0 : 1);
        me.waitFor("home", 3);
        EXPECT_TRUE(me.canTap("playButton"));
    }
}

// A copy of an earlier round's end that crosses a request on the wire comes before the request's answer.
TEST(Round, TakesNoEarlierResultForTheAnswerToARequest) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    tapClosed(match, "wickets");
    me.waitFor("home", 3);
    startRound(match);
    match.server.hold("multiplierDetails");
    const int six = tapClosed(match, "sixes");
    match.waitForReceived("boxClick", 3);
    match.server.resend("gameOver");
    match.server.release();
    me.waitUntil([&] { return me.sprite(box(six) + "/face") == "boxes/diamond"; });
    me.run(1);
    EXPECT_FALSE(me.sees("gameOver"));

    match.server.hold("cashOutAmount", {.fromClient = true});
    me.tap("cashOutButton");
    me.run(0.2f);
    match.send("cashoutWalletDetails", Json::object({{"totalAmount", "1.00"}, {"mines_index", Json::array({six})}}));
    me.run(0.5f);
    EXPECT_FALSE(me.sees("winningPanel"));
    match.server.release();
    me.waitFor("winningPanel");
    EXPECT_DOUBLE_EQ(match.server.balance(), 991.9);
    EXPECT_EQ(me.text("walletAmount"), "991.90");
    EXPECT_EQ(countFaces(me, "boxes/bomb"), 3);
}

// The server may end a round before its first pick with an end that looks like a copy: just like the last round's (a
// round with no pick, or a wicket on the first, on a server with one mine layout), or, soon after a round whose end
// this device never saw, one that lists no pick. Once a request of the round then goes unanswered, or the end is said
// again as the answer to a pick, the round is asked for; a server that has none may leave that unanswered too, and
// the end is then this round's: the player sees it and goes home.
TEST(Round, EndsOnAnEndTakenForACopyOnceARequestGoesUnanswered) {
    enum class Looks { LikeTheLastEnd, LikeAnUnseenEnd };
    enum class Then { PickUnanswered, PickAnsweredByTheSameEnd, TurnOutUnanswered };
    for (const Looks looks : {Looks::LikeTheLastEnd, Looks::LikeAnUnseenEnd}) {
        for (const Then then : {Then::PickUnanswered, Then::PickAnsweredByTheSameEnd, Then::TurnOutUnanswered}) {
            SCOPED_TRACE(fmt::format("looks {}, then {}", static_cast<int>(looks), static_cast<int>(then)));
            Match match({.game = "minesvorn"});
            Player& me = match.player();
            me.waitFor("home");
            Json end;
            if (looks == Looks::LikeTheLastEnd) {
                startRound(match);
                me.waitFor("gameOver", 12);
                end = match.waitForSent("gameOver").data;
                ASSERT_TRUE(end.at("multiplier").empty());
                me.waitFor("home", 3);
            } else {
                // The stake's round is forfeited while the connection is down, and its end goes nowhere.
                startRound(match);
                match.server.refuseConnections();
                match.server.dropConnections();
                me.run(12.5f);
                ASSERT_EQ(match.server.call("ledger").at("rounds"), Json(1));
                match.server.allowConnections();
                me.waitUntil([&] { return me.canTap("playButton"); }, 5);
            }
            startRound(match);
            if (looks == Looks::LikeAnUnseenEnd) {
                end = Json::object(
                    {{"multiplier", Json::array()}, {"minesIndex", match.server.call("closed").at("wickets")}});
            }
            // The server ends the round, and answers nothing of it from now on. The stand-in, which was not told,
            // would still give the round to the request for it.
            me.run(0.5f);
            match.send("gameOver", end);
            match.server.swallow("reconnectGame", {.fromClient = true});
            const size_t asked = match.server.received("reconnectGame").size();
            me.run(1);
            EXPECT_FALSE(me.sees("gameOver")) << "nothing of this round is awaited yet";
            EXPECT_TRUE(me.canTap(box(0)));
            if (then == Then::TurnOutUnanswered) {
                match.server.swallow("timerOver", {.fromClient = true});
                match.server.swallow("gameOver");  // the stand-in's own, once the turn is out
                me.waitFor("reconecting", 12);
                EXPECT_FALSE(me.sees("gameOver")) << "the round asked for may still come";
                me.waitFor("gameOver", 6);
            } else {
                match.server.swallow("boxClick", {.fromClient = true});
                const Json closed = match.server.call("closed");
                me.tap(box(closed.at("sixes").at(0).asInt()));
                if (then == Then::PickAnsweredByTheSameEnd) match.send("gameOver", end);
                me.run(0.5f);
                EXPECT_FALSE(me.sees("gameOver")) << "the pick's answer may still come";
                me.waitFor("reconecting", 1);
                me.run(4);
                EXPECT_FALSE(me.sees("gameOver")) << "the round asked for may still come";
                me.waitFor("gameOver", 2);
            }
            EXPECT_EQ(match.server.received("reconnectGame").size(), asked + 1);
            EXPECT_FALSE(me.sees("reconecting"));
            me.screenshot("minesvorn-end-taken-for-a-copy");
            me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
            EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), looks == Looks::LikeTheLastEnd ? 2 : 1);
        }
    }
}

// The end of a round that listed no pick, said again in the next round and once more just before the answer to that
// round's first pick: the round that the server still plays goes on, and the stake keeps its cash-out.
TEST(Round, GoesOnThoughACopyOfTheLastEndComesAgainJustBeforeAnAnswer) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    me.waitFor("gameOver", 12);
    ASSERT_TRUE(match.waitForSent("gameOver").data.at("multiplier").empty());
    me.waitFor("home", 3);
    startRound(match);
    me.run(1.5f);
    match.server.resend("gameOver");
    me.run(1);
    match.server.hold("multiplierDetails");
    const int six = tapClosed(match, "sixes");
    match.waitForReceived("boxClick");
    match.server.resend("gameOver");
    me.run(0.15f);
    match.server.release();
    me.waitUntil([&] { return me.sprite(box(six) + "/face") == "boxes/diamond"; });
    me.run(2.5f);
    EXPECT_FALSE(me.sees("gameOver"));
    EXPECT_TRUE(me.sees("gamePlayPanel"));
    hitSix(match);
    me.tap("cashOutButton");
    me.waitFor("winningPanel");
    EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), 1);
}

// A copy of the last end comes while nothing of the round is asked; then a request of the round goes a second
// unanswered, and the round is asked for. The server may answer the request late, or give the round, or say that it
// has none: only the last makes the copy this round's end.
TEST(Round, WhoseCopyIsHeldAsideGoesOnUntilTheServerSaysItIsOver) {
    enum class Then { PickLate, WicketLate, CashOutLate, PickLostRoundGiven, NoRound };
    for (const Then then :
         {Then::PickLate, Then::WicketLate, Then::CashOutLate, Then::PickLostRoundGiven, Then::NoRound}) {
        SCOPED_TRACE(static_cast<int>(then));
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        startRound(match);
        me.waitFor("gameOver", 12);
        ASSERT_TRUE(match.waitForSent("gameOver").data.at("multiplier").empty());
        me.waitFor("home", 3);
        startRound(match);
        if (then == Then::CashOutLate) hitSix(match);
        me.run(0.5f);
        match.server.resend("gameOver");
        me.run(0.5f);
        ASSERT_FALSE(me.sees("gameOver"));
        const size_t asked = match.server.received("reconnectGame").size();
        if (then == Then::CashOutLate) {
            match.server.delay(1.4, "cashoutWalletDetails");
            me.tap("cashOutButton");
            me.waitFor("winningPanel", 3);
            EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), 1);
            EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
            EXPECT_DOUBLE_EQ(match.server.balance(), 991.9);
        } else if (then == Then::PickLate || then == Then::WicketLate) {
            match.server.delay(1.4, "multiplierDetails");
            const int picked = tapClosed(match, then == Then::PickLate ? "sixes" : "wickets");
            me.waitFor("reconecting", 1.2f);
            me.waitUntilGone("reconecting", 1);
            const bool isSix = then == Then::PickLate;
            EXPECT_EQ(me.sprite(box(picked) + "/face"), isSix ? "boxes/diamond" : "boxes/bomb");
            me.run(1);
            EXPECT_EQ(me.sees("gameOver"), !isSix);
            EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), isSix ? 1 : 2);
            if (isSix) {
                EXPECT_TRUE(me.sees("gamePlayPanel"));
                me.tap("cashOutButton");
                me.waitFor("winningPanel");
            }
            me.waitUntil([&] { return me.canTap("playButton"); }, 4);
            EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
        } else {
            // The pick never reaches the server, which then gives the round, or says it has none.
            match.server.swallow("boxClick", {.fromClient = true});
            if (then == Then::NoRound) {
                match.server.reply("reconnectGame", "authStatus",
                                   Json::object({{"isUserExist", true},
                                                 {"walletAmount", formatFixed(match.server.balance(), 2)},
                                                 {"reconnectStatus", true}}));
            }
            const int picked = tapClosed(match, "sixes");
            me.waitFor("reconecting", 1.2f);
            me.waitUntilGone("reconecting", 1);
            if (then == Then::NoRound) {
                EXPECT_TRUE(me.sees("gameOver"));
                me.waitUntil([&] { return me.canTap("playButton"); }, 4);
            } else {
                me.run(1);
                EXPECT_FALSE(me.sees("gameOver"));
                EXPECT_EQ(me.sprite(box(picked) + "/face"), "boxes/star");
                match.server.release("boxClick");
                hitSix(match);
                me.tap("cashOutButton");
                me.waitFor("winningPanel");
                EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
            }
        }
        EXPECT_EQ(match.server.received("reconnectGame").size(), asked + 1);
    }
}

// A copy of the last end is held aside, and a request of the round then goes unanswered: the round is asked for once,
// whatever the server answers to that. A snapshot said twice asks for nothing more; a cash-out still awaiting its
// answer stays awaited across the resume and is paid when its answer comes; and a server that says it holds no round,
// with the cash-out paid and its answer lost, sends the player home to the wallet it gives, with no result. A server
// that hangs up on the request for the round may tell the cash-out's payment on the connection that replaces it.
TEST(Round, AskedForOverAHeldEndKeepsWhatStillAwaitsItsAnswer) {
    enum class Then {
        SnapshotTwice,
        CashOutAnsweredAfterTheSnapshot,
        CashOutPaidAndLost,
        CashOutPaidAfterAHangUp,
        CashOutPaidAfterAHangUpAndTheRoundGivenBack,
    };
    for (const Then then : {Then::SnapshotTwice, Then::CashOutAnsweredAfterTheSnapshot, Then::CashOutPaidAndLost,
                            Then::CashOutPaidAfterAHangUp, Then::CashOutPaidAfterAHangUpAndTheRoundGivenBack}) {
        SCOPED_TRACE(static_cast<int>(then));
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        startRound(match);
        me.waitFor("gameOver", 12);
        me.waitFor("home", 3);
        startRound(match);
        if (then != Then::SnapshotTwice) hitSix(match);
        me.run(0.5f);
        match.server.resend("gameOver");
        me.run(0.5f);
        ASSERT_FALSE(me.sees("gameOver"));
        const size_t asked = match.server.received("reconnectGame").size();
        const size_t ends = std::ranges::count(me.analytics(), "Game Over");
        if (then == Then::SnapshotTwice) {
            // The pick never reaches the server, whose snapshot comes twice.
            match.server.swallow("boxClick", {.fromClient = true});
            match.server.repeat("multiplierDetails");
            tapClosed(match, "sixes");
            me.waitFor("reconecting", 1.2f);
            me.waitUntilGone("reconecting", 1);
            me.run(6);
            EXPECT_EQ(match.server.received("reconnectGame").size(), asked + 1);
            match.server.release();
            EXPECT_FALSE(me.sees("gameOver"));
            hitSix(match);
            me.tap("cashOutButton");
            me.waitFor("winningPanel");
        } else if (then == Then::CashOutAnsweredAfterTheSnapshot) {
            // The server takes the cash-out up only after it has given the round back.
            match.server.hold("cashOutAmount", {.fromClient = true});
            me.tap("cashOutButton");
            me.waitFor("reconecting", 1.2f);
            me.waitUntilGone("reconecting", 1);
            me.run(1);
            EXPECT_FALSE(me.canTap("cashOutButton")) << "one cash-out for the stake";
            match.server.release();
            me.waitFor("winningPanel", 2);
            EXPECT_EQ(match.server.received("cashOutAmount").size(), 1u);
        } else if (then == Then::CashOutPaidAfterAHangUp || then == Then::CashOutPaidAfterAHangUpAndTheRoundGivenBack) {
            // The stand-in, which plays on, is not told of the payment: the server's word is scripted.
            match.server.swallow("cashOutAmount", {.fromClient = true});
            me.tap("cashOutButton");
            match.waitForReceived("reconnectGame", asked + 1);
            // The payment answers the new connection's request for the round, before any snapshot; or the server
            // wrote the round's snapshot before the cash-out that reached it just before the hang-up was settled.
            const bool isGivenBack = then == Then::CashOutPaidAfterAHangUpAndTheRoundGivenBack;
            if (!isGivenBack) match.server.swallow("reconnectGame", {.fromClient = true});
            match.server.dropConnections();
            me.waitFor("reconecting", 1);
            me.waitUntil([&] { return match.server.received("reconnectGame").size() == asked + 2; }, 5);
            if (isGivenBack) me.waitUntilGone("reconecting", 2);
            const double paid = match.server.balance() + 12;
            match.server.setBalance(paid);
            match.send("cashoutWalletDetails",
                       Json::object({{"status", true},
                                     {"totalAmount", formatFixed(paid, 2)},
                                     {"mines_index", match.server.call("closed").at("wickets")}}));
            me.waitFor("winningPanel", 1);
            EXPECT_EQ(me.text("walletAmount"), formatFixed(paid, 2));
            continue;
        } else {
            match.server.swallow("cashoutWalletDetails");
            me.tap("cashOutButton");
            match.waitForReceived("cashOutAmount");
            match.server.reply("reconnectGame", "authStatus",
                               Json::object({{"isUserExist", true},
                                             {"walletAmount", formatFixed(match.server.balance(), 2)},
                                             {"reconnectStatus", true}}));
            me.waitFor("reconecting", 1.2f);
            me.waitUntil([&] { return me.canTap("playButton"); }, 2, "Play at home");
            EXPECT_FALSE(me.sees("gameOver"));
            EXPECT_FALSE(me.sees("winningPanel"));
            EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), ends);
        }
        EXPECT_EQ(match.server.received("reconnectGame").size(), asked + 1);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
        me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
        startRound(match);
    }
}

// A copy of the end of a round that timed out lists no pick, and may come while the next round plays with nothing
// asked.
TEST(Round, IsNotEndedByACopyOfAnEndThatListsNoPick) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    me.waitFor("gameOver", 12);
    EXPECT_TRUE(match.waitForSent("gameOver").data.at("multiplier").empty());
    me.waitFor("home", 3);
    startRound(match);
    match.server.resend("gameOver");
    me.run(1);
    EXPECT_FALSE(me.sees("gameOver"));
    hitSix(match);
    me.run(0.5f);
    match.server.resend("gameOver");
    me.run(1);
    EXPECT_FALSE(me.sees("gameOver"));
    me.tap("cashOutButton");
    me.waitFor("winningPanel");
    EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
}

// The server may tell the end of a round on a wicket late, after the player has gone home on it; meanwhile no stake
// waits for an answer.
TEST(Round, ThatIsLostTakesItsLateEndAfterPlayAgain) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    match.server.hold("gameOver");
    tapClosed(match, "wickets");
    me.waitFor("gameOver");
    me.tap("playAgainButton");
    EXPECT_TRUE(me.sees("home"));
    match.server.resend("walletDetails");
    me.run(3);
    EXPECT_TRUE(me.sees("home"));
    EXPECT_FALSE(me.canTap("playButton"));
    match.server.release();
    me.waitUntil([&] { return me.canTap("playButton"); }, 3);
    EXPECT_EQ(me.text("playButton"), "Play");
    EXPECT_EQ(countFaces(me, "boxes/star"), 16);
    startRound(match);
    EXPECT_EQ(match.server.balance(), 980);
}

// A server may end a round on its own while the turn still has time, and no request of the player's waits: the end
// may list the boxes picked, or none, also before the first pick, and after a round that ended the same way.
TEST(Round, EndsWhenTheServerEndsItWithTimeLeft) {
    for (const auto& [sixes, listsPicks] : {std::pair{2, true}, {2, false}, {0, false}}) {
        SCOPED_TRACE(fmt::format("{} sixes, {}", sixes, listsPicks ? "the picks listed" : "no picks listed"));
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        if (sixes == 0) {
            startRound(match);
            me.waitFor("gameOver", 12);
            me.waitFor("home", 3);
        }
        startRound(match);
        Json picks = Json::array();
        for (int i = 0; i < sixes; ++i) {
            const int six = hitSix(match);
            if (listsPicks) picks.push(Json::object({{"index", six}, {"xValue", 1}}));
        }
        me.run(0.5f);
        match.send("gameOver",
                   Json::object({{"multiplier", picks}, {"minesIndex", match.server.call("closed").at("wickets")}}));
        me.waitFor("gameOver", 1);
        EXPECT_EQ(countFaces(me, "boxes/bomb"), 3);
        EXPECT_FALSE(me.canTap("cashOutButton"));
        me.waitUntil([&] { return me.canTap("playButton"); }, 3);
        EXPECT_THAT(me.analytics(), Contains("Game Over"));
    }
}

// The end of a round staked with no pick may be lost with the connection, and its copy come in the next round, or
// after a round that ended at once: that one lists no pick and mines that this device never saw, and the round on the
// screen goes on.
TEST(Round, IsNotEndedByACopyOfAnEndThatWasLostWithTheConnection) {
    for (const bool isRoundBetween : {false, true}) {
        SCOPED_TRACE(isRoundBetween ? "after a round that ended at once" : "in the next round");
        Match match({.game = "minesvorn", .serverOptions = forcing({{"minesvorn.endTwice", 11}})});
        Player& me = match.player();
        startRound(match);
        match.server.refuseConnections();
        match.server.dropConnections();
        me.run(12.5f);
        EXPECT_EQ(match.server.call("ledger").at("rounds"), Json(1));
        match.server.allowConnections();
        me.waitUntil([&] { return me.canTap("playButton"); }, 5);
        if (isRoundBetween) {
            startRound(match);
            tapClosed(match, "wickets");
            me.waitFor("playAgainButton");
            me.tap("playAgainButton");
        }
        startRound(match);
        const size_t ends = isRoundBetween ? 2 : 1;
        EXPECT_TRUE(match.waitForSent("gameOver", ends, 11).data.at("multiplier").empty())
            << "the copy, as the first went nowhere";
        me.run(1);
        EXPECT_FALSE(me.sees("gameOver"));
        hitSix(match);
        me.tap("cashOutButton");
        me.waitFor("winningPanel");
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    }
}

// The server may hang up as it tells the result, and be slow to take the player back.
TEST(Round, ThatEndsAsTheServerHangsUpShowsReconnectingUntilItIsBack) {
    Match match({.game = "minesvorn", .serverOptions = forcing({{"minesvorn.hangsUpAfterTheEnd", 5}})});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    me.tap("cashOutButton");
    me.waitFor("winningPanel");
    me.run(2.5f);
    EXPECT_TRUE(me.sees("home"));
    EXPECT_TRUE(me.sees("reconecting"));
    EXPECT_FALSE(me.canTap("playButton"));
    shoot(me, "home-reconnecting");
    me.waitUntilGone("reconecting", 5);
    EXPECT_EQ(me.text("walletAmount"), "1001.90");
    startRound(match);
    EXPECT_DOUBLE_EQ(match.server.balance(), 991.9);
}

TEST(Round, StandsStillWhileAnAnswerIsAwaited) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    match.server.hold("multiplierDetails");
    const int index = tapClosed(match, "sixes");
    me.run(0.8f);
    EXPECT_FALSE(me.sees("responsePanel"));
    me.run(2);
    shoot(me, "waiting");
    EXPECT_TRUE(me.sees("responsePanel"));
    EXPECT_EQ(me.text("TimeCounter"), "10");
    EXPECT_FALSE(me.canTap("box"));
    match.server.release();
    me.waitUntilGone("responsePanel", 1);
    EXPECT_TRUE(me.canTap("box"));
    EXPECT_FALSE(me.canTap(box(index)));
}

TEST(Round, ThatIsOverIsNotBroughtBackByALateAnswer) {
    for (const char* late : {"multiplierDetails", "walletDetails"}) {
        SCOPED_TRACE(late);
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        startRound(match);
        hitSix(match);
        me.tap("cashOutButton");
        me.waitFor("home", 3);
        match.server.resend(late);
        me.run(14);
        EXPECT_TRUE(me.sees("home"));
        EXPECT_EQ(countFaces(me, "boxes/star"), 16);
        EXPECT_TRUE(me.canTap("playButton"));
        EXPECT_TRUE(match.server.received("timerOver").empty());
        startRound(match);
    }
}

TEST(Stake, StaysWithinTheLimitsAndTheFieldShowsWhatPlaySends) {
    const Json limits = Json::object({{"contestData", Json::object({{"max_amount", 35}})}});
    Match match({.game = "minesvorn", .overrides = limits});
    Player& me = match.player();
    me.waitFor("home");
    EXPECT_FALSE(me.canTap("box"));
    me.forget();
    me.tap("decreaseButton");
    EXPECT_THAT(me.sounds(), ElementsAre());
    EXPECT_EQ(me.text("bidButton2"), "₹17");
    me.tap("bidButton2");
    EXPECT_EQ(me.text("bidAmount"), "₹17");
    me.tap("bidButton4");
    me.tap("increaseButton");
    me.tap("decreaseButton");
    EXPECT_EQ(me.text("bidAmount"), "₹34");

    const std::pair<const char*, const char*> edits[] = {
        {"20000", "₹35"},       {"-3", "₹10"}, {"₹21", "₹21"}, {"2x", "₹21"},
        {"99999999999", "₹21"}, {"₹", "₹10"},  {"22", "₹22"},
    };
    for (const auto& [typed, shown] : edits) {
        me.type("bidAmount", typed);
        EXPECT_EQ(me.text("bidAmount"), shown) << typed;
    }
    me.tap("playButton");
    EXPECT_EQ(match.waitForReceived("placeBet").data.at("betAmount"), Json("22"));
}

// The answer to the authentication of a new connection may say that no round is in play, having crossed the stake.
TEST(Stake, WaitsForTheAuthenticationOfANewConnection) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    tapClosed(match, "wickets");
    me.waitFor("gameOver");
    match.server.hold("authStatus");
    match.server.dropConnections();
    match.waitForReceived("authPlayer", 2);
    me.waitFor("home", 3);
    EXPECT_TRUE(me.sees("reconecting"));
    EXPECT_FALSE(me.canTap("playButton"));
    me.run(0.5f);
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
    match.server.release();
    match.waitForSent("authStatus", 2);
    me.run(0.1f);
    startRound(match);
    EXPECT_EQ(match.server.balance(), 980);
}

TEST(Stake, AboveTheWalletOffersToAddCash) {
    Match match({.game = "minesvorn", .platform = "quorvel", .serverOptions = Json::object({{"balance", 10}})});
    Player& me = match.player();
    me.waitForText("bidAmount/text", "<sprite=0>10");
    me.tap("increaseButton");
    me.tap("playButton");
    shoot(me, "low-balance");
    EXPECT_FALSE(me.sees("hint"));
    me.tap("lowBalancePopup/closeButton");
    me.tap("decreaseButton");
    startRound(match);
    tapClosed(match, "wickets");
    me.waitFor("home");
    me.tap("playButton");
    me.tap("addCashButton");
    EXPECT_EQ(me.hostCalls().back(), "halvoAddCoin");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

// Only a stake refused because the last round is still in play may be placed again once the warning has gone; after
// any other refusal Play waits for the game to go home, as it does when a new connection finds no round.
TEST(Stake, ThatIsRefusedUnlocksPlayOnlyWhileTheLastRoundPlays) {
    for (const bool isRoundInPlay : {true, false}) {
        SCOPED_TRACE(isRoundInPlay ? "the last round still in play" : "too little balance");
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        if (isRoundInPlay) {
            match.server.swallow("placeBet", {.count = 1, .fromClient = true});
            me.tap("playButton");
            match.waitForReceived("placeBet");
            match.send("errorBetPlace",
                       Json::object({{"error_code", 107}, {"error_msg", "Your last round is still in play"}}));
        } else {
            match.server.setBalance(0);
            me.tap("playButton");
        }
        me.waitFor("warning");
        shoot(me, "refused");
        EXPECT_FALSE(me.canTap("playButton"));
        me.waitUntilGone("warning", 2);
        me.run(1);
        EXPECT_EQ(me.canTap("playButton"), isRoundInPlay);
        EXPECT_EQ(match.server.received("placeBet").size(), 1u);
        match.server.setBalance(10);
        if (!isRoundInPlay) {
            match.server.dropConnections();
            me.waitUntil([&] { return me.canTap("playButton"); }, 5);
        }
        startRound(match);
    }
}

TEST(Stake, IsNotUnlockedByTheRefusalOfAnEarlierOne) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    match.send("errorBetPlace", Json::object({{"error_code", 107}, {"error_msg", "Your last round is still in play"}}));
    me.waitFor("warning");
    match.server.hold("walletDetails");
    me.tap("playButton");
    me.run(2);
    EXPECT_FALSE(me.canTap("playButton"));
    match.server.release();
    me.waitFor("gamePlayPanel");
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

TEST(Sound, IsSilencedByItsButton) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.tap("soundButton");
    me.forget();
    startRound(match);
    EXPECT_THAT(me.sounds(), ElementsAre());
    me.tap("soundButton");
    hitSix(match);
    EXPECT_THAT(me.sounds(), Contains("box"));
}

// A cash-out lost with its connection, a round the server then gives back as still in play, and a copy of the last
// round's paid end: the copy ends nothing of the round the server still plays.
TEST(Round, IsNotEndedByACopyOfTheLastPaidEndAfterAResumeOverALostCashOut) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    const auto paidEnds = std::ranges::count(me.analytics(), "Game CashOut");
    startRound(match);
    hitSix(match);
    match.server.swallow("cashOutAmount", {.fromClient = true});
    me.tap("cashOutButton");
    me.run(0.2f);
    match.server.dropConnections();
    me.waitFor("reconecting", 1);
    me.waitUntilGone("reconecting", 5);
    EXPECT_TRUE(me.sees("gamePlayPanel")) << "the server gave the round back";
    EXPECT_TRUE(me.canTap("cashOutButton")) << "cash out is offered again";
    match.server.resend("cashoutWalletDetails");
    me.run(1);
    EXPECT_FALSE(me.sees("winningPanel"));
    EXPECT_EQ(std::ranges::count(me.analytics(), "Game CashOut"), paidEnds);
}

}  // namespace mg::test

namespace mg::test {

// A round that ended on the server while the app was away, told in answer to the resume request.
TEST(Round, EndsWhenTheServerEndsItInAnswerToTheResume) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    const int six = hitSix(match);
    const int mine = match.server.call("closed").at("wickets").at(0).asInt();
    match.server.reply("reconnectGame", "gameOver",
                       Json::object({{"multiplier", Json::array({Json::object({{"index", six}})})},
                                     {"minesIndex", Json::array({mine})}}));
    me.pause();
    me.run(2);
    me.resume();
    me.run(2);
    EXPECT_EQ(match.server.received("reconnectGame").size(), 1u);
    EXPECT_TRUE(me.sees("gameOver"));
    EXPECT_FALSE(me.sees("reconecting"));
    me.run(20);
    EXPECT_TRUE(me.sees("home")) << "still held after 20 s more";
    EXPECT_FALSE(me.sees("reconecting")) << "still held after 20 s more";
}

// A copy of a round's end that listed no pick (a time-out) crosses a pick of the next round.
TEST(Round, TakesNoCopyOfAPicklessEndForTheAnswerToAPick) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    match.waitForSent("gameOver", 1, 20);
    me.waitFor("home", 4);
    startRound(match);
    match.server.hold("multiplierDetails");
    const int six = tapClosed(match, "sixes");
    match.waitForReceived("boxClick", 1);
    match.server.resend("gameOver");
    me.run(0.5f);
    EXPECT_FALSE(me.sees("gameOver"));
    match.server.release();
    me.waitUntil([&] { return me.sprite(box(six) + "/face") == "boxes/diamond"; });
    EXPECT_TRUE(me.sees("gamePlayPanel"));
}

// The server may end a round before its first pick whenever it will. A round whose end this device did not see leaves
// such an end awaited as its copy only for a while, and a stake that had no round leaves none awaited.
TEST(Round, EndsWhenTheServerEndsItBeforeAPickRoundsAfterAnUnseenEnd) {
    enum class Before { Nothing, RoundLostWithTheConnection, StakeRefusedThenDrop, StakeLostThenDrop };
    for (const Before before : {Before::Nothing, Before::RoundLostWithTheConnection, Before::StakeRefusedThenDrop,
                                Before::StakeLostThenDrop}) {
        SCOPED_TRACE(static_cast<int>(before));
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        if (before == Before::RoundLostWithTheConnection) {
            startRound(match);
            match.server.refuseConnections();
            match.server.dropConnections();
            me.run(12.5f);
            ASSERT_EQ(match.server.call("ledger").at("rounds"), Json(1));
            match.server.allowConnections();
        } else if (before == Before::StakeRefusedThenDrop) {
            match.server.setBalance(0);
            me.tap("playButton");
            me.waitFor("warning");
            me.run(2);
            match.server.setBalance(1000);
            match.server.dropConnections();
        } else if (before == Before::StakeLostThenDrop) {
            match.server.swallow("placeBet", {.count = 1, .fromClient = true});
            me.tap("playButton");
            me.run(0.5f);
            match.server.dropConnections();
        }
        me.waitUntil([&] { return me.canTap("playButton"); }, 5);
        for (int i = 0; i < 2; ++i) {
            startRound(match);
            hitSix(match);
            me.tap("cashOutButton");
            me.waitFor("winningPanel");
            me.waitUntil([&] { return me.canTap("playButton"); }, 4);
        }
        startRound(match);
        me.run(0.5f);
        match.send("gameOver", Json::object({{"multiplier", Json::array()},
                                             {"minesIndex", match.server.call("closed").at("wickets")}}));
        me.run(1);
        EXPECT_TRUE(me.sees("gameOver"));
    }
}

// A copy repeats one of the last ends heard. On a small grid a round's own mines soon match an end heard long before,
// and the server's own end of that round, before its first pick, still ends it.
TEST(Round, EndsWhenTheServerEndsItBeforeAPickWithTheMinesOfAnEndLongPast) {
    Match match({.game = "minesvorn", .mode = "3x3"});
    Player& me = match.player();
    me.waitFor("home");
    std::vector<Json> earlier;
    for (int round = 1; round <= 60; ++round) {
        startRound(match);
        const Json mines = match.server.call("closed").at("wickets");
        const auto longPast = earlier.end() - std::min<std::ptrdiff_t>(2, std::ssize(earlier));
        if (std::find(earlier.begin(), longPast, mines) != longPast) {
            me.run(0.5f);
            match.send("gameOver", Json::object({{"multiplier", Json::array()}, {"minesIndex", mines}}));
            me.run(1);
            EXPECT_TRUE(me.sees("gameOver")) << "round " << round;
            return;
        }
        earlier.push_back(mines);
        me.waitFor("gameOver", 14);  // the turn runs out with no pick
        me.waitUntil([&] { return me.canTap("playButton"); }, 4);
    }
    ADD_FAILURE() << "no round repeated the mines of an end long past";
}

}  // namespace mg::test

namespace mg::test {

// A server that showed the debit may still turn the stake down and give it back, the refusal before or after the
// debit's wallet and before or after the stake back. Then it holds no stake: the player is home with the wallet as the
// server tells it, and may stake again; a pick that it left unanswered is not brought back by a late answer. A refusal
// alone, money back in another amount, or a pick answered between the two leaves the round that the server may still
// hold riding.
TEST(Stake, RefusedWithTheDebitGivenBackHoldsNoRound) {
    enum Told { Debit, DebitWithCountdown, Refusal, StakeBack, OtherAmountBack, Pick, PickAnswer };
    struct Case {
        const char* name;
        std::vector<Told> told;
        bool isFreed;
        const char* shown = "1000.00";  // the wallet, the last that the server told
    };
    for (const auto& [name, told, isFreed, shown] : {
             Case{"refusal-then-stake-back", {Debit, Refusal, StakeBack}, true},
             Case{"stake-back-then-refusal", {Debit, StakeBack, Refusal}, true},
             Case{"refusal-before-the-debit", {Refusal, Debit, StakeBack}, true},
             Case{"in-the-countdown", {DebitWithCountdown, Refusal, StakeBack}, true},
             Case{"refusal-then-no-debit", {Refusal, StakeBack}, true},
             Case{"pick-unanswered", {Debit, Pick, Refusal, StakeBack, PickAnswer}, true},
             Case{"refusal-alone", {Debit, Refusal}, false, "990.00"},
             Case{"refusal-before-the-debit-alone", {Refusal, Debit}, false, "990.00"},
             Case{"stake-back-alone", {Debit, StakeBack}, false},
             Case{"another-amount", {Debit, Refusal, OtherAmountBack}, false, "995.00"},
             Case{"pick-between", {Debit, Refusal, Pick, PickAnswer, StakeBack}, false},
         }) {
        SCOPED_TRACE(name);
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        match.server.swallow("placeBet", {.count = 1, .fromClient = true});
        me.tap("playButton");
        match.waitForReceived("placeBet");
        // The turn starts at once, or after a countdown of 3 s.
        const int64_t now = 1'000'000;
        const auto wallet = [&](const char* amount, int64_t countdown = 0) {
            match.send("walletDetails", Json::object({{"totalAmount", amount},
                                                      {"currentMultiplier", 1},
                                                      {"nextMultiplier", 1.2},
                                                      {"serverTime", now},
                                                      {"lastActionTime", now + countdown}}));
        };
        for (const Told each : told) {
            if (each == Debit) wallet("990");
            if (each == DebitWithCountdown) wallet("990", 3000);
            if (each == StakeBack) wallet("1000");
            if (each == OtherAmountBack) wallet("995");
            if (each == Refusal) {
                match.send("errorBetPlace", Json::object({{"error_code", 101}, {"error_msg", "Bet not placed"}}));
            }
            if (each == Pick) me.tap(box(5));
            if (each == PickAnswer) {
                match.send("multiplierDetails", Json::object({{"currentIndex", "5"},
                                                              {"currentMultiplier", 1.2},
                                                              {"winAmount", 12},
                                                              {"nextMultiplier", 1.4},
                                                              {"serverTime", now},
                                                              {"lastActionTime", now}}));
            }
            me.run(0.1f);
        }
        me.run(0.5f);
        shoot(me, std::string("refused-with-the-debit-") + name);
        if (!isFreed) {
            EXPECT_TRUE(me.sees("gamePlayPanel"));
            EXPECT_FALSE(me.sees("home"));
            EXPECT_TRUE(me.canTap(box(0)));
            EXPECT_EQ(me.text("walletAmount"), shown);
            EXPECT_TRUE(me.prefs().has("MinesVornOpenStake")) << "a round to ask for after a restart";
            continue;
        }
        EXPECT_TRUE(me.sees("home"));
        EXPECT_FALSE(me.sees("gamePlayPanel"));
        EXPECT_FALSE(me.sees("counter"));
        EXPECT_FALSE(me.canTap(box(0)));
        EXPECT_FALSE(me.canTap("cashOutButton"));
        EXPECT_EQ(me.text("walletAmount"), shown);
        EXPECT_FALSE(me.prefs().has("MinesVornOpenStake"));
        me.waitUntil([&] { return me.canTap("playButton"); }, 2);
        EXPECT_EQ(me.text("playButton"), "Play");
        startRound(match);
        EXPECT_EQ(match.server.received("placeBet").size(), 2u);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    }
}

// The server tells a wallet in the round that its stake does not account for: it may have dropped the round, stake
// and all. The wallet is shown at once and the round goes on; once a request of it goes a second unanswered, the round
// is asked for. A server that gives the round, or answers late, keeps it; one that answers nothing sends the player
// home with the wallet it told, and no result.
TEST(Round, WhoseWalletMovesWithNoWordOfItIsLeftOnlyIfTheServerAnswersNothing) {
    enum class Then { NothingAnswered, RoundGiven, PlayedOnWithALateAnswer, NoRoundWithACashOutAwaited };
    struct Case {
        const char* name;
        bool isRefused;
        const char* wallet;  // told in the round
        Then then;
    };
    for (const auto& [name, isRefused, wallet, then] : {
             Case{"refused-and-a-rupee-over-the-stake-back", true, "1001", Then::NothingAnswered},
             Case{"the-stake-back-alone", false, "1000", Then::NothingAnswered},
             Case{"round-given", false, "1001", Then::RoundGiven},
             Case{"played-on", false, nullptr, Then::PlayedOnWithALateAnswer},
             Case{"no-round-with-a-cash-out-awaited", false, nullptr, Then::NoRoundWithACashOutAwaited},
         }) {
        SCOPED_TRACE(name);
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        const int64_t now = 1'000'000;
        if (then == Then::PlayedOnWithALateAnswer) {
            // The stand-in plays the round; a stray wallet comes in it.
            startRound(match);
            me.run(0.5f);
            match.send("walletDetails", Json::object({{"totalAmount", formatFixed(match.server.balance() + 5, 2)}}));
            me.run(0.2f);
            EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance() + 5, 2));
            const size_t asked = match.server.received("reconnectGame").size();
            match.server.delay(1.4, "multiplierDetails");
            const int six = tapClosed(match, "sixes");
            me.waitFor("reconecting", 1.2f);
            me.waitUntilGone("reconecting", 1);
            EXPECT_EQ(me.sprite(box(six) + "/face"), "boxes/diamond");
            EXPECT_EQ(match.server.received("reconnectGame").size(), asked + 1);
            match.server.release();
            me.tap("cashOutButton");
            me.waitFor("winningPanel");
            EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
            continue;
        }
        if (then == Then::NoRoundWithACashOutAwaited) {
            // The server says it has no round while the cash-out awaits its answer, which comes later still.
            startRound(match);
            hitSix(match);
            match.send("walletDetails", Json::object({{"totalAmount", formatFixed(match.server.balance() + 5, 2)}}));
            me.run(0.2f);
            match.server.swallow("cashOutAmount", {.fromClient = true});
            match.server.reply("reconnectGame", "authStatus",
                               Json::object({{"isUserExist", true},
                                             {"walletAmount", formatFixed(match.server.balance(), 2)},
                                             {"reconnectStatus", true}}));
            me.tap("cashOutButton");
            me.waitFor("reconecting", 1.2f);
            me.waitUntil([&] { return me.canTap("playButton"); }, 2, "Play at home");
            EXPECT_FALSE(me.sees("gameOver"));
            EXPECT_FALSE(me.sees("winningPanel"));
            EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
            const double paid = match.server.balance() + 12;
            match.server.setBalance(paid);
            match.send("cashoutWalletDetails", Json::object({{"status", true}, {"totalAmount", formatFixed(paid, 2)}}));
            me.waitFor("winningPanel", 1);
            EXPECT_EQ(me.text("walletAmount"), formatFixed(paid, 2));
            continue;
        }
        // The stand-in never gets the stake, and has no round to answer for: what the server says is scripted.
        match.server.swallow("placeBet", {.count = 1, .fromClient = true});
        me.tap("playButton");
        match.waitForReceived("placeBet");
        const auto walletOf = [&](const char* amount) {
            match.send("walletDetails", Json::object({{"totalAmount", amount},
                                                      {"currentMultiplier", 1},
                                                      {"nextMultiplier", 1.2},
                                                      {"serverTime", now},
                                                      {"lastActionTime", now}}));
            me.run(0.1f);
        };
        walletOf("990");
        if (isRefused) {
            match.send("errorBetPlace", Json::object({{"error_code", 101}, {"error_msg", "Bet not placed"}}));
            me.run(0.1f);
        }
        walletOf(wallet);
        const std::string shown = formatFixed(parseDouble(wallet), 2);
        EXPECT_EQ(me.text("walletAmount"), shown) << "the server's wallet is shown";
        EXPECT_TRUE(me.sees("gamePlayPanel")) << "the round may still be in play";
        EXPECT_TRUE(me.canTap(box(0)));
        if (then == Then::RoundGiven) {
            match.server.reply("reconnectGame", "multiplierDetails",
                               Json::object({{"currentIndex", "-1"},
                                             {"currentMultiplier", 1},
                                             {"winAmount", 10},
                                             {"nextMultiplier", 1.2},
                                             {"serverTime", now + 10'000},
                                             {"lastActionTime", now + 10'000}}));
        }
        // Nothing is tapped: the turn runs out, and its time-out goes unanswered.
        me.waitFor("reconecting", 12);
        EXPECT_EQ(match.server.received("timerOver").size(), 1u);
        EXPECT_EQ(match.server.received("reconnectGame").size(), 1u);
        if (then == Then::RoundGiven) {
            me.waitUntilGone("reconecting", 1);
            me.run(6);
            EXPECT_TRUE(me.sees("gamePlayPanel")) << "the server plays the round";
            EXPECT_FALSE(me.sees("home"));
            EXPECT_TRUE(me.canTap(box(0)));
            continue;
        }
        me.run(4);
        EXPECT_FALSE(me.sees("home")) << "the round asked for may still come";
        me.waitUntil([&] { return me.canTap("playButton"); }, 2, "Play at home");
        shoot(me, std::string("wallet-moved-") + name);
        EXPECT_FALSE(me.sees("reconecting"));
        EXPECT_FALSE(me.sees("gameOver"));
        EXPECT_FALSE(me.sees("winningPanel"));
        EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), 0);
        EXPECT_EQ(me.text("walletAmount"), shown);
        EXPECT_FALSE(me.prefs().has("MinesVornOpenStake"));
        EXPECT_EQ(match.server.received("reconnectGame").size(), 1u);
        startRound(match);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    }
}

// A copy of the last end is held aside, and the cash-out then goes unanswered, as does the request for the round that
// follows. The cash-out may have been paid: the player goes home with no result, and a payment told later is shown at
// home; while a stake waits, its wallet alone; once a stake has its round, not at all.
TEST(Round, AskedForOverACashOutThatNothingAnswersGoesHomeWithNoResult) {
    enum class Paid { AtHome, AtHomeOnANewConnection, WhileAStakeWaits, InTheNextRound };
    for (const Paid paid : {Paid::AtHome, Paid::AtHomeOnANewConnection, Paid::WhileAStakeWaits, Paid::InTheNextRound}) {
        SCOPED_TRACE(static_cast<int>(paid));
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        startRound(match);
        me.waitFor("gameOver", 12);
        me.waitFor("home", 3);
        startRound(match);
        hitSix(match);
        me.run(0.5f);
        match.server.resend("gameOver");
        me.run(0.5f);
        ASSERT_FALSE(me.sees("gameOver"));
        const size_t ends = std::ranges::count(me.analytics(), "Game Over");
        const std::string wallet = me.text("walletAmount");
        // The stand-in, which plays on, is not told of either.
        match.server.swallow("cashOutAmount", {.fromClient = true});
        match.server.swallow("reconnectGame", {.fromClient = true});
        me.tap("cashOutButton");
        me.waitFor("reconecting", 1.2f);
        me.run(4.5f);
        EXPECT_FALSE(me.sees("home")) << "the round asked for may still come";
        me.waitUntil([&] { return me.canTap("playButton"); }, 1, "Play at home");
        EXPECT_FALSE(me.sees("gameOver")) << "a cash-out awaited is no loss";
        EXPECT_FALSE(me.sees("winningPanel"));
        EXPECT_FALSE(me.sees("reconecting"));
        EXPECT_EQ(std::ranges::count(me.analytics(), "Game Over"), ends);
        EXPECT_EQ(me.text("walletAmount"), wallet);
        me.run(2);
        // The payment, as the server that kept the stake of the round tells it.
        const double total = match.server.balance() + 12;
        const auto tellPayment = [&] {
            match.server.setBalance(total);
            match.send("cashoutWalletDetails",
                       Json::object({{"status", true},
                                     {"totalAmount", formatFixed(total, 2)},
                                     {"mines_index", match.server.call("closed").at("wickets")}}));
            me.run(0.5f);
        };
        const auto nextRound = [&] {
            match.send("walletDetails", Json::object({{"totalAmount", formatFixed(total - 10, 2)},
                                                      {"currentMultiplier", 1},
                                                      {"nextMultiplier", 1.2},
                                                      {"serverTime", 1'000'000},
                                                      {"lastActionTime", 1'000'000}}));
            me.waitFor("gamePlayPanel", 1);
        };
        if (paid == Paid::AtHomeOnANewConnection) {
            // The line breaks at home, and the new connection's request for the round finds none.
            match.server.release("reconnectGame");
            match.server.reply("reconnectGame", "authStatus",
                               Json::object({{"isUserExist", true},
                                             {"walletAmount", formatFixed(match.server.balance(), 2)},
                                             {"reconnectStatus", true}}));
            const size_t asked = match.server.received("reconnectGame").size();
            match.server.dropConnections();
            match.waitForReceived("reconnectGame", asked + 1);
            me.waitUntil([&] { return me.canTap("playButton"); }, 3, "Play at home");
        }
        if (paid == Paid::WhileAStakeWaits || paid == Paid::InTheNextRound) {
            match.server.swallow("placeBet", {.count = 1, .fromClient = true});
            me.tap("playButton");
            match.waitForReceived("placeBet");
            if (paid == Paid::InTheNextRound) nextRound();
            tellPayment();
            EXPECT_FALSE(me.sees("winningPanel")) << "the next stake is not held up";
            EXPECT_EQ(me.text("walletAmount"),
                      paid == Paid::InTheNextRound ? formatFixed(total - 10, 2) : formatFixed(total, 2));
            if (paid == Paid::WhileAStakeWaits) nextRound();
            EXPECT_TRUE(me.sees("gamePlayPanel"));
            continue;
        }
        tellPayment();
        EXPECT_TRUE(me.sees("winningPanel"));
        EXPECT_FALSE(me.canTap("playButton")) << "the result is shown first";
        shoot(me, "cash-out-paid-late");
        EXPECT_EQ(me.text("walletAmount"), formatFixed(total, 2));
        EXPECT_EQ(std::ranges::count(me.analytics(), "Game CashOut"), 1);
        me.waitUntil([&] { return me.canTap("playButton"); }, 3, "Play at home");
        EXPECT_FALSE(me.sees("winningPanel"));
    }
}

}  // namespace mg::test

namespace mg::test {

// A copy of the last round's stake answer, said again in the next round, changes nothing of it: neither the wallet
// shown, nor the round, which is not asked for again when a pick's answer is slow. Also after a lost round, when the
// next is staked alike (the stake goes back to the default after each round) and the copy's wallet is the next
// stake's given back.
TEST(Round, IsLeftAloneByACopyOfTheLastRoundsStakeAnswer) {
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "the last round won" : "the last round lost");
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        startRound(match);
        const std::string firstStaked = me.text("walletAmount");
        if (isWon) {
            hitSix(match);
            me.tap("cashOutButton");
            me.waitFor("winningPanel", 3);
        } else {
            tapClosed(match, "wickets");
            me.waitFor("gameOver", 3);
        }
        me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
        startRound(match);
        const std::string wallet = me.text("walletAmount");
        const size_t asked = match.server.received("reconnectGame").size();
        match.server.resend("walletDetails");
        me.run(0.3f);
        match.send("walletDetails", Json::object({{"totalAmount", firstStaked}}));
        me.run(0.3f);
        EXPECT_EQ(me.text("walletAmount"), wallet) << "a stale wallet is shown in the round";
        match.server.delay(1.5, "multiplierDetails");
        tapClosed(match, "sixes");
        me.run(1.3f);
        EXPECT_FALSE(me.sees("reconecting")) << "a live round is asked for again";
        me.run(1);
        EXPECT_EQ(match.server.received("reconnectGame").size(), asked);
    }
}

// A small grid deals the same mines again, and a wallet may come back where it was: a payment that says what an
// earlier one said, and whose wallet is this round's (the wallet after the stake and the cash-out offered), is this
// round's own.
TEST(Round, IsPaidByAPaymentThatMatchesAnEarlierOneByChance) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    size_t cashOuts = 1;
    const auto payOneSix = [&](const std::string& totalAmount, const Json& mines) {
        startRound(match);
        hitSix(match);
        match.server.swallow("cashoutWalletDetails", {.count = 1});
        me.tap("cashOutButton");
        match.waitForReceived("cashOutAmount", ++cashOuts);
        me.run(0.3f);
        match.send("cashoutWalletDetails",
                   Json::object({{"status", true}, {"totalAmount", totalAmount}, {"mines_index", mines}}));
        me.run(0.5f);
    };
    const double before = parseDouble(me.text("walletAmount"));
    startRound(match);
    const double stake = before - parseDouble(me.text("walletAmount"));
    const Json mines = Json::array();  // the same in both, whatever the rounds dealt
    hitSix(match);
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    const double win = parseDouble(match.server.received("cashOutAmount").back().data.at("winAmount").asText());
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    // The first payment the client takes is scripted: the wallet it says is where the next one comes back to.
    const std::string back = formatFixed(500.0, 2);
    match.server.setBalance(500 - win + stake);
    payOneSix(back, mines);
    ASSERT_TRUE(me.sees("winningPanel"));
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    match.server.setBalance(500 - win + stake);
    payOneSix(back, mines);
    EXPECT_TRUE(me.sees("winningPanel")) << "the round's own payment was taken for a copy";
    EXPECT_EQ(me.text("walletAmount"), back);
}

}  // namespace mg::test

namespace mg::test {

// three rounds cashed out; the first round's payment, said again at home, is a copy: the wallet stays.
TEST(Wallet, IsLeftAloneByACopyOfAnOlderPaymentToldAtHome) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    for (int round = 0; round < 3; ++round) {
        startRound(match);
        hitSix(match);
        me.tap("cashOutButton");
        me.waitFor("winningPanel", 3);
        me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    }
    const std::string wallet = me.text("walletAmount");
    const WireEvent first = match.server.sent("cashoutWalletDetails").front();
    match.server.emit("cashoutWalletDetails", first.data);
    me.run(0.3f);
    EXPECT_EQ(me.text("walletAmount"), wallet) << "the first round's wallet is shown again";
}

}  // namespace mg::test

namespace mg::test {

// A cash-out lost with its connection; on the new one the server says that it has no round, and then pays the
// cash-out there. The payment is the round's result, shown at home, and the wallet the server's; the same payment
// said again changes nothing more.
TEST(Wallet, FollowsACashOutPaidAfterTheServerSaidItHadNoRound) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    hitSix(match);
    // The stand-in, which plays on, is not told of the cash-out: the server's word is scripted.
    match.server.swallow("cashOutAmount", {.fromClient = true});
    me.tap("cashOutButton");
    match.waitForReceived("cashOutAmount");
    match.server.reply("reconnectGame", "authStatus",
                       Json::object({{"isUserExist", true},
                                     {"walletAmount", formatFixed(match.server.balance(), 2)},
                                     {"reconnectStatus", true}}));
    match.server.dropConnections();
    match.waitForReceived("reconnectGame");
    me.waitUntil([&] { return me.canTap("playButton"); }, 3, "Play at home");
    EXPECT_FALSE(me.sees("winningPanel"));
    const double paid = match.server.balance() + 12;
    match.server.setBalance(paid);
    match.send("cashoutWalletDetails", Json::object({{"status", true},
                                                     {"totalAmount", formatFixed(paid, 2)},
                                                     {"mines_index", match.server.call("closed").at("wickets")}}));
    me.waitFor("winningPanel", 1);
    EXPECT_EQ(me.text("walletAmount"), formatFixed(paid, 2));
    shoot(me, "cash-out-paid-after-no-round");
    me.waitUntil([&] { return me.canTap("playButton"); }, 3, "Play at home");
    match.server.resend("cashoutWalletDetails");
    me.run(0.5f);
    EXPECT_FALSE(me.sees("winningPanel"));
    EXPECT_EQ(me.text("walletAmount"), formatFixed(paid, 2));
    EXPECT_EQ(std::ranges::count(me.analytics(), "Game CashOut"), 1);
}

// The last round's stake was turned down after its debit and given back; the next is staked alike, and the server
// plays it. That refusal and that give-back, said again in this round, change nothing of it: the give-back was
// written, by the server's clock, before this round's stake was answered.
TEST(Round, PlaysOnThroughACopyOfTheLastRoundsRefusalAndGiveBack) {
    for (const bool withRefusal : {true, false}) {
        SCOPED_TRACE(withRefusal ? "refusal and give-back" : "give-back alone");
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        match.server.swallow("placeBet", {.count = 1, .fromClient = true});
        me.tap("playButton");
        match.waitForReceived("placeBet");
        const auto wallet = [](const char* amount, int64_t at) {
            return Json::object({{"totalAmount", amount},
                                 {"currentMultiplier", 1},
                                 {"nextMultiplier", 1.2},
                                 {"serverTime", at},
                                 {"lastActionTime", at}});
        };
        const Json refusal = Json::object({{"error_code", 101}, {"error_msg", "Bet not placed"}});
        const Json givenBack = wallet("1000", 1'000'900);
        match.send("walletDetails", wallet("990", 1'000'000));
        me.run(0.1f);
        match.send("errorBetPlace", refusal);
        me.run(0.1f);
        match.send("walletDetails", givenBack);
        me.waitUntil([&] { return me.canTap("playButton"); }, 3, "Play at home");
        ASSERT_EQ(me.text("walletAmount"), "1000.00");

        startRound(match);
        const std::string staked = me.text("walletAmount");
        if (withRefusal) match.send("errorBetPlace", refusal);
        match.send("walletDetails", givenBack);
        me.run(0.5f);
        EXPECT_TRUE(me.sees("gamePlayPanel"));
        EXPECT_FALSE(me.sees("home"));
        EXPECT_EQ(me.text("walletAmount"), staked);
        hitSix(match);
        me.tap("cashOutButton");
        me.waitFor("winningPanel", 2);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    }
}

}  // namespace mg::test

namespace mg::test {

// A pick's answer names no round: a copy of the last round's first answer, told before the next round's first pick or
// after it was answered, answers no pick awaiting it and changes nothing of the round, which keeps the offer that the
// server made for this stake.
TEST(Round, IsLeftAloneByACopyOfTheLastRoundsPickAnswer) {
    for (const bool isAfterAPick : {true, false}) {
        SCOPED_TRACE(isAfterAPick ? "after the next round's first pick" : "before the next round's first pick");
        Match match({.game = "minesvorn"});
        Player& me = match.player();
        me.waitFor("home");
        startRound(match);
        const int first = hitSix(match);
        const Json copy = match.server.sent("multiplierDetails").front().data;
        me.tap("cashOutButton");
        me.waitFor("winningPanel", 3);
        me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
        // Another stake, so that the copy's offer is not this round's.
        me.tap("bidButton2");
        startRound(match);
        const int six = isAfterAPick ? hitSix(match) : -1;
        const auto offered = [&] {
            return match.server.sent("multiplierDetails").back().data.at("winAmount").asDouble();
        };
        double offer = isAfterAPick ? offered() : 0;
        const std::string label = isAfterAPick ? me.text("cashOutButton") : "";
        const std::string sixesLeft = me.text("bat");
        match.send("multiplierDetails", copy);
        me.run(0.6f);
        if (first != six) {
            EXPECT_EQ(me.sprite(box(first) + "/face"), "boxes/star");
        }
        EXPECT_EQ(me.text("bat"), sixesLeft);
        EXPECT_EQ(me.sees("bottomCashbuttonPanel"), isAfterAPick) << "Cash Out with no six of this round";
        if (isAfterAPick) {
            EXPECT_EQ(me.text("cashOutButton"), label);
        }
        if (!isAfterAPick) {
            hitSix(match);
            offer = offered();
        }
        const double staked = match.server.balance();
        me.tap("cashOutButton");
        EXPECT_EQ(parseDouble(match.waitForReceived("cashOutAmount", 2).data.at("winAmount").asText()), offer);
        me.waitFor("winningPanel", 3);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
        EXPECT_NEAR(match.server.balance(), staked + offer, 0.001) << "the round's own offer is paid";
    }
}

// A copy of the last round's pick answer told on a connection that has just replaced a lost one, before the request for
// the round went: it is no snapshot, and the round that is over stays over.
TEST(Round, IsNotBroughtBackByACopyOfAPickAnswerOnANewConnection) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    hitSix(match);
    const Json copy = match.server.sent("multiplierDetails").back().data;
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    match.server.hold("authStatus");
    match.server.dropConnections();
    match.waitForReceived("authPlayer", 2);
    match.send("multiplierDetails", copy);
    me.run(0.5f);
    EXPECT_TRUE(me.sees("home"));
    EXPECT_FALSE(me.sees("gamePlayPanel"));
    EXPECT_FALSE(me.canTap("cashOutButton"));
    EXPECT_EQ(countFaces(me, "boxes/star"), 16);
    match.server.release("authStatus");
    me.waitUntil([&] { return me.canTap("playButton"); }, 2, "Play at home");
}

// The last round's stake answer told again while the next stake waits for its own: the round begins, and the stake's
// own answer that follows is taken for its answer, not for a wallet that the stake does not account for; so a slow
// pick is not taken for a round that the server may have dropped.
TEST(Round, TakesTheStakesOwnAnswerAfterACopyOfTheLastOne) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    hitSix(match);
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    const Json firstAnswer = match.server.sent("walletDetails").front().data;
    const size_t asked = match.server.received("reconnectGame").size();
    match.server.hold("walletDetails", {.count = 1});
    me.tap("playButton");
    match.waitForReceived("placeBet", 2, 2);
    me.run(0.2f);
    match.send("walletDetails", firstAnswer);
    me.run(0.2f);
    match.server.release("walletDetails");
    me.waitFor("gamePlayPanel");
    me.run(1);
    EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
    match.server.delay(1.5, "multiplierDetails");
    tapClosed(match, "sixes");
    me.run(1.3f);
    EXPECT_FALSE(me.sees("reconecting")) << "a live round is asked for again";
    me.run(1);
    EXPECT_EQ(match.server.received("reconnectGame").size(), asked);
}

}  // namespace mg::test

namespace mg::test {

// A copy of the last round's answer for a box, told while this round's pick of that same box awaits, is taken
// for the pick's answer; the pick's own answer that follows is then dropped, and the copy's offer (made for the last
// round's stake) stays on Cash Out and goes back with the cash-out.
TEST(Round, ShowsThePicksOwnAnswerAfterACopyOfTheLastRoundsForTheSameBox) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    const int first = hitSix(match);
    const Json copy = match.server.sent("multiplierDetails").front().data;
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    me.tap("bidButton2");  // another stake, so that the copy's offer is not this round's
    startRound(match);
    const Json closed = match.server.call("closed");
    bool isSix = false;
    for (const Json& each : closed.at("sixes")) isSix = isSix || each.asInt() == first;
    ASSERT_TRUE(isSix) << "the box of the copy is a six in this round too";
    match.server.hold("multiplierDetails", {.count = 1});
    me.tap(box(first));
    match.waitForReceived("boxClick", 2);
    me.run(0.2f);
    match.send("multiplierDetails", copy);
    me.run(0.2f);
    match.server.release("multiplierDetails");
    me.run(0.5f);
    const Json own = match.server.sent("multiplierDetails").back().data;
    ASSERT_NE(own.at("winAmount").asDouble(), copy.at("winAmount").asDouble());
    EXPECT_EQ(me.text("cashOutButton"),
              "<sprite=0> Cash Out<size=120%> ₹" + formatFixed(own.at("winAmount").asDouble(), 2));
    match.server.swallow("cashOutAmount", {.fromClient = true});
    me.tap("cashOutButton");
    EXPECT_EQ(parseDouble(match.waitForReceived("cashOutAmount", 2).data.at("winAmount").asText()),
              own.at("winAmount").asDouble());
}

// The same with the last round's wicket: a copy of its answer for a box that is a six in this round.
TEST(Round, IsNotEndedByACopyOfTheLastRoundsWicketForTheSameBox) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    const int first = tapClosed(match, "wickets");
    me.waitFor("gameOver", 3);
    const Json copy = match.server.sent("multiplierDetails").back().data;
    ASSERT_EQ(copy.at("currentMultiplier").asDouble(), 0);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    startRound(match);
    const Json closed = match.server.call("closed");
    bool isSix = false;
    for (const Json& each : closed.at("sixes")) isSix = isSix || each.asInt() == first;
    ASSERT_TRUE(isSix) << "the box of the copy is a six in this round";
    match.server.hold("multiplierDetails", {.count = 1});
    me.tap(box(first));
    match.waitForReceived("boxClick", 2);
    me.run(0.2f);
    match.send("multiplierDetails", copy);
    me.run(0.2f);
    match.server.release("multiplierDetails");
    me.run(0.5f);
    EXPECT_EQ(me.sprite(box(first) + "/face"), "boxes/diamond");
    EXPECT_FALSE(me.sees("gameOver"));
    EXPECT_TRUE(me.canTap("cashOutButton"));
    EXPECT_FALSE(match.server.call("ledger").at("round").isNull()) << "the server still plays the round";
}

// The stake's answer said again on a new connection, after its own was lost with the old one and the round was
// asked for: the round starts, and the snapshot that answers the request must still resume it.
TEST(Round, ResumesAfterTheStakesAnswerSaidOnTheNewConnection) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    match.server.swallow("walletDetails", {.count = 1});
    me.tap("playButton");
    match.waitForReceived("placeBet", 1, 2);
    me.run(0.2f);
    ASSERT_FALSE(match.server.call("ledger").at("round").isNull());
    const double wallet = match.server.balance();
    match.server.hold("multiplierDetails", {.count = 1});
    match.server.dropConnections();
    match.waitForReceived("reconnectGame", 1, 3);
    me.run(0.2f);
    match.send("walletDetails", Json::object({{"totalAmount", formatFixed(wallet, 2)},
                                              {"currentMultiplier", 1},
                                              {"nextMultiplier", 1.2},
                                              {"rowPercent", 0},
                                              {"columnPercent", 0}}));
    me.run(0.2f);
    match.server.release("multiplierDetails");
    me.run(0.5f);
    EXPECT_FALSE(me.sees("reconecting")) << "the player is held on Reconnecting";
    me.run(3.5f);  // past the start countdown
    EXPECT_FALSE(me.sees("reconecting")) << "the player is still held on Reconnecting";
    const int six = match.server.call("closed").at("sixes").at(0).asInt();
    EXPECT_TRUE(me.canTap(box(six))) << "no box of the round can be picked";
}

// A copy of the last round's stake answer starts the round, and the server then turns the stake down: the
// player is left in a round that the server does not have.
TEST(Stake, RefusedAfterACopyOfTheLastStakeAnswerGoesHome) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    hitSix(match);
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    const Json firstAnswer = match.server.sent("walletDetails").front().data;
    match.server.swallow("placeBet", {.fromClient = true});
    me.tap("playButton");
    me.run(0.2f);
    match.send("walletDetails", firstAnswer);
    me.run(0.2f);
    match.send("errorBetPlace", Json::object({{"error_code", 105}, {"error_msg", "Insufficient balance"}}));
    me.run(4);
    EXPECT_TRUE(me.sees("home")) << "no round of the stake is in play";
    me.run(16);  // the turn that the copy started is long over
    EXPECT_TRUE(me.sees("home")) << "still in a round that the server does not have";
    EXPECT_TRUE(me.canTap("playButton"));
    EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
}

// A copy of the last round's pick answer that comes on a new connection after the request for the round went,
// before its snapshot: it is taken for the snapshot of this round, and the round's own snapshot is then dropped.
TEST(Round, TakesNoCopyOfTheLastRoundsPickAnswerForItsSnapshot) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    startRound(match);
    const int first = hitSix(match);
    const Json copy = match.server.sent("multiplierDetails").back().data;
    me.tap("cashOutButton");
    me.waitFor("winningPanel", 3);
    me.waitUntil([&] { return me.canTap("playButton"); }, 4, "Play at home");
    me.tap("bidButton2");
    startRound(match);
    match.server.hold("multiplierDetails", {.count = 1});
    match.server.dropConnections();
    match.waitForReceived("reconnectGame", 1, 3);
    me.run(0.2f);
    match.send("multiplierDetails", copy);
    me.run(0.2f);
    match.server.release("multiplierDetails");
    me.run(0.5f);
    EXPECT_EQ(me.sprite(box(first) + "/face"), "boxes/star") << "the last round's six is shown in this round";
    EXPECT_FALSE(me.sees("bottomCashbuttonPanel")) << "Cash Out with no six of this round";
}

}  // namespace mg::test
