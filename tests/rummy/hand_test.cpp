#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The text is read before the wait, and the wait leaves no popup behind, so the next call cannot
// read this notice again.
std::string notice(Player& me) {
    std::string text = me.text("notificationPopupText");
    me.waitUntilGone("notificationPopupGO");
    return text;
}

// The verdict that the stand-in gives on the hand that a "myCardsForGroup" sent.
Json verdictOn(const WireEvent& request) {
    // The points, sums and "Invalid" labels are fixed, not judged. That sets this verdict apart
    // from the server's own, which names real sequences and sets for the same cards.
    Json groups = Json::array();
    for (const Json& card : request.data["myCards"]) {
        const auto groupNo = static_cast<size_t>(card["groupNo"].asInt());
        // A group number doubles as an index, so the gap is filled with empty groups: a first card
        // with groupNo 2 makes groups 0, 1 and 2. The numbers must be zero or more.
        while (groups.size() <= groupNo) {
            groups.push(Json::object(
                {{"groupNo", groups.size()}, {"cards", Json::array()}, {"groupType", "Invalid"}, {"totalCardsum", 0}}));
        }
        // Cards keep the order of the request inside their group, so the verdict describes the
        // very arrangement that was sent.
        groups.at(groupNo).at("cards").push(card);
    }
    return Json::object({{"points", 80}, {"groupCardData", groups}});
}

}  // namespace

TEST(Hand, IsGroupedByButtonAndByDragUpToTheServersLimit) {
    Match match(prepared({{"maxGroups", 4}, {"turnSeconds", 60}}));
    Player& me = match.player();
    waitForTurn(me);
    // The last group is worth 7 + 8 + 10 + 10 = 35. The hand already has four groups, which is the
    // limit set above.
    EXPECT_THAT(me.texts("groupStatusText"), ElementsAre("Pure Sequence", "Pure Sequence", "Set", "Invalid (35)"));

    select(me, {"KH", "JC"});
    EXPECT_FALSE(me.sees("groupButton"));
    select(me, {"QS"});
    me.run(0.4f);
    me.screenshot("rummy-selected");
    me.tap("groupButton");
    me.run(0.2f);
    // Taking KH, JC and QS empties no group, since KS AS and 7D 8D stay behind, so the new one
    // would be the fifth.
    EXPECT_EQ(notice(me), "You can assemble only 4 groups*");
    EXPECT_EQ(hand(me), kNearWin);

    // These four cards include the whole of 4H 5H 6H, so one group goes as one comes and the count
    // stays at four. The new group keeps the order of selection.
    select(me, {"6H", "KH", "4H", "5H"});
    me.tap("groupButton");
    me.run(0.2f);
    EXPECT_EQ(hand(me), "QS KS AS | 9C 9D 9S | 7D 8D JC | 6H KH 4H 5H") << "the emptied group makes room";
    // With one sequence left, the set counts as well: 27 for the nines, 25 for 7D 8D JC and 25 for
    // 6H KH 4H 5H make 77.
    EXPECT_EQ(me.text("scoreText"), "77");

    pick(me);
    EXPECT_EQ(hand(me), "QS KS AS | 9C 9D 9S | 7D 8D JC | 6H KH 4H 5H 6D");
    // At the limit the picked card joins the last group instead of opening its own. It is the
    // fourteenth card of the flat list, in group 3 at place 4, both counted from zero.
    const Json last = match.server.received("myCardsForGroup").back().data["myCards"][13];
    EXPECT_EQ(last["groupNo"], Json(3));
    EXPECT_EQ(last["cardPlacementIndex"], Json(4));
    EXPECT_EQ(last["isPickedCard"], Json(true));
}

TEST(Hand, MakesWayForADraggedCardAtOnce) {
    Match match(prepared({{"turnSeconds", 60}}));
    Player& me = match.player();
    waitForTurn(me);
    dragOnto(me, "QS", "AS");
    EXPECT_THAT(hand(me), HasSubstr("KS AS QS | 4H"));

    // The card is carried without lifting the finger, so that the drop area can be seen before the
    // release turns KH into a group of its own.
    carry(me, "KH", "groupCreatorContainer");
    me.screenshot("rummy-drag");
    me.release();
    EXPECT_THAT(hand(me), HasSubstr("JC | KH"));
    EXPECT_FALSE(me.sees("groupCreatorContainer"));

    // KH is alone in a fifth group here. Once it hovers over 5H only four status bars may be left,
    // though the finger is still down.
    me.press(cardSpot(me, "KH"));
    me.moveTo(cardSpot(me, "5H"), 0.4f);
    EXPECT_EQ(me.nodes("groupStatusBar").size(), 4u) << "its own group goes before the finger lifts";
    me.release();

    // With thirteen cards in hand neither a discard nor a declaration is possible, so the card
    // must return to the exact place it came from.
    const std::string before = hand(me);
    for (const char* target : {"OpenDeck", "FinishSlotImage"}) {
        dragCard(me, "9D", target);
        EXPECT_EQ(hand(me), before) << "nothing has been picked";
    }
    EXPECT_TRUE(match.server.received("sendRecoonection").empty());
}

TEST(Hand, IsRebuiltByAVerdictThatDiffersButNotByOneThatIsLate) {
    Match match(prepared({{"turnSeconds", 60}}));
    Player& me = match.player();
    waitForTurn(me);
    // The verdict on the first drag is kept back until a second drag is under way. It still has 4H
    // 5H 6H in the old order, and must not undo the move in progress.
    match.server.hold("myCardsPointsAndGroup");
    dragOnto(me, "QS", "AS");
    settle(me);
    me.press(cardSpot(me, "4H"));
    me.moveTo(cardSpot(me, "6H"));
    match.server.release();
    me.run(0.2f);
    me.release();
    EXPECT_THAT(hand(me), HasSubstr("KS AS QS | 5H 6H 4H"));

    // The hand as first dealt serves as a verdict that names the same cards in another
    // arrangement. No drag is going on now, so the table takes it over.
    match.send("myCardsPointsAndGroup", match.server.sent("myCards").at(0).data);
    EXPECT_EQ(hand(me), kNearWin);
}

// A verdict names no request: the table tells which it answers by the cards it names, or else by its place among the
// answers on the connection. One on the hand that still held the card let go of must not bring that card back, in
// either order, in the server's own arrangement, or after a snapshot.
TEST(Hand, KeepsTheCardLetGoOfWhenTheVerdictOnTheHandBeforeComesLate) {
    struct Case {
        const char* what;
        bool pickFirst;      // the verdict on the hand with the picked card comes before the one on the discard's
        bool serversOwn;     // the server arranges that hand its own way
        bool snapshotFirst;  // both come after a new connection's snapshot
    };
    for (const Case& each :
         {Case{"in order", true, false, false}, Case{"overtaken", false, false, false},
          Case{"in the server's arrangement", true, true, false}, Case{"after a snapshot", false, false, true}}) {
        SCOPED_TRACE(each.what);
        Match match(prepared({{"turnSeconds", 60}}));
        Player& me = match.player();
        // The server's own verdicts are kept away, so that the two sent below are the ones the
        // table has to tell apart.
        match.server.swallow("myCardsPointsAndGroup");
        pick(me);
        discard(me, "6D");
        EXPECT_EQ(hand(me), kNearWin);
        // The first request holds fourteen cards, with 6D in a fifth group, and the second holds
        // the thirteen left after the discard.
        const auto requests = match.server.received("myCardsForGroup");
        ASSERT_EQ(requests.size(), 2u);
        Json picked = verdictOn(requests[0]);
        if (each.serversOwn) {
            Json& groups = picked.at("groupCardData");
            // The cards stay the same and only two groups change places, so a table that merely
            // looked for changes in arrangement would rebuild from the wrong hand.
            std::swap(groups.at(0), groups.at(1));
        }
        if (each.snapshotFirst) reconnect(match);
        match.server.release();

        for (const Json& verdict : each.pickFirst ? std::vector{picked, verdictOn(requests[1])}
                                                  : std::vector{verdictOn(requests[1]), picked}) {
            match.send("myCardsPointsAndGroup", verdict);
            EXPECT_EQ(hand(me), kNearWin);
        }
        // Four labels, all "Invalid", can only come from the verdict on the second request: the
        // one on the first has five groups, and the server's own would name sequences.
        EXPECT_THAT(me.texts("groupStatusText"), ElementsAre("Invalid", "Invalid", "Invalid", "Invalid"))
            << "the verdict on the hand as it is labels it";
        // Neither verdict may set off another report of the hand, or late answers would breed new
        // requests.
        EXPECT_EQ(match.server.received("myCardsForGroup").size(), 2u);
        // The count is compared with a bool: one request where the case reconnects, none in the
        // others.
        EXPECT_TRUE(match.server.received("sendRecoonection").size() == each.snapshotFirst);
    }
}

// The end of the turn takes the card from under the finger and tells the server nothing, but the move that the
// server then makes for the player reports the hand as it lies.
TEST(Hand, RearrangedByADragThatTheTurnsEndCutsShortReachesTheServer) {
    Match match(prepared());
    Player& me = match.player();
    waitForTurn(me);
    me.press(cardSpot(me, "QS"));
    me.moveTo(cardSpot(me, "AS"), 0.3f);
    // The finger stays down throughout, so the drag can end only by the table's own doing.
    me.waitUntil([&] { return !paramsOf(me).cardDragging; }, 25, "the last seconds of the turn to take the card");
    // This must be checked before the server's move for the player, which does send the hand.
    EXPECT_TRUE(match.server.received("myCardsForGroup").empty());
    me.release();

    // QS now follows KS and AS, which puts it third in the list, at index 2.
    const Json cards = match.waitForReceived("myCardsForGroup").data["myCards"];
    EXPECT_EQ(cards[2]["cardName"], Json("Q"));
    EXPECT_THAT(hand(me), HasSubstr("KS AS QS | 4H"));
}

TEST(Piles, ExplainWhatTheyRefuse) {
    // The open pile starts with a card that may not be picked. The refusal leaves the turn's pick
    // unused, so the closed pile still gives a card afterwards.
    Match match(prepared({{"open", "2H"}, {"turnSeconds", 60}}));
    Player& me = match.player();
    pick(me, "OpenDeck");
    EXPECT_EQ(notice(me), "You cannot pick the joker card*");
    EXPECT_TRUE(me.sees("OpenDeck/wildJokerImageGO"));
    pick(me);
    me.tap("ClosedDeck");
    EXPECT_EQ(notice(me), "Card Already Picked");
    // Two refusals so far, and as many vibrations.
    EXPECT_EQ(me.vibrations(), 2);

    // A second card is selected in the moment between the button and its action.
    select(me, {"KH"});
    me.tap("discardButton");
    me.tapAt(cardSpot(me, "JC"));
    me.run(0.6f);
    EXPECT_EQ(facesInHand(me).size(), 14u);
    discard(me, "6D");
    EXPECT_EQ(hand(me), kNearWin);

    me.waitFor("opponent2/countDownText");
    me.tap("ClosedDeck");
    EXPECT_EQ(notice(me), "Please wait for your chance*");
    waitForTurn(me);
    me.tap("openDiscardedCardsButtonGo");
    me.run(0.4f);
    me.screenshot("rummy-discards");
    EXPECT_EQ(me.sprite("discardedCard[-1]"), me.sprite("discardedCardsPileImageGO"));
    // One pick and one discard in all: the refused taps, and the discard with two cards selected,
    // stayed off the wire.
    EXPECT_EQ(match.server.received("cardPicked").size(), 1u);
    EXPECT_EQ(match.server.received("cardDiscarded").size(), 1u);
}

TEST(Piles, APickThatTheTableCannotShowBringsASnapshot) {
    Match match(prepared());
    Player& me = match.player();
    waitForTurn(me);
    // An earlier pile is sent again with its card changed to a king and another reshuffle counter,
    // so the table shows a card that the server's pile does not have.
    Json pile = match.server.sent("discard_result").at(0).data;
    pile.at("discardedCards").at(0).set("cardName", "K");
    match.send("discard_result", pile.set("reshuffleCounter", 1));
    EXPECT_EQ(me.text("notificationPopupText"), "Open Deck Updated");

    me.tap("OpenDeck");
    match.waitForSent("reconnection");
    me.run(0.1f);
    EXPECT_TRUE(match.server.received("cardPicked").empty());
    // After the snapshot the true top card, 3C, is back and can be picked in the same turn.
    pick(me, "OpenDeck");
    EXPECT_EQ(facesInHand(me).back(), "3C");
}

TEST(Declaration, ThatArrivesAfterTheCutOffCanStillBeSubmitted) {
    // First inside the moment in which the cut-off's cancel is pending, then after it.
    for (const float late : {0.0f, 1.0f}) {
        Match match(
            prepared({{"hands", Json::array({"QS KS AS | 4H 5H 6H | 9C 9D 9S 9H | 7D 8D 9D"})}, {"draws", "6D"}}));
        Player& me = match.player();
        pick(me);
        // The server gets the declaration in time, but the table does not learn that it was
        // accepted until after its own cut-off.
        match.server.hold("declaredCard");
        dragCard(me, "6D", "FinishSlotImage");
        me.tap("declareButton");
        me.waitUntil([&] { return !paramsOf(me).cardPickingDroppingEnabled; });
        if (late > 0) me.run(late);
        match.server.release();
        me.run(1);
        me.tap("finishButton", 1);
        match.waitForReceived("cardsSubmit");
        EXPECT_TRUE(match.server.received("sendRecoonection").empty());
    }
}

TEST(Declaration, IsNotUndoneByALateVerdictOnTheHandThatHeldItsCard) {
    Match match(prepared({{"hands", Json::array({"QS KS AS | 4H 5H 6H | 9C 9D 9S 9H | 7D 8D 9D"})}, {"draws", "6D"}}));
    Player& me = match.player();
    match.server.swallow("myCardsPointsAndGroup");
    pick(me);
    // This request was made between the pick and the declaration, so it still names 6D among its
    // fourteen cards.
    const WireEvent request = match.server.received("myCardsForGroup").back();
    ASSERT_EQ(request.data["myCards"].size(), 14u);
    dragCard(me, "6D", "FinishSlotImage");
    me.tap("declareButton");
    me.waitFor("FinishSlotTextImage");
    match.server.release();
    // Taken once the declaration has settled, as the state that the late verdict must leave alone.
    const std::string declared = hand(me);

    match.send("myCardsPointsAndGroup", verdictOn(request));
    EXPECT_EQ(hand(me), declared);
    me.screenshot("rummy-declared-late-verdict");
    EXPECT_EQ(facesInHand(me).size(), 13u);
    me.tap("finishButton", 1);
    match.waitForReceived("cardsSubmit");
    EXPECT_TRUE(match.server.received("sendRecoonection").empty());
}

TEST(Declaration, OfAnotherInTheMomentOfACancelStillGivesTheCardBack) {
    Match match(prepared({{"turnSeconds", 60}}));
    Player& me = match.player();
    pick(me);
    dragCard(me, "KH", "FinishSlotImage");
    me.waitFor("declarePanelGO");
    const Json card = match.server.call("snapshot")["wildCard"];
    // From here the server makes no moves of its own, so the turn and the other player's
    // declaration arrive back to back. The turn goes first, as it is what cancels the declaration
    // still open here.
    match.server.setScripted(true);
    match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"timerMaxTime", 20}, {"turnCount", 9}}));
    match.send("declaredCard", Json::object({{"card", card},
                                             {"turnPlayerID", "bot1"},
                                             {"playerName", "Kabir"},
                                             {"currentSubmitTimerSeconds", "30"},
                                             {"isValidDeclaration", true}}));
    me.waitFor("FinishSlotTextImage");
    // KH must return to the end of the fourth group, where it came from, and not land behind the
    // picked 6D.
    EXPECT_EQ(hand(me), std::string(kNearWin) + " | 6D") << "the card on the finish slot is back in its place";
}

}  // namespace mg::test
