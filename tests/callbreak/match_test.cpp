#include <gmock/gmock.h>

#include "moves.h"
#include "platform/base/numbers.h"
#include "platform/prefs/prefs.h"
#include "tests/support/latency.h"

namespace mg::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(Match, OfFourRunsTwoRoundsAcrossALostConnectionAndATripToTheBackground) {
    Match match({.game = "callbreak", .encrypted = true});
    Player& me = match.player();
    me.step();
    me.screenshot("callbreak-splash");
    me.waitFor("waitingObj");
    me.run(2);
    me.screenshot("callbreak-waiting");
    EXPECT_EQ(me.text("_PrizePoolText"), "<sprite=0> ₹36");
    // Sounds are off until this tap; the check for card and trick sounds at the end depends on it.
    me.tap("soundButton");
    me.waitFor("dealtBack[36]");
    me.screenshot("callbreak-deal");

    me.waitUntil([&] { return isMyBid(me); });
    me.run(1);
    me.screenshot("callbreak-bid");
    for (int turn = 0; turn < 3; ++turn) playTurn(match);

    match.setOnline(false);
    me.waitFor("Reconnecting");
    me.run(4);
    me.screenshot("callbreak-reconnecting");
    match.setOnline(true);
    me.waitUntilGone("Reconnecting");
    me.waitUntil([&] { return isMyPlay(me); });
    me.run(0.5f);
    me.screenshot("callbreak-play");
    playTurn(match);

    me.pause();
    me.run(3);
    // The connection is given up in the background, so the return has to join anew.
    EXPECT_EQ(match.server.connections(), 0);
    me.resume();
    playRestOfRound(match);

    me.waitFor("RoundHistoryPopup");
    me.run(1);
    me.screenshot("callbreak-round");
    EXPECT_EQ(me.text("TotalRoundValue"), "Round 2 of 2");
    EXPECT_FALSE(me.sees("crownObj"));
    playToTheEnd(match);
    me.run(2);
    me.screenshot("callbreak-result");

    const Json results = match.server.sent("gameResult").back().data;
    // Asserted, not just expected, because the loop below takes a row's text for each result.
    ASSERT_EQ(me.nodes("resultRow").size(), 4u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(me.texts("_myScore").at(i), formatNumber(results[i]["myScore"].asFloat()));
        if (results[i]["playerID"] != "player1") continue;
        // There is one such text, for the player's own result, so it is compared only once the
        // loop has found player1. Index 0 is the winner's place.
        EXPECT_EQ(me.text("_wonLostTxt"), i == 0 ? "YOU'VE WON! ₹36" : "YOU'VE LOST ₹10");
        EXPECT_EQ(me.text("RankObj"), fmt::format("YOUR RANK {}", i + 1));
    }
    // Twelve cards a round for two rounds make 24, since the thirteenth is not sent by the player.
    EXPECT_EQ(match.server.received("card").size(), 24u) << "the server plays each round's last card";
    EXPECT_THAT(match.server.sent("autoPlayChance"), IsEmpty());
    // One join at the start, one after the lost connection and one after the background.
    EXPECT_EQ(match.server.received("joinGame").size(), 3u);
    EXPECT_THAT(me.sounds(), IsSupersetOf({"card_deal", "card_place", "trick"}));

    me.tap("homeButton");
    EXPECT_TRUE(me.hasQuit());
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_THAT(me.analytics(),
                ElementsAre("Game Play", "Game On Background", "Game On Foreground", "Game Play", "Game Over"));
}

TEST(Match, OfThreeIsPlayedForCoinsInSilenceAndGoesOnAfterTheAppWasKilled) {
    Match match({.game = "callbreak", .players = 3, .platform = "quorvel", .overrides = rounds(1)});
    Player& me = match.player();
    for (int turn = 0; turn < 5; ++turn) playTurn(match);
    me.waitUntil([&] { return isMyPlay(me); });
    // Hand and bid badges are noted just before the restart, while it is the player's turn, so
    // that nothing can change them until the turn comes up again.
    const auto cards = idsUnder(hand(me));
    const auto badges = me.texts("BidValueBGTxt");
    EXPECT_EQ(badges.size(), 3u);

    me.restart();
    me.waitUntil([&] { return isMyPlay(me); });
    me.run(1);
    me.screenshot("callbreak-three");
    EXPECT_EQ(idsUnder(hand(me)), cards);
    EXPECT_EQ(me.texts("BidValueBGTxt"), badges);
    EXPECT_EQ(me.text("_PrizePoolCoinText"), "<sprite=0> 27");
    playToTheEnd(match);
    EXPECT_THAT(me.texts("_prizeCoinText"), Contains("<sprite=0> 27"));
    EXPECT_THAT(me.sounds(), IsEmpty());
    EXPECT_EQ(me.vibrations(), 0);
    // Nobody tapped soundButton here, unlike in the match of four, so the setting still holds 1
    // and nothing is heard.
    EXPECT_EQ(me.prefs().getInt("CallBreakSound"), 1);

    // The match is over by now, so the same launch leads to the notice that it has ended, not to a
    // table.
    me.restart();
    me.waitForText("WonLostStatusHeading", "THE GAME HAS ALREADY ENDED");
    me.run(1);
    me.screenshot("callbreak-completed");
    EXPECT_TRUE(me.canTap("gameAlreadyCompleted/homeButton"));
}

TEST(Match, OfTwoTakesABidForTheRightRoundAfterAFreshStart) {
    Match match({.game = "callbreak", .players = 2});
    Player& me = match.player();
    playRestOfRound(match);
    me.waitUntil([&] { return isMyBid(me); });
    // The restart falls in the second round's open bid, so the round number sent with that bid
    // cannot come from having played the first round since launch.
    me.restart();
    playTurn(match);
    // The 2 asks for the second bid received; the first belongs to round one.
    EXPECT_EQ(match.waitForReceived("bidSelected", 2).data["round"], 2);
    EXPECT_EQ(me.text("TotalRoundValue"), "Round 2 of 2");
    playToTheEnd(match);
    EXPECT_EQ(me.nodes("resultRow").size(), 2u);
}

TEST(Match, OfTwoTakesABidWhoseTurnWasInterruptedByTheBackground) {
    Match match({.game = "callbreak", .players = 2});
    Player& me = match.player();
    me.waitUntil([&] { return isMyBid(me); });
    me.pause();
    // Its clock was stopped, so it could only refuse the player; the snapshot of the return opens it afresh.
    EXPECT_FALSE(me.sees("BidSelectionPopup"));
    me.run(2);
    me.resume();
    // The bid must be open and the reconnecting notice gone, since either alone could be true too
    // early.
    me.waitUntil([&] { return isMyBid(me) && !me.sees("Reconnecting"); });
    // A bid takes two taps, a number and then this button. Its absence shows that no number is
    // chosen in the reopened popup.
    EXPECT_FALSE(me.sees("ButtonSelectObj"));
    playTurn(match);
    EXPECT_EQ(match.waitForReceived("bidSelected").data["round"], 1);
    EXPECT_THAT(match.server.sent("autoSelectBid"), IsEmpty());
}

// The round's first turns may come while the hands are still being dealt out: a playing turn is playable once they
// are laid out.
TEST(Match, OfTwoPlaysATurnThatCameWhileTheHandsWereDealt) {
    Match match({.game = "callbreak",
                 .players = 2,
                 .overrides = rounds(2),
                 .serverOptions = Json::object({{"choices", Json::object({{"callbreak.turnDuringDeal", true}})}})});
    Player& me = match.player();
    me.waitUntil([&] { return isMyBid(me); });
    bid(me, 1);
    // Each of the two players has a bidding turn first, so the third turn is the first one for a
    // card. The two assertions below confirm that it is the player's own and not a bid.
    match.waitForSent("turn", 3);
    const Json turn = match.server.sent("turn").back().data;
    ASSERT_EQ(turn["turnPlayerID"], "player1");
    ASSERT_FALSE(turn["enableBidSelection"].asBool());
    EXPECT_EQ(hand(me).childCount(), 0u) << "the turn comes before the hand is laid out";
    me.waitUntil([&] { return isMyPlay(me); }, 5, "the turn's cards to be marked in the hand laid out");
    playTurn(match);
    match.waitForReceived("card");
    // The turn ran while the cards were still on their way, and must not have been counted as
    // missed.
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
}

// An opponent may lead the round's first trick while the hands are still being dealt out: the card shows in the middle
// once they are laid out.
TEST(Match, OfTwoShowsACardLedWhileTheHandsWereDealt) {
    Match match({.game = "callbreak",
                 .players = 2,
                 .overrides = rounds(2),
                 .serverOptions = Json::object({{"choices", Json::object({{"callbreak.turnDuringDeal", true},
                                                                          {"callbreak.cardDuringDeal", true}})}})});
    Player& me = match.player();
    // The opponent leads the second round.
    playTurn(match);
    // A bid can be made before the cards are laid out, so wait for the hand before playing on.
    me.waitUntil([&] { return hand(me).childCount() > 0; });
    playRestOfRound(match);
    match.waitForSent("roundHistory");
    // Taken once the first round is over, as the base for spotting the second round's lead.
    const size_t thrown = match.server.sent("cardThrown").size();
    me.waitUntil([&] { return hand(me).childCount() == 0; });
    // Steps of 0.05 s end the loop almost as soon as the new hand appears. The bid has to be made
    // inside it, because its turn also comes during the deal.
    while (hand(me).childCount() == 0) {
        if (isMyBid(me)) bid(me, 1);
        me.run(0.05f);
    }
    // Exactly one more card than before means that the opponent's lead had been sent by the time
    // the hand appeared. Without that the test would not cover the case it is for.
    ASSERT_EQ(match.server.sent("cardThrown").size(), thrown + 1) << "the lead came before the layout";
    me.waitUntil([&] { return isMyPlay(me); });
    me.run(0.5f);
    me.screenshot("callbreak-early-lead");
    EXPECT_EQ(me.node("topSeat/CardThrownPos").childCount(), 1u);
}

// The news of a card, of a trick and of the next turn has no fixed order, and a deal need not name its round: every
// turn can still be played.
TEST(Match, OfTwoPlaysEveryTurnWhateverOrderTheNewsComesIn) {
    // Each order gets a match of its own, with just that one choice switched on, so a failure
    // points to a single cause.
    for (const char* choice : {"callbreak.turnBeforeCard", "callbreak.turnBeforeWinCard", "callbreak.noOwnCardEcho",
                               "callbreak.dealWithoutRound"}) {
        SCOPED_TRACE(choice);
        Match match({.game = "callbreak",
                     .players = 2,
                     .overrides = rounds(2),
                     .serverOptions = Json::object({{"choices", Json::object({{choice, true}})}})});
        Player& me = match.player();
        playToTheEnd(match);
        // An automatic move would mean that a turn had passed without the player being able to act
        // on it.
        EXPECT_THAT(match.server.sent("autoPlayChance"), IsEmpty());
        EXPECT_FALSE(me.sees("SomethingWentWrong"));
        EXPECT_EQ(match.server.received("bidSelected").size(), 2u);
        EXPECT_EQ(match.server.received("card").size(), 24u) << "the last card of a round is the server's to play";
    }
}

// A server may leave a bid or a card unanswered and only say again whose turn it is: the player bids or plays again.
TEST(Match, OfTwoBidsAndPlaysAgainWhenTheServerAnnouncesTheSameTurnAgain) {
    Match match({.game = "callbreak",
                 .players = 2,
                 .overrides = rounds(1),
                 .serverOptions = Json::object({{"choices", Json::object({{"callbreak.turnAgain", true}})}})});
    // The server's cardThrown is the proof that a card was accepted; a card the player sent may
    // have gone unanswered.
    const auto thrownByMe = [&] {
        const auto thrown = match.server.sent("cardThrown");
        return std::ranges::any_of(thrown, [](const WireEvent& card) { return card.data["playerID"] == "player1"; });
    };
    while (!thrownByMe()) {
        playTurn(match);
        // A second gives the server time to answer or to announce the turn again before the next
        // attempt.
        match.run(1);
    }
    // More than one bid, and below more than one card, shows that the first was left unanswered
    // and the player could repeat it.
    EXPECT_GT(match.server.received("bidSelected").size(), 1u);
    EXPECT_GT(match.server.received("card").size(), 1u);
    EXPECT_THAT(match.server.sent("autoPlayChance"), IsEmpty());
}

TEST(Match, BidsAndPlaysForAnAbsentPlayerAndThenRemovesThem) {
    Match match({.game = "callbreak", .players = 2});
    Player& me = match.player();
    // Turns the sounds on, without which the last_seconds count below would be zero.
    me.tap("soundButton");
    me.waitUntil([&] { return isMyBid(me); });
    // After 14.2 s the turn is in its last second, when a tap on a number must have no effect.
    me.run(14.2f);
    me.tap("bidButton[2]");
    EXPECT_TRUE(me.sees("deseletBid")) << "the last second takes no bid";
    me.waitForText("autoplayCountText", "If you miss 2 turns, you will be out of the game");
    me.run(0.5f);
    me.screenshot("callbreak-missed");
    const int automatic = match.server.sent("autoSelectBid").back().data["bidValue"].asInt();
    // Buttons count from 0 and bids from 1, so a bid of 3 is shown on bidButton[2].
    EXPECT_EQ(me.sprite(fmt::format("bidButton[{}]", automatic - 1)), "table/selectedBigBG");
    me.waitUntilGone("BidSelectionPopup", 1);

    me.waitForText("autoplayCountText", "If you miss 0 turns, you will be out of the game");
    // The warning for zero turns left comes first and the popup follows within 2.1 s, so the
    // player can read why the game ends.
    EXPECT_FALSE(me.sees("autoGameOutPopup"));
    me.waitFor("autoGameOutPopup", 2.1f);
    EXPECT_EQ(std::ranges::count(me.sounds(), "last_seconds"), 3);
    // Clears the record of what was received, so that a ping found below can only have come after
    // the removal.
    match.server.forget();
    me.run(0.5f);
    me.screenshot("callbreak-out");
    me.run(2);
    EXPECT_THAT(match.server.received("ping"), IsEmpty());
    EXPECT_TRUE(me.canTap("homeButton"));
}

TEST(Match, OfThreePeopleGoesOnWithoutTheOneWhoLeaves) {
    Match match({.game = "callbreak", .players = 3, .humans = 3});
    Player& first = match.player(1);
    Player& second = match.player(2);
    Player& third = match.player(3);
    playTurn(match, 1);
    // Each player sees their own seat at the bottom and the others turned accordingly: the second
    // player's bottom is the first one's right, and the second's top is the first one's bottom.
    EXPECT_EQ(second.text("bottomSeat/PlayerNameGameTxt"), first.text("rightSeat/PlayerNameGameTxt"));
    EXPECT_EQ(second.text("topSeat/PlayerNameGameTxt"), first.text("bottomSeat/PlayerNameGameTxt"));

    second.tap("menuButton");
    second.run(0.5f);
    second.screenshot("callbreak-menu");
    second.tap("leaveButton");
    second.tap("confirmLeaveButton");
    second.waitForQuit(0.5f);
    const auto exits = second.analytics("Game Exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].at("data").dump(), R"({"roomID":"room1","playerID":"player2","matchId":"match-room1"})");
    // Play passes from the first player to the third, so the seat of the one who left is skipped.
    playTurn(match, 3);
    playTurn(match, 1);
    first.run(0.5f);
    first.screenshot("callbreak-left");
    EXPECT_TRUE(first.sees("rightSeat/playerLeftObj"));
    EXPECT_FALSE(first.sees("rightSeat/OpponentCard"));

    // The third player's leave goes unanswered, so the app has to quit by itself. It gets 4 s for
    // that, against 0.5 s for the leave above.
    match.server.swallow("gameLeave", {.player = "player3"});
    third.pressBack();
    third.tap("confirmLeaveButton");
    third.waitForQuit(4);
    first.waitForText("_headingTxt", "CONGRATULATIONS");
    first.run(2);
    first.screenshot("callbreak-won");
    // Both opponents have left, so two of the result's rows say so.
    EXPECT_EQ(first.nodes("LeftText").size(), 2u);
}

}  // namespace mg::test

namespace mg::test {

// Once the join is out, every way back is the match's leave, asked first, whatever the line. While the connection is
// down the confirmed leave shows that the player is leaving, and goes on the connection that joins next.
TEST(Match, IsLeftOnceJoinedThroughItsLeaveWhateverTheLine) {
    // Holding roomJoined keeps the player on the splash with the join sent but not confirmed, the
    // earliest moment at which leaving is the match's business.
    Match match({.game = "callbreak", .beforeGame = [](StandIn& server) { server.hold("roomJoined"); }});
    Player& me = match.player();
    match.waitForReceived("joinGame");
    me.tap("Splash/homeButton");
    EXPECT_TRUE(me.sees("leavePanel"));
    me.tap("leavePanel/closeButton");

    match.server.dropConnections();
    // Dropping alone would let the player reconnect at once; refusing keeps the line down until it
    // is allowed again.
    match.server.refuseConnections();
    me.waitFor("Reconnecting");
    EXPECT_FALSE(me.canTap("Reconnecting/homeButton"));
    me.tap("Splash/homeButton");
    me.tap("confirmLeaveButton");
    me.waitFor("leavingNotice");
    me.run(4);
    // No server has heard of the leave yet, so the app must not quit, even after 4 s.
    EXPECT_FALSE(me.hasQuit());

    match.server.allowConnections();
    match.waitForReceived("gameLeave");
    // A leave is tied to the connection it arrives on, so it has to follow the latest join on that
    // same connection.
    EXPECT_EQ(match.server.received("gameLeave")[0].connection, match.server.received("joinGame").back().connection);
    me.waitForQuit();
    EXPECT_EQ(me.hostCalls().back(), "halvoBack");
}

}  // namespace mg::test

namespace mg::test {

// A server that stops answering the ping gives no reading: the line reads as it last did, the cards stay free, and the
// ping keeps its beat. Answers 2.5 s late read against the latest ping.
TEST(Latency, ASilentLineHoldsNoCardBackAndALateOneIsReadAgainstTheLatestPing) {
    Match match({.game = "callbreak", .players = 2, .overrides = rounds(1)});
    Player& me = match.player();
    // Gets past the bidding: whatever turn comes up is played until one for a card is open, and
    // that one is left unplayed.
    for (me.waitUntil([&] { return isMyBid(me) || isMyPlay(me); }); !isMyPlay(me);
         me.waitUntil([&] { return isMyBid(me) || isMyPlay(me); }))
        playTurn(match);
    const std::string reading = me.text("_pingTxt");
    match.server.swallow("pong");
    // Looks every 0.1 s, so that a panel shown only for a moment is caught too.
    for (float waited = 0; waited < 3; waited += 0.1f) {
        me.run(0.1f);
        ASSERT_FALSE(me.sees("LowInternetPanel")) << me.text("_pingTxt") << " after " << waited << " s";
    }
    me.screenshot("callbreak-silent");
    EXPECT_EQ(me.text("_pingTxt"), reading);
    // Dragging a card, not just reading the screen, proves that the hand is free during the
    // silence.
    dragToMiddle(me, match.server.call("hint").asText());
    match.waitForReceived("card");
    expectPingsEvery(match, "ping", {1}, 4);

    match.server.release("pong");
    match.server.delay(2.5, "pong");
    me.run(4);
    me.screenshot("callbreak-late");
    // With a ping every second, an answer 2.5 s late arrives about 0.5 s after the latest ping.
    // The reading is therefore near 525 and not near 2500.
    EXPECT_NEAR(readingOf(me, "_pingTxt"), 525, 50) << me.text("_pingTxt");
}

}  // namespace mg::test

namespace mg::test {

// A frame held for seconds, on a phone busy with something else, comes off the turn's time whole, as the server's goes
// on meanwhile.
TEST(Match, TheTurnClockCountsALongFrameWhole) {
    Match match({.game = "callbreak"});
    Player& me = match.player();
    me.waitUntil([&] { return isMyBid(me); });
    me.run(0.3f);
    const int before = std::stoi(me.text("bottomSeat/TurnTimeText"));
    match.stall(4);
    // From 14 the clock must show 9 to 11 after the stall. The margin of 1 allows for the part of
    // a second already used when the text was read.
    EXPECT_NEAR(std::stoi(me.text("bottomSeat/TurnTimeText")), before - 4, 1) << "from " << before;
}

}  // namespace mg::test
