#include <gmock/gmock.h>

#include "moves.h"
#include "tests/support/latency.h"

namespace mg::test {

TEST(Launch, AnUnreadableRecordShowsTheErrorAndConnectsNobody) {
    // The three cases fail in different ways: a record marked encrypted, a record without
    // contestData, and one whose row count of 100000 is a proper number but far too large.
    const Json hugeGrid = Json::object({{"contestData", Json::object({{"rows", 100000}})}});
    for (const MatchOptions& options : {MatchOptions{.game = "minesvorn", .encrypted = true},
                                        {.game = "minesvorn", .without = {"contestData"}},
                                        {.game = "minesvorn", .overrides = hugeGrid}}) {
        Match match(options);
        Player& me = match.player();
        me.run(5);
        // The run before this check gives the game time to connect, so zero means that it did not
        // try, not that it had yet to.
        EXPECT_EQ(match.server.connections(), 0);
        me.tap("errorPanel/homeButton");
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

TEST(Launch, ARecordFromIosReplacesAMissingOne) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    // The empty message comes first: it must raise the warning and still leave the game ready to
    // take the host's real record from the next message.
    me.message("FetchDataForIosApp", "");
    me.waitForText("warning", "something went wrong");
    me.message("FetchDataForIosApp", *me.host.record);
    startRound(match);
    EXPECT_EQ(me.nodes("box").size(), 16u);
    // Taking in a new record must not open a second connection.
    EXPECT_EQ(match.server.connections(), 1);
}

TEST(Session, AnUnknownPlayerIsShownTheWayBack) {
    Match match({.game = "minesvorn", .serverOptions = Json::object({{"knowsNobody", true}})});
    Player& me = match.player();
    me.waitFor("errorPanel");
    me.run(0.5f);
    me.screenshot("minesvorn-unknown");
    me.tap("homeButton");
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

TEST(Session, GivesUpOnASilentFirstConnectionOnly) {
    // The server is silenced before the game starts, so that the very first connection meets the
    // silence.
    Match silent({.game = "minesvorn", .beforeGame = [](StandIn& server) { server.ignoreConnections(); }});
    silent.run(2);
    silent.player().screenshot("minesvorn-splash");
    silent.run(7.5f);
    // By now 2 + 7.5 = 9.5 have passed without a quit, and the next wait allows 1 more, so the
    // limit must lie between 9.5 and 10.5.
    EXPECT_FALSE(silent.player().hasQuit());
    silent.player().waitForQuit(1);
    EXPECT_EQ(silent.player().hostCalls().back(), "halvoBack");

    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    // Silence comes before the drop. The other way round, the game could reconnect at once and
    // never show its reconnecting screen.
    match.server.ignoreConnections();
    match.server.dropConnections();
    // This outlasts the limit that made the first match quit. After one good connection the game
    // must stay and offer the reconnect button instead.
    me.run(12);
    me.screenshot("minesvorn-reconnecting");
    match.server.allowConnections();
    me.tap("reconnectButton");
    me.waitUntilGone("reconecting", 2);
    startRound(match);
}

TEST(Session, APauseBeforeAuthenticationBlocksNothing) {
    Match match({.game = "minesvorn", .beforeGame = [](StandIn& server) { server.hold("authStatus"); }});
    Player& me = match.player();
    // Waiting for authPlayer puts the pause between the question and its held answer, which is the
    // gap under test.
    match.waitForReceived("authPlayer");
    me.pause();
    me.resume();
    match.server.swallow("authStatus");
    match.send("authStatus", Json::object({{"isUserExist", true}, {"walletAmount", "1000"}}));
    match.server.release();
    startRound(match);
    // Only HTTP is refused here and the socket is left alone, so the panel has to follow the HTTP
    // check by itself, both in coming and in going.
    match.server.refuseHttp();
    me.waitFor("internetDisconect", 5);
    match.server.refuseHttp(false);
    me.waitUntilGone("internetDisconect", 5);
}

TEST(Session, TheFirstAuthenticationOpensPlayWhateverItSaysOfResuming) {
    const Json silent = Json::object({{"minesvorn.firstStatusWithoutReconnect", true}});
    Match match({.game = "minesvorn", .serverOptions = Json::object({{"choices", silent}})});
    // This guards the premise: if the status did carry the field, the rest of the test would prove
    // nothing.
    EXPECT_FALSE(match.waitForSent("authStatus").data.contains("reconnectStatus"));
    startRound(match);
    EXPECT_TRUE(match.server.received("reconnectGame").empty());
}

// A server with no round need not say so to a player it never answered, even when a lost connection came first.
TEST(Session, AFirstConnectionLostBeforeItsAnswerAsksOnlyForARoundThisDeviceStaked) {
    for (const bool isStaked : {false, true}) {
        SCOPED_TRACE(isStaked ? "a stake of an earlier run is stored" : "no stake is stored");
        Match match({.game = "minesvorn",
                     .serverOptions = forcing(
                         {{"minesvorn.lostBeforeFirstStatus", true}, {"minesvorn.firstStatusWithoutReconnect", true}}),
                     .prepare = [&](Engine& engine) {
                         if (isStaked) engine.prefs().setText("MinesVornOpenStake", "player1");
                     }});
        Player& me = match.player();
        EXPECT_FALSE(match.waitForSent("authStatus").data.contains("reconnectStatus"));
        // One authPlayer belongs to the connection that was lost and one to the connection that
        // got its answer.
        EXPECT_EQ(match.server.received("authPlayer").size(), 2u);
        me.waitFor("home");
        me.run(1);
        EXPECT_FALSE(me.sees("reconecting"));
        // The stored preference is all that differs between the two passes, so it alone decides
        // whether the round is asked for.
        EXPECT_EQ(match.server.received("reconnectGame").size(), isStaked ? 1u : 0u);
        startRound(match);
        hitSix(match);
        me.tap("cashOutButton");
        me.waitFor("winningPanel");
        // 1000 less the stake of 10, plus 10 times the multiplier 1.19 of one six, gives 990 +
        // 11.9 = 1001.9. The label shows the same sum with two decimals.
        EXPECT_DOUBLE_EQ(match.server.balance(), 1001.9);
        EXPECT_EQ(me.text("walletAmount"), "1001.90");
    }
}

TEST(Session, WarnsOfASlowPingUntilItRecovers) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    match.server.delay(0.6, "pong");
    me.waitFor("internetLow", 3);
    // The pattern takes 500 to 699 ms, which leaves room on both sides of the 600 ms delay.
    EXPECT_THAT(me.text("pingMs"), testing::MatchesRegex("[56][0-9][0-9]ms"));
    match.server.release();
    me.waitUntilGone("internetLow", 3);
}

// A pong that comes over a long frame reads as slow as it was.
TEST(Session, WarnsOfASlowPingThatComesOverALongFrame) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    // Only one pong is late, so this single reading has to be enough to raise the warning.
    match.server.delay(0.6, "pong", {.count = 1});
    stallOverTheNextPing(match);
    EXPECT_TRUE(me.sees("internetLow")) << me.text("pingMs");
}

TEST(Resume, CashesOutASixWhoseAnswerWasLostEvenIfTheRequestIsLostToo) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    // The short run lets the last tap send its request before the connection goes. The panel must
    // be seen to come before it is awaited to go, or the second wait could pass before the loss
    // was even noticed.
    const auto loseConnection = [&] {
        me.run(0.2f);
        match.server.dropConnections();
        me.waitFor("reconecting");
        me.waitUntilGone("reconecting");
    };
    // The bet reaches the server but its answer does not, so after the reconnection the player
    // must land in the round that was paid for, not at home.
    match.server.swallow("walletDetails", {.count = 1});
    me.tap("playButton");
    loseConnection();
    EXPECT_FALSE(me.sees("home"));
    me.waitFor("gamePlayPanel");

    // This pick is lost on its way to the server and so never counts. The next one does count, and
    // only its answer is lost.
    match.server.swallow("boxClick", {.count = 1, .fromClient = true});
    tapClosed(match, "sixes");
    loseConnection();
    match.server.swallow("multiplierDetails", {.count = 1});
    tapClosed(match, "sixes");
    loseConnection();
    // The round starts with 13 sixes. Twelve left means that just one of the two picks was
    // counted; eleven would mean both were.
    EXPECT_EQ(me.text("bat"), "<size=130%>12</size> sixes left");

    // The first cash-out request never arrives, so the second tap must still be possible, and the
    // balance below shows a single payment.
    match.server.swallow("cashOutAmount", {.count = 1, .fromClient = true});
    me.tap("cashOutButton");
    loseConnection();
    me.tap("cashOutButton");
    me.waitForText("winningMultiplier", "Cash Out @ 1.19X");
    EXPECT_EQ(match.server.received("cashOutAmount").back().data.at("multiplier"), Json("1.19"));
    EXPECT_DOUBLE_EQ(match.server.balance(), 1001.9);

    me.run(0.3f);
    // The win is already paid and on screen. Losing the connection now must not leave its coins
    // showing.
    match.server.ignoreConnections();
    match.server.dropConnections();
    me.waitFor("reconecting");
    me.run(0.6f);
    EXPECT_FALSE(me.sees("coin"));
}

TEST(Resume, FindsTheHomeScreenWhenTheRoundEndedMeanwhile) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    me.pause();
    me.run(15);
    me.resume();
    me.waitFor("home", 2);
    // All sixteen boxes show the star again, so the six opened before the pause has been covered
    // too.
    EXPECT_EQ(countFaces(me, "boxes/star"), 16);
    startRound(match);
    // Two stakes of 10 are gone from 1000: the first round ended without a payment and the second
    // has just been staked.
    EXPECT_EQ(match.server.balance(), 980);
}

TEST(Resume, TakesUpTheRoundOfAnAppThatWasKilled) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    const int six = hitSix(match);
    me.restart();
    me.waitFor("gamePlayPanel");
    EXPECT_FALSE(me.sees("home"));
    EXPECT_EQ(me.sprite(box(six) + "/face"), "boxes/diamond");
    EXPECT_EQ(me.text("bat"), "<size=130%>12</size> sixes left");
    me.tap("cashOutButton");
    me.waitFor("winningPanel");
    EXPECT_DOUBLE_EQ(match.server.balance(), 1001.9);
    // The single placeBet shows that the restarted game took up the old round and did not stake a
    // new one.
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

// The round of an earlier run, asked for at launch and found again only after a lost connection, is played on as
// any other: the answers to its picks are no snapshots.
TEST(Resume, PlaysOnTheRoundOfAKilledAppFoundAfterALostConnection) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    // The first request for the round is lost, so only a request made after the drop can bring the
    // round back.
    match.server.swallow("reconnectGame", {.count = 1, .fromClient = true});
    me.restart();
    match.waitForReceived("reconnectGame");
    match.server.dropConnections();
    me.waitFor("gamePlayPanel");
    // With the result event held, the bomb and the gameOver panel must come from what the server
    // sent before it. The way home is checked only after the release.
    match.server.hold("gameOver");
    const int wicket = tapClosed(match, "wickets");
    me.waitFor("gameOver");
    EXPECT_EQ(me.sprite(box(wicket) + "/face"), "boxes/bomb");
    match.server.release();
    me.waitFor("home", 3);
    EXPECT_EQ(match.server.received("placeBet").size(), 1u);
}

TEST(Resume, LeavesARoundThatThisDeviceNeverStakedToTheServer) {
    // The flag is captured by reference and set just before the restart, so the second start finds
    // the stored stake removed, as on a device that never placed it. It is declared before the
    // match, which uses it until its end.
    bool isAnotherDevice = false;
    Match match({.game = "minesvorn", .prepare = [&](Engine& engine) {
                     if (isAnotherDevice) engine.prefs().remove("MinesVornOpenStake");
                 }});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    isAnotherDevice = true;
    me.restart();
    me.waitFor("home");
    me.tap("playButton");
    me.waitForText("warning", "Your last round is still in play");
    EXPECT_TRUE(match.server.received("reconnectGame").empty());
    // The refusal must not leave the button dead: the player can try again once the old round is
    // over.
    me.waitUntil([&] { return me.canTap("playButton"); }, 2, "Play to be offered again");
}

TEST(Resume, ShowsNoStakeThatThisRunDidNotPlace) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    me.waitFor("home");
    // A stake other than the default is chosen on purpose. If the restarted game fell back on ₹10,
    // the check for the dash would catch it.
    me.tap("bidButton2");
    startRound(match);
    EXPECT_EQ(me.text("cashAmountText"), "₹160");
    hitSix(match);
    me.restart();
    me.waitFor("gamePlayPanel");
    EXPECT_EQ(me.text("cashAmountText"), "–");
    me.tap("cashOutButton");
    me.waitFor("winningPanel");
    EXPECT_EQ(me.text("cashAmountText"), "–");
    me.waitFor("home", 3);
    startRound(match);
    // The dash belongs to the resumed round only; the next round is staked in this run and shows
    // its amount.
    EXPECT_EQ(me.text("cashAmountText"), "₹10");
}

TEST(Junk, InPlaceOfAPickAnswerAsksForTheRoundAgain) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    match.expectErrors();
    startRound(match);
    for (const Json& junk : {Json("not sealed"), Json()}) {
        // The true answer is swallowed after the server has counted the pick, so the six can only
        // show up once the game asks for the round again.
        match.server.swallow("multiplierDetails", {.count = 1});
        const int six = tapClosed(match, "sixes");
        match.waitForReceived("boxClick");
        match.server.emitRaw("multiplierDetails", junk);
        me.waitFor("reconecting", 1);
        me.waitUntilGone("reconecting", 2);
        EXPECT_EQ(me.sprite(box(six) + "/face"), "boxes/diamond");
        EXPECT_TRUE(me.canTap("box"));
        // The record is cleared so that waitForReceived in the second pass cannot be met by the
        // boxClick of the first.
        match.server.forget();
    }
    EXPECT_EQ(me.text("bat"), "<size=130%>11</size> sixes left");
    me.tap("cashOutButton");
    me.waitFor("winningPanel");
    // Two sixes leave 13 - 2 = 11 and pay 14.9 on the stake of 10: 990 + 14.9 = 1004.9.
    EXPECT_DOUBLE_EQ(match.server.balance(), 1004.9);
}

TEST(Junk, InPlaceOfAResultStillEndsTheRound) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    // The pick is answered with a gameOver that cannot be read. The event's name alone must then
    // be enough to end the round and lead home.
    match.server.replyRaw("boxClick", "gameOver", Json("not sealed"));
    startRound(match);
    me.tap("box");
    me.waitFor("gameOver", 1);
    me.waitFor("home", 3);
    EXPECT_TRUE(me.logged("GameOver Exception"));
}

TEST(Junk, OnAnyEventLeavesTheGamePlayable) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    match.expectErrors();
    // One round is won and one lost first, so that the server has sent real events for the loop
    // below, which takes the first of each name as its pattern and needs at least one.
    startRound(match);
    hitSix(match);
    me.tap("cashOutButton");
    startRound(match);
    tapClosed(match, "wickets");
    me.waitFor("home");
    match.send("errorBetPlace", Json::object({{"error_code", 107}, {"error_msg", "<b>no"}}));
    // The opening bracket is escaped, so markup in a server's message is shown as text and does
    // not style the label.
    EXPECT_EQ(me.text("warning"), "<lt>b>no");
    match.server.emitRaw("multiplierDetails", Json());
    me.waitForText("warning", "Multiplaier Respo", 1);

    match.server.setScripted(true);
    for (const char* event : {"walletDetails", "multiplierDetails", "cashoutWalletDetails", "gameOver", "errorBetPlace",
                              "pong", "authStatus"}) {
        const Json valid = match.server.sent(event).front().data;
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
        // Mutations are made from an object's fields, so an event whose payload is no object gets
        // only the general junk.
        if (!valid.isObject()) continue;
        for (const Junk& junk : mutationsOf(valid)) match.send(event, junk);
    }
    EXPECT_TRUE(me.logged("MultiplierDetails Exception => there is no box"));
    match.server.setScripted(false);
    // A fresh connection follows the junk, and a whole new round with a pick shows that nothing of
    // it has stuck.
    match.server.dropConnections();
    me.waitFor("reconecting");
    startRound(match);
    hitSix(match);
}

}  // namespace mg::test

namespace mg::test {

TEST(Latency, KeepsItsBeatAndReadsEachAnswerAgainstTheLatestPing) {
    expectBeatAndReadings(
        {.game = "minesvorn"}, "pingMs", 1, [](Player& me) { me.waitFor("home"); }, "minesvorn");
}

}  // namespace mg::test

namespace mg::test {

// the round of an earlier run has no stake sent in this run; a wallet told in that round must not read one.
TEST(Session, ReadsAWalletToldInTheRoundOfAKilledAppWithNoStakeSent) {
    Match match({.game = "minesvorn"});
    Player& me = match.player();
    startRound(match);
    hitSix(match);
    me.restart();
    me.waitFor("gamePlayPanel");
    // The 990.00 is what a wallet of 1000 holds after the earlier run's stake of 10, which this
    // run has no memory of sending.
    match.send("walletDetails", Json::object({{"totalAmount", "990.00"}}));
    me.run(0.3f);
    EXPECT_TRUE(me.sees("gamePlayPanel"));
}

}  // namespace mg::test
