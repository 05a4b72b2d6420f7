#include <gmock/gmock.h>

#include "moves.h"
#include "platform/ui/text.h"

namespace mg::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(Match, IsWonByDragsAcrossALostConnectionAndATripToTheBackground) {
    MatchOptions options = prepared();
    options.encrypted = true;
    Match match(options);
    Player& me = match.player();
    me.run(0.7f);
    me.screenshot("rummy-splash");
    me.waitFor("waitingTimeText");
    me.screenshot("rummy-waiting");
    EXPECT_EQ(me.text("playerEntryFeeText"), "<sprite=0>₹80");
    me.waitForText("tossInfoToastText", "<b>Asha</b> won the toss and will play first!");
    me.waitForText("tossTimerText", "3");

    pick(me);
    // The picked card gets a group of its own at the end, because this hand may have more than
    // four groups.
    EXPECT_EQ(hand(me), "QS KS AS | 4H 5H 6H | 9C 9D 9S | 7D 8D JC KH | 6D");
    dragOnto(me, "6D", "JC");
    EXPECT_THAT(hand(me), HasSubstr("| 7D 8D"));
    // Dropping a card on the open pile discards it, which ends the turn before the connection is
    // cut.
    dragCard(me, "JC", "OpenDeck");
    EXPECT_EQ(match.waitForReceived("cardDiscarded").data["discardedCard"]["cardName"], Json("J"));

    match.setOnline(false);
    me.waitFor("internetDisconnectPanelGO");
    me.run(2);
    EXPECT_FALSE(me.sees("internetDisconnectPanelGO/homeButton"))
        << "the way out is the leave button, which tells the server";
    me.screenshot("rummy-offline");
    match.setOnline(true);
    // The table resumes from this snapshot. Picking before it arrives would act on a hand and turn
    // that may be out of date.
    match.waitForSent("reconnection");
    pick(me);

    me.pause();
    me.run(2);
    // In the background the table gives up its connection, so coming back needs a second snapshot,
    // hence the count of 2 below.
    EXPECT_EQ(match.server.connections(), 0);
    me.resume();
    match.waitForSent("reconnection", 2);
    me.waitUntilGone("reconnectingPanelGO");
    // The second pick was 9H, which makes the nines a set of four. With KH on the finish slot the
    // last group is left with 6D, 7D and 8D, so 3 + 3 + 4 + 3 cards form a valid hand.
    dragOnto(me, "9H", "9D");
    dragCard(me, "KH", "FinishSlotImage");
    me.run(0.4f);
    me.screenshot("rummy-declare");
    me.tap("declareButton");
    me.waitFor("finishButton");
    EXPECT_EQ(me.text("cardsDeclareToastText"), "<b>You have declared the cards.Submitting in 30 seconds.</b>");
    settle(me);
    // The fourth group, invalid until KH left it, must now read as a pure sequence too.
    EXPECT_THAT(me.texts("groupStatusText"), ElementsAre("Pure Sequence", "Pure Sequence", "Set", "Pure Sequence"));
    EXPECT_EQ(me.sprite("finishSlotImage"), "cards/K_hearts");
    me.screenshot("rummy-declared");
    me.tap("finishButton");

    me.waitFor("scoreBoardPanelGO");
    me.run(1.5f);
    me.screenshot("rummy-won");
    EXPECT_THAT(me.texts("scoreRow/name"), ElementsAre("<sprite=0>You", "Kabir"));
    // The expected sum comes from the server's balance, as its growth over 1000, so the label is
    // checked against the money that really moved.
    EXPECT_EQ(me.text("winnings"), fmt::format("₹{:.2f}", match.server.balance() - 1000));
    EXPECT_EQ(me.text("noWinnings"), "₹0");
    EXPECT_EQ(me.nodes("scoreRow[0]/strip").size(), 4u);
    EXPECT_THAT(me.sounds(), IsSupersetOf({"card_deal", "card_pick", "card_place", "card_select", "clock"}));
    // Two returns to the table, but one join: both went through a snapshot, and a second join
    // would have meant entering again.
    EXPECT_EQ(match.server.received("joinGame").size(), 1u);
    EXPECT_EQ(match.server.connections(), 1);

    me.tap("roomIDCopyBtn");
    EXPECT_EQ(me.host.clipboardText, me.text("roomIDCopyText"));
    me.tap("homeButton");
    EXPECT_TRUE(me.hasQuit());
    // The calls to the host must be these two in this order, with the way out last and made once.
    EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "onBackClick"));
}

TEST(Turn, AnnouncedAgainAfterThePickStaysAsItIs) {
    // The same turn and the data that began it come again after the pick, and once more after a snapshot.
    for (const bool reconnected : {false, true}) {
        SCOPED_TRACE(reconnected ? "after a snapshot" : "after the pick");
        MatchOptions options = prepared();
        // Makes the server announce a turn that is already under way a second time.
        options.serverOptions.set("choices", Json::object({{"rummy.turnAgain", true}}));
        Match match(options);
        Player& me = match.player();
        pick(me);
        if (reconnected) reconnect(match);
        // The announcement and its repeat make two, and the snapshot's repeat makes a third.
        const size_t announced = reconnected ? 3 : 2;
        EXPECT_EQ(match.server.sent("turn", "player1").size(), announced);
        EXPECT_EQ(match.server.sent("myTurnData", "player1").size(), announced);
        me.run(2);
        EXPECT_EQ(facesInHand(me).size(), 14u);
        // A repeat that wound the clock back to the full turn would show the player time that the
        // server does not grant.
        EXPECT_LT(paramsOf(me).currentLeftTurnTimerTime, 18) << "the turn's clock runs on";
        EXPECT_FALSE(me.sees("closeDeckArrowGO")) << "no pile is offered for a second pick";
        me.tap("ClosedDeck");
        settle(me);
        EXPECT_EQ(facesInHand(me).size(), 14u);
        // The tap on the pile must not reach the server as a second pick.
        EXPECT_EQ(match.server.received("cardPicked").size(), 1u);

        // Until the next turn comes, the turn that was played stays played.
        match.server.hold("turn");
        discard(me, "KH");
        EXPECT_EQ(match.server.received("cardDiscarded").size(), 1u);
        EXPECT_EQ(facesInHand(me).size(), 13u);
        // With the next "turn" held back, the table still believes that it is this player's turn.
        // The taps below mean something only in that state, so the test stops here if it does not
        // hold.
        ASSERT_TRUE(paramsOf(me).isMyTurn);
        EXPECT_FALSE(me.sees("closeDeckArrowGO"));
        me.tap("ClosedDeck");
        me.tap("OpenDeck");
        settle(me);
        EXPECT_EQ(facesInHand(me).size(), 13u);
        EXPECT_EQ(match.server.received("cardPicked").size(), 1u);
        match.server.release("turn");
        // Once the held message is let through, the turn must pass on as usual.
        me.waitUntil([&] { return !paramsOf(me).isMyTurn; }, 5, "the next player's turn");
    }
}

TEST(Match, OfPoolIsLostByAnInvalidDeclaration) {
    MatchOptions options = prepared();
    options.mode = "pool";
    Match match(options);
    Player& me = match.player();
    pick(me);
    EXPECT_EQ(me.text("gameTypeText"), "Pool Rummy");

    // A cancelled declaration puts QS back at the head of its group, so the hand reads just as it
    // did after the pick.
    dragCard(me, "QS", "FinishSlotImage");
    me.tap("declareCancelButton");
    me.run(0.5f);
    EXPECT_EQ(hand(me), std::string(kNearWin) + " | 6D");

    // Giving up 6D leaves 7D 8D JC KH in the hand, which is no valid group, so the server turns
    // the declaration down.
    dragCard(me, "6D", "FinishSlotImage");
    me.tap("declareButton");
    me.waitFor("invalidDeclarationPanelGO");
    // The panel must close by itself within 2.2 s. The player is then out of play, and a tap on a
    // card brings only a notice.
    me.waitUntilGone("invalidDeclarationPanelGO", 2.2f);
    me.tapAt(cardSpot(me, "QS"));
    EXPECT_EQ(me.text("notificationPopupText"), "You can only spectate*");

    me.waitFor("scoreRow[1]/invalidLabel");
    EXPECT_THAT(me.texts("points"), ElementsAre("0", "80"));
    // The balance is down by 80 from 1000, the same starting sum that the won match counts from.
    EXPECT_EQ(match.server.balance(), 920);
    EXPECT_TRUE(match.server.received("sendRecoonection").empty());
}

TEST(Match, OfDealsAmongSixEndsWhenAnOpponentDeclares) {
    // A frame step of 0.1 s keeps down the number of frames in a match that goes on for as many
    // turns as an opponent needs to declare.
    Match match({.game = "rummy", .players = 6, .mode = "deals", .seed = 3, .frameStep = 0.1f});
    Player& me = match.player();
    me.waitFor("tossInfoToast");
    me.run(0.5f);
    me.screenshot("rummy-toss");
    me.waitFor("flyingCard");
    me.run(1.5f);
    me.screenshot("rummy-deal");
    for (int turn = 0;; ++turn) {
        // Waits for either sign, since an opponent may declare before this player's next turn
        // comes. That declaration is the only way out of the loop.
        me.waitUntil([&] { return me.sees("closeDeckArrowGO") || me.sees("finishButton"); });
        if (me.sees("finishButton")) break;
        if (turn == 1) me.screenshot("rummy-turn");
        pick(me);
        // Letting go of the last card each time makes no effort to improve the hand, so the player
        // does not win by accident.
        discard(me, facesInHand(me).back());
    }
    me.tap("finishButton");
    me.run(1.5f);
    EXPECT_THAT(me.text("cardsDeclareToastText"), HasSubstr("Waiting for other players to submit in "));
    me.waitFor("scoreBoardPanelGO");
    me.run(0.6f);
    me.screenshot("rummy-lost");
    // The ranks must run from first to sixth down the board, with no gaps or ties.
    EXPECT_THAT(me.texts("rank"), ElementsAre("#1", "#2", "#3", "#4", "#5", "#6"));
    EXPECT_EQ(me.text("winnings"), "₹432.00");
    EXPECT_TRUE(match.server.received("sendRecoonection").empty());
}

TEST(Match, MissedTurnsArePlayedByTheServerUntilThePlayerIsDropped) {
    Match match(prepared());
    Player& me = match.player();
    // After this pick the player does nothing more in the turn, so the server has to finish it.
    pick(me);
    // The pairs sit on both sides of each change of colour: green at 16, yellow from 15 to 12,
    // orange from 11 down.
    for (const auto& [left, color] :
         {std::pair("16", "#1DFF4E"), {"15", "#FFD914"}, {"12", "#FFD914"}, {"11", "#FF7A00"}, {"9", "#FF7A00"}}) {
        me.waitForText("myPlayerGO/countDownText", left);
        EXPECT_EQ(me.node("myPlayerGO/countDownText").get<Text>().color().toHex(), color) << left;
    }
    me.waitFor("stillTherePanelGO");
    EXPECT_EQ(me.text("stillTherePanelGO/countDownText"), "8 sec left");
    EXPECT_THAT(me.sounds(), Contains("alarm"));
    me.run(0.4f);
    me.screenshot("rummy-still-there");
    match.waitForSent("autoPlayEnabled");
    me.run(0.8f);
    // The server lets go of the picked 6D for the player, so the hand is back to thirteen cards
    // and the pile shows that card.
    EXPECT_EQ(hand(me), kNearWin);
    EXPECT_EQ(me.sprite("discardedCardsPileImageGO"), "cards/6_diamonds");
    // One of three chances is spent, which leaves 2 here and reads as 1/3 in the panel of the
    // missed turn.
    EXPECT_EQ(me.text("noOfAutoPlayChancesTopBarText"), "<sprite=0>: 2");

    me.waitFor("turnMissedTextGo");
    EXPECT_THAT(me.text("missedTurnText"), HasSubstr("<size=27>1/3</size>"));
    me.tap("closeButton");
    me.waitFor("lastTurnTextGO");
    me.run(0.4f);
    me.screenshot("rummy-missed");
    me.waitForText("myPlayerGO/playerStatusText", "Dropped");
    // The drop must take down the panel about missed turns, as there are no more turns to warn
    // about.
    EXPECT_FALSE(me.sees("turnMissedPanelGO"));
    me.waitFor("droppedLabel");
    EXPECT_TRUE(match.server.received("sendRecoonection").empty());
}

TEST(Match, BetweenTwoPeopleEndsWhenOneLeaves) {
    MatchOptions options = prepared();
    options.humans = 2;
    Match match(options);
    // Leaving is refused before the game starts, and the player stays at the table.
    match.player().tap("gameLeaveButton");
    EXPECT_EQ(match.player().text("notificationPopupText"), "Game has not started yet*");
    // Either of the two may win the toss, so the roles follow the first turn: 3 - first gives 2
    // for 1 and 1 for 2.
    const int first = match.waitForSent("turn").data["turnPlayerID"] == Json("player1") ? 1 : 2;
    Player& one = match.player(first);
    Player& two = match.player(3 - first);

    pick(one);
    discard(one, "KH");
    // KH goes straight from one hand to the other by way of the open pile, which then shows 3C,
    // the card beneath it, on the first player's screen.
    pick(two, "OpenDeck");
    EXPECT_EQ(facesInHand(two).back(), "KH");
    EXPECT_EQ(one.sprite("discardedCardsPileImageGO"), "cards/3_clubs");

    two.tap("gameLeaveButton");
    two.tap("leaveConfirmButton");
    EXPECT_TRUE(two.hasQuit());
    one.waitFor("scoreRow[1]/droppedLabel");
    // The second player left between a pick and a discard, so the message carries fourteen cards.
    EXPECT_EQ(match.server.received("leaveGame").at(0).data["playerCards"].size(), 14u);
}

// With 2D as the wild card any two can stand in for another card, as 2C does for 8C in 7C 2C 9C,
// yet AS 2S 3S is still pure because 2S fills its own place. An ace does not link a king to a
// three, a set may not repeat a suit, and five cards are too many for one.
TEST(StandIn, JudgesSequencesSetsAndJokers) {
    // The points follow from the groups. In the second case 23 + 15 + 36 = 74, the joker counting
    // nothing. In the third no sequence is pure, so all count: 10 + 16 + 9 = 35. In the fourth
    // there is only one sequence, so the threes count 9.
    StandIn server({.game = "rummy"});
    const std::pair<const char*, const char*> cases[] = {
        {"AS 2S 3S | QH KH AH | 9C 9D 9S | 5D JOKER 7D 2C", "Pure Sequence, Pure Sequence, Set, Sequence: valid"},
        {"KS AS 3S | 5H 5H 5S | 9C 9D 9S 9H JOKER", "Invalid, Invalid, Invalid: 74"},
        {"4H JOKER 6H | 7C 2C 9C | 3C 3D 3S", "Sequence, Sequence, Impure Set: 35"},
        {"4H 5H 6H | 3C 3D 3S | JOKER", "Pure Sequence, Impure Set, Valid: 9"},
    };
    // The verdict is compared as one string, so the labels, their order and the points must all
    // match.
    for (const auto& [cards, verdict] : cases) {
        EXPECT_EQ(server.call("judge", Json::object({{"wild", "2D"}, {"hand", cards}})), Json(verdict));
    }
}

}  // namespace mg::test

namespace mg::test {

// A frame held for seconds, on a phone busy with something else, comes off the turn's time whole, as the server's goes
// on meanwhile.
TEST(Match, TheTurnClockCountsALongFrameWhole) {
    Match match(prepared());
    Player& me = match.player();
    pick(me);
    // A reading of 14 means between 14 and 15 s left, so the first stall of 4 s ends with at least
    // 10 and moves are still open.
    me.waitForText("myPlayerGO/countDownText", "14");
    const float before = paramsOf(me).currentLeftTurnTimerTime;
    match.stall(4);
    EXPECT_NEAR(paramsOf(me).currentLeftTurnTimerTime, before - 4, 0.05f);
    // The label drops the fraction: 10.7 s left reads as 10.
    EXPECT_EQ(me.text("myPlayerGO/countDownText"), std::to_string(static_cast<int>(before - 4)));
    // Moves must still be open here, so that the check at the end can only be met by the second
    // stall.
    ASSERT_TRUE(paramsOf(me).cardPickingDroppingEnabled);
    // From between 10 and 11 s this leaves 1.5 to 2.5, which is inside the last 3 s, when moves
    // are closed.
    match.stall(8.5f);
    EXPECT_FALSE(paramsOf(me).cardPickingDroppingEnabled) << "a move may start in the last 3 s of the server's turn";
}

}  // namespace mg::test

namespace mg::test {

// The toss's count-down is the server's too: a frame held for seconds while the cards fly comes off it whole.
TEST(Match, TheTossCountdownCountsALongFrameWhole) {
    Match match(prepared());
    Player& me = match.player();
    me.waitUntil([&] { return paramsOf(me).tossTimerDuration == 8; }, kPatience, "the toss's duration");
    // The stall is no whole number of seconds, so a count-down that simply subtracted it would be
    // left with a fraction.
    match.stall(1.5f);
    me.waitUntil([&] { return paramsOf(me).tossTimerStarted; }, kPatience, "the toss's count-down");
    // The sum comes to 3, the first number that the toss shows in a match without a long frame.
    EXPECT_EQ(paramsOf(me).tossTimerDuration, 8 - 2 - 2 - 1) << "the count-down stays in whole seconds";
}

}  // namespace mg::test

namespace mg::test {

// The waiting count-down ticks once a second; a frame held for seconds takes as many ticks, as the server's waiting
// time goes on through it.
TEST(Match, TheWaitingCountdownCountsALongFrameWhole) {
    Match match(prepared({{"waitSeconds", 20}}));
    Player& me = match.player();
    me.waitForText("waitingTimeText", "28");
    // The stall begins about half way between two ticks, so the fraction already gathered has to
    // be carried through it.
    me.run(0.5f);
    match.stall(4);
    me.step();
    // 28 less 4 is 24. The half second before the stall and the step after it may shift the
    // reading by one tick.
    EXPECT_NEAR(std::stoi(me.text("waitingTimeText")), 24, 1);
}

}  // namespace mg::test

namespace mg::test {

// After a long frame while the toss cards fly, the toss number still reads whole seconds (3, 2, 1, and stays at
// 1), as it does without one.
TEST(Match, TheTossNumberStaysWholeAfterALongFrame) {
    Match match(prepared());
    Player& me = match.player();
    me.waitUntil([&] { return paramsOf(me).tossTimerDuration == 8; }, kPatience, "the toss's duration");
    match.stall(1.5f);
    me.waitUntil([&] { return paramsOf(me).tossTimerStarted; }, kPatience, "the toss's count-down");
    // A set keeps each different text once, however many frames showed it, and a single odd
    // reading is enough to fail.
    std::set<std::string> shown;
    // The loop ends with the start of the game, or after 240 frames if that does not come.
    for (int i = 0; i < 240 && !paramsOf(me).gameStarted; ++i) {
        me.step();
        if (me.sees("tossTimerText")) shown.insert(me.text("tossTimerText"));
    }
    for (const std::string& text : shown) {
        EXPECT_TRUE(text.empty() || text == "1" || text == "2" || text == "3") << "the toss number read " << text;
    }
}

}  // namespace mg::test

namespace mg::test {

// News that sets the turn's time may be handled at the end of a frame held for seconds. The server has only just
// given that time: the frame takes nothing of it, and the turn's moves stay open.
TEST(Match, TheTurnsTimeToldAtTheEndOfALongFrameIsKeptWhole) {
    const struct {
        const char* event;
        Json data;
    } news[] = {
        {"turn", Json::object({{"turnPlayerID", "player1"}, {"timerMaxTime", 30}, {"turnCount", 99}})},
        {"currentTimerTime", Json("30")},
    };
    for (const auto& [event, data] : news) {
        SCOPED_TRACE(event);
        // The turn's own time is 60 s, so a reading of 30 can only come from the news below.
        Match match(prepared({{"turnSeconds", 60}}));
        Player& me = match.player();
        waitForTurn(me);
        match.server.setScripted(true);
        // The message is already on its way when the long frame begins, and the table handles it
        // at the end of that frame.
        match.server.emit(event, data);
        match.stall(25);
        // Had the frame been taken off the new time, 30 - 25 would leave 5.
        EXPECT_EQ(me.text("myPlayerGO/countDownText"), "30");
        EXPECT_TRUE(paramsOf(me).cardPickingDroppingEnabled);
    }
}

}  // namespace mg::test

namespace mg::test {

// So do the waiting time of a room and the submit time of a declaration: they count down in whole seconds, and those
// of the frame before the news are not theirs.
TEST(Match, TheWholeSecondsToldAtTheEndOfALongFrameAreKept) {
    {
        // A wait of 600 s keeps the room waiting through the whole case, and far from the 20 told
        // below.
        Match match(prepared({{"waitSeconds", 600}}));
        Player& me = match.player();
        me.waitUntil([&] { return paramsOf(me).waitingTimerStarted; });
        match.server.setScripted(true);
        // The room's own message is sent again with only the waiting time changed, so nothing else
        // about the room differs.
        match.server.emit("roomJoined", match.server.sent("roomJoined").back().data.set("waitingTimerTime", 20));
        match.stall(10);
        // Ten seconds taken off the new time would leave 10.
        EXPECT_EQ(paramsOf(me).waitingTimerCurrentSeconds, 20);
    }
    {
        Match match(prepared({{"turnSeconds", 60}}));
        Player& me = match.player();
        waitForTurn(me);
        const Json card = match.server.call("snapshot")["wildCard"];
        match.server.setScripted(true);
        // The turn is handed to the other player first, so that the long frame ends on a
        // declaration by the one whose turn it is.
        match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"timerMaxTime", 20}, {"turnCount", 9}}));
        match.server.emit("declaredCard", Json::object({{"card", card},
                                                        {"turnPlayerID", "bot1"},
                                                        {"playerName", "Kabir"},
                                                        {"currentSubmitTimerSeconds", "30"},
                                                        {"isValidDeclaration", true}}));
        match.stall(10);
        // The time arrives as the text "30" and must stand as the whole number 30, not as the 20
        // that the frame would leave.
        EXPECT_EQ(paramsOf(me).submitTimerCurrentSeconds, 30);
    }
}

}  // namespace mg::test
