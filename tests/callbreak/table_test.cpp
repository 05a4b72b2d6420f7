/*
 * Drives a callbreak client through a Match: sends it the server's events, then checks what the
 * player sees and what the client sends back. Tests on the Table fixture start from a snapshot of
 * a table of two with known hands, after which the events come from the test itself. The other
 * tests build their own Match, and some of them let the server run the game and play through
 * playTurn. A drag is expected to reach the server only while the player holds a turn that allows
 * the card, so giveTurn comes before the drags. The fixture's room is the snapshot that later
 * steps send again, whole or altered, to deal or to return to the same hands.
 */
#include <gmock/gmock.h>

#include "kit/session/connection.h"
#include "moves.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "tests/support/latency.h"
#include "tests/support/refusals.h"

namespace mg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The priority is 7 whatever the rank, so it does not order the cards. It is there to be found
// again in the "card" message that the client sends.
Json card(std::string_view name, std::string_view type) {
    return Json::object({{"name", name}, {"type", type}, {"priority", 7}});
}

// The parameter hides the function card() in here. It is taken by value, so the caller's card
// keeps no playerID, and the result can be extended further, as with the points of a "winCard".
Json thrownBy(std::string_view playerID, Json card) {
    return card.set("playerID", playerID);
}

// A table of two with known hands, at which the test sends every event.
class Table : public testing::Test {
protected:
    // The order matters: the client must be in the search before its "roomJoined" can be read, and
    // the server must be scripted before the snapshot goes out, or its own events could mix with
    // the test's.
    Table() {
        me.waitFor("waitingObj");
        // back() needs at least one "roomJoined" sent, which the wait for waitingObj ensures.
        room = match.server.sent("roomJoined").back().data.set("currentRound", "1");
        match.server.setScripted(true);
        // A late pong holds the player's cards, as tests below check, so pings go on being
        // answered while the server is scripted.
        match.server.replyRaw("ping", "pong", "noon");
        auto& players = room.at("playersInRoomArray");
        // The opponent starts as a copy of the player's own entry, made before the hands are set,
        // so it has all the fields of a seated player and differs in these three.
        players.push(Json(players[0]).set("playerID", "bot1").set("playerName", "Kabir").set("order", 1));
        // Given as clubs, hearts, spades, while the hand is expected to show spades, hearts,
        // clubs. The first test relies on this difference to see that the client sorts.
        players.at(0).set("cards", Json::array({card("2", "clubs"), card("K", "hearts"), card("A", "spades")}));
        players.at(1).set("cards", Json::array({card("5", "hearts"), card("9", "clubs"), card("3", "spades")}));
        // The snapshot gives the turn to the opponent, so the player has none until a test calls
        // giveTurn.
        room.set("playerTurn", Json::object({{"playerID", "bot1"}, {"timeRemaining", 9}}));
        match.send("reconnectToGame", room);
        me.run(1.2f);
    }

    // Opens the player's turn with the cards that may be played. The duration goes as text, as in
    // the other turns sent here, and winCard is a mark that the client has to return with the card
    // it plays.
    void giveTurn(const Json& allowed, std::string_view seconds = "15") {
        match.send("turn", Json::object({{"turnPlayerID", "player1"},
                                         {"turnTimerDuration", seconds},
                                         {"canMoveCards", allowed},
                                         {"winCard", 5}}));
        // Time for the allowed card to rise to its full 30 units before a test reads its position
        // or grips it.
        me.run(0.3f);
    }

    // Each player's points by round.
    void sendHistory(const std::vector<float>& mine, const std::vector<float>& theirs) {
        // Builds one entry for each player from plain lists and adds up the totals: {-3, 6.5}
        // becomes rounds 1 and 2 with an overall 3.5. The length of the lists tells how many
        // rounds have been played.
        Json players = Json::array();
        // Pointers, not copies, because the address tells below whose list it is; two players with
        // equal points could not be told apart by value.
        for (const auto* points : {&mine, &theirs}) {
            Json details = Json::array();
            float total = 0;
            for (const float round : *points) {
                // The size is read before the push, so the rounds count from 1.
                details.push(Json::object({{"round", details.size() + 1}, {"points", round}}));
                total += round;
            }
            players.push(Json::object({{"playerID", points == &mine ? "player1" : "bot1"},
                                       {"roundsDetail", details},
                                       {"overallPoints", total}}));
        }
        match.send("roundHistory", Json::object({{"playersInRoundArray", players}}));
    }

    // With nobody coming and 600 seconds to wait, the search is still open when the constructor
    // takes the server over.
    Match match{{.game = "callbreak",
                 .players = 2,
                 .overrides = Json::object({{"waiting_time", 600}}),
                 .serverOptions = Json::object({{"nobodyComes", true}})}};
    // Must stay below match, since members are initialised in the order of their declaration and
    // this one refers into it.
    Player& me = match.player();
    Json room;
    // Of these three the player holds the king alone, so exactly one card of the hand is allowed.
    const Json king = Json::array({card("Q", "hearts"), card("J", "hearts"), card("K", "hearts")});
};

TEST_F(Table, OnlyAnAllowedCardIsRaisedAndCanBeDroppedInThePlayZone) {
    EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades", "K_hearts", "2_clubs"));
    EXPECT_FALSE(me.sees("5_hearts")) << "an opponent's faces stay hidden";
    giveTurn(king);
    const Vec2 raised = me.node("K_hearts").position();
    EXPECT_EQ(raised.y, 30);
    // The ace and the two, which the turn does not allow.
    EXPECT_THAT(me.nodes("NotMovable"), SizeIs(2));

    // Neither drag may send anything: the first drops a card that is not allowed in the right
    // place, the second an allowed card in the wrong place, from where it returns to its raised
    // position.
    dragToMiddle(me, "A_spades");
    me.drag({gripOf(me, "K_hearts"), "bottomSeat/PlayerImage"});
    EXPECT_EQ(me.node("K_hearts").position(), raised);
    EXPECT_THAT(match.server.received("card"), IsEmpty());

    dragToMiddle(me, "K_hearts");
    const Json sent = match.waitForReceived("card").data;
    // The card goes out with the priority it was dealt with and the winCard of the turn, neither
    // of which the client could work out from the card's name.
    EXPECT_EQ(sent["priority"], 7);
    EXPECT_EQ(sent["winCard"], 5);
    EXPECT_EQ(sent["isThrowed"], false);

    // The drop crossed the timeout, and the server played another card.
    match.send("cardThrown", thrownBy("player1", card("2", "clubs")));
    me.run(0.5f);
    // Zero is the resting height: the refused king is back in the hand and no longer raised.
    EXPECT_EQ(me.node("K_hearts").position().y, 0);
    // With the two already gone, this leaves the king as the player's last card.
    match.send("cardThrown", thrownBy("player1", card("A", "spades")));
    giveTurn(king);
    dragToMiddle(me, "K_hearts");
    // The one message is the king's first drop. This second drag sends nothing, though the turn
    // allows the card.
    EXPECT_THAT(match.server.received("card"), SizeIs(1)) << "the last card is the server's to play";
}

TEST_F(Table, ACardWhoseGateClosesInMidDragGoesBackAndCanBeDraggedAgain) {
    // Three ways to lose the right to play while a card is held: the time runs out, the turn
    // passes on, or the connection turns slow.
    const std::function<void()> closings[] = {
        [&] { me.run(3.5f); },  // into the turn's last second
        [&] {
            match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"turnTimerDuration", "15"}}));
        },
        [&] {
            // One pong late by 0.6 seconds is enough to bring up the panel; the pongs after it are
            // on time, so it can go again before the final drag.
            match.server.delay(0.6, "pong", {.count = 1});
            me.waitFor("LowInternetPanel", 2);
            me.step();
        },
    };
    for (const auto& close : closings) {
        // giveTurn uses 0.3 of the 4.5 seconds, and the first closing runs 3.5 more, which leaves
        // at most 0.7 and so falls within the last second.
        giveTurn(king, "4.5");
        me.press(gripOf(me, "K_hearts"));
        me.moveTo("PlayZone");
        // Proves that the card really follows the pointer, as otherwise the check after the
        // closing would pass without a drag.
        EXPECT_GT(me.node("K_hearts").position().y, 200);
        close();
        // Checked before the release: the card must leave the pointer when the gate closes, not
        // when the finger lifts. Both 0, at rest, and 30, raised, count as back in the hand.
        EXPECT_LE(me.node("K_hearts").position().y, 30);
        me.release();
    }
    EXPECT_THAT(match.server.received("card"), IsEmpty());
    // The cards are held while the panel shows, so the last drag has to wait for it to go.
    me.waitUntilGone("LowInternetPanel", 2);
    giveTurn(king);
    dragToMiddle(me, "K_hearts");
    match.waitForReceived("card");
}

// A pong that comes over a long frame reads as slow as it was: the line reads red and the cards stay in the hand.
TEST_F(Table, ASlowPongThatComesOverALongFrameHoldsTheCards) {
    // A long turn, so that the time lost in the long frame is not what stops the drag.
    giveTurn(king, "30");
    match.server.delay(0.6, "pong", {.count = 1});
    stallOverTheNextPing(match);
    // Holds back the pongs that follow, so that a quick one cannot clear the slow reading before
    // it is checked.
    match.server.hold("pong");
    me.screenshot("callbreak-slow-over-a-long-frame");
    EXPECT_TRUE(me.sees("LowInternetPanel")) << me.text("_pingTxt");
    dragToMiddle(me, "K_hearts");
    EXPECT_THAT(match.server.received("card"), IsEmpty());
}

// The five and the king are the trick of two. The nine comes after "winCard" but before the sweep
// has run, so the sweep has to know its own cards rather than clear the middle.
TEST_F(Table, TheSweepLeavesTheNextLeadInTheMiddle) {
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    match.send("cardThrown", thrownBy("player1", card("K", "hearts")));
    match.send("selectBidStatus", Json::object({{"playerID", "player1"}, {"bidValue", 1}}));
    match.send("winCard", thrownBy("player1", card("K", "hearts")).set("points", 1));
    EXPECT_TRUE(me.sees("K_hearts/highlight"));
    // One trick won against a bid of one. Reaching the bid also changes the badge's sprite.
    EXPECT_EQ(me.text("bottomSeat/BidBG"), "1/1");
    EXPECT_EQ(me.sprite("bottomSeat/BidBG"), "table/UpdatedBidBG");
    match.send("cardThrown", thrownBy("bot1", card("9", "clubs")));
    // The five is told a second time, after its trick was won. It must not come back to the middle
    // or cost the opponent another card.
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    me.run(2);
    EXPECT_THAT(idsUnder(me.node("topSeat/CardThrownPos")), ElementsAre("9_clubs"));
    EXPECT_FALSE(me.sees("K_hearts"));
    // Three cards less the five and the nine; had the repeated five counted, none would be left.
    EXPECT_THAT(me.nodes("OpponentCard"), SizeIs(1));
}

TEST_F(Table, ACardTakenWithoutItsNewsGoesWithItsTrick) {
    giveTurn(king);
    dragToMiddle(me, "K_hearts");
    match.waitForReceived("card");
    // No "cardThrown" for the king comes in this test, so the client has just the drop, this turn
    // and the later "winCard" to go by.
    match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"turnTimerDuration", "15"}}));
    me.run(0.5f);
    // Still where it was dropped: the next player's turn alone does not say whether it was taken or refused.
    EXPECT_TRUE(me.sees("K_hearts"));
    me.screenshot("callbreak-card-taken-unannounced");
    // The five completes the trick in the middle, and the "winCard" that names the king settles
    // that the server had taken it.
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    match.send("winCard", thrownBy("player1", card("K", "hearts")).set("points", 1));
    EXPECT_TRUE(me.sees("K_hearts/highlight"));
    me.run(2);
    // The next turn must find the king gone for good, not returned to the hand by the turn that
    // followed its drop.
    giveTurn(Json::array({card("A", "spades"), card("2", "clubs")}));
    EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades", "2_clubs"));
    EXPECT_FALSE(me.sees("K_hearts"));
}

// The drop crossed the timeout: the server played another card for the player, and told of the next turn first.
TEST_F(Table, ARefusedCardGoesBackWhenTheNextTurnComesBeforeTheCardPlayedForThePlayer) {
    giveTurn(king);
    dragToMiddle(me, "K_hearts");
    match.waitForReceived("card");
    match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"turnTimerDuration", "15"}}));
    // This settles the drop that the turn left open: the server names another card as the
    // player's, so the king was refused and changes places with the two.
    match.send("cardThrown", thrownBy("player1", card("2", "clubs")));
    me.run(0.5f);
    EXPECT_THAT(idsUnder(me.node("bottomSeat/CardThrownPos")), ElementsAre("2_clubs"));
    EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades", "K_hearts"));
}

// The news of the player's own card may come after the lead that follows its trick.
TEST_F(Table, ALeadStaysPlayableWhenTheOwnCardsNewsComesAfterIt) {
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    giveTurn(king);
    dragToMiddle(me, "K_hearts");
    match.waitForReceived("card");
    // The trick is won before the server has confirmed the king, which is then still a card sent
    // but not echoed.
    match.send("winCard", thrownBy("player1", card("K", "hearts")).set("points", 1));
    giveTurn(Json::array({card("A", "spades"), card("2", "clubs")}));
    // Comes while the player has the turn to lead. Taken for an answer to this turn, it would
    // close the turn and the ace could not be dragged.
    match.send("cardThrown", thrownBy("player1", card("K", "hearts")));
    me.run(0.5f);
    dragToMiddle(me, "A_spades");
    // The king and then the ace.
    EXPECT_EQ(match.server.received("card").size(), 2u) << "the lead could not be played";
}

// The news of the player's card from the round just ended may come while the next round is dealt, or once it is, in
// the bidding: no card of the new hand can have been played before the player's first turn to play in it.
TEST_F(Table, AStaleOwnCardInTheNextDealLeavesTheNewHandAlone) {
    for (const bool isDealt : {false, true}) {
        SCOPED_TRACE(isDealt ? "in the bidding" : "in the deal");
        // The second pass can play the king again because the deal of the first pass gave back the
        // same hand.
        giveTurn(king);
        dragToMiddle(me, "K_hearts");
        match.waitForReceived("card");
        match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
        match.send("winCard", thrownBy("player1", card("K", "hearts")).set("points", 1));
        sendHistory({1}, {-1});
        // Lets the round board close by itself, which it does within 3.1 seconds, before the next
        // deal comes.
        me.run(3.2f);
        // Works on a copy, so the fixture's room keeps its round 1. The passes deal rounds 2 and
        // 3, so the second deal is new as well.
        match.send("cardDistribute", Json(room).set("currentRound", isDealt ? "3" : "2"));
        // Half a second stops in the middle of the deal; five seconds lets it finish, so that the
        // bidding can open.
        me.run(isDealt ? 5.0f : 0.5f);
        if (isDealt) {
            match.send(
                "turn",
                Json::object({{"turnPlayerID", "player1"}, {"turnTimerDuration", "15"}, {"enableBidSelection", true}}));
            me.run(0.3f);
        }
        // The new hand holds a king of hearts too, so the card's name alone cannot show that this
        // news is old.
        match.send("cardThrown", thrownBy("player1", card("K", "hearts")));
        // In the first pass this adds up to the same five seconds, so the hand is compared once
        // the deal is over.
        me.run(isDealt ? 0.5f : 4.5f);
        EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades", "K_hearts", "2_clubs"));
    }
}

// The lead may be told, played and echoed before the news of the trick it follows: that trick takes its own cards.
TEST_F(Table, ALeadPlayedBeforeTheTrickItFollowsWasTakenStaysInTheMiddle) {
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    giveTurn(king);
    dragToMiddle(me, "K_hearts");
    match.waitForReceived("card");
    match.send("cardThrown", thrownBy("player1", card("K", "hearts")));
    me.run(0.3f);
    // The trick of two is taken; the lead of the next comes before the news of it.
    giveTurn(Json::array({card("A", "spades"), card("2", "clubs")}));
    dragToMiddle(me, "A_spades");
    match.waitForReceived("card", 2);
    match.send("cardThrown", thrownBy("player1", card("A", "spades")));
    me.run(0.3f);
    // Three cards are in the middle now: the five and the king of the trick, and the ace that
    // leads the next. Clearing them all, or the player's latest card, would take the ace.
    match.send("winCard", thrownBy("player1", card("K", "hearts")).set("points", 1));
    me.run(2);
    EXPECT_TRUE(me.sees("A_spades")) << "the new lead went with the trick";
    EXPECT_FALSE(me.sees("K_hearts"));
    EXPECT_FALSE(me.sees("5_hearts"));
}

// The server may never echo the player's own card, and the winner may lead the next trick before the news of this one:
// the card the player sent, not the new lead, goes with the trick, whether the player led it or followed.
TEST_F(Table, ACardNeverEchoedGoesWithItsTrickWhenTheNextLeadComesFirst) {
    for (const bool isLead : {true, false}) {
        SCOPED_TRACE(isLead ? "the player led" : "the player followed");
        // The count of cards sent carries over from the first pass, so the waits below are
        // relative to it.
        const size_t sent = match.server.received("card").size();
        // The opponent's nine goes before the player's card or after it; together the two passes
        // put the player in both places of the trick.
        if (!isLead) match.send("cardThrown", thrownBy("bot1", card("9", "clubs")));
        giveTurn(Json::array({card("2", "clubs")}));
        dragToMiddle(me, "2_clubs");
        match.waitForReceived("card", sent + 1);
        if (isLead) match.send("cardThrown", thrownBy("bot1", card("9", "clubs")));
        // The opponent's next lead, told before the "winCard" of the trick with the nine and the
        // two.
        match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
        me.run(0.5f);
        match.send("winCard", thrownBy("bot1", card("9", "clubs")).set("points", 1));
        me.run(2);
        me.screenshot(isLead ? "callbreak-unechoed-lead" : "callbreak-unechoed-follow");
        EXPECT_FALSE(me.sees("2_clubs")) << "the sent card stayed in the middle";
        EXPECT_THAT(idsUnder(me.node("topSeat/CardThrownPos")), ElementsAre("5_hearts"));
        EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades", "K_hearts"));
        // The sent card must not stay pending after the sweep, or this turn could not be played.
        giveTurn(king);
        dragToMiddle(me, "K_hearts");
        match.waitForReceived("card", sent + 2);
        if (!isLead) break;
        // The next case begins from the same hands.
        match.send("reconnectToGame", room);
        me.run(1.2f);
    }
}

TEST_F(Table, ADealThatNamesNoRoundDealsTheOneAfterTheLastPlayed) {
    // Tells the client that round 1 is over, which the snapshot below seems to deny.
    sendHistory({1}, {-1});
    // A snapshot taken as the round ended still names it.
    match.send("reconnectToGame", Json(room).set("currentRound", "1"));
    me.run(1);
    // Without a round in the deal, the client has to count on from the last one played.
    const Json deal = Json(room).erase("currentRound");
    // The same deal told twice is still one round: it must read 2 and not 3.
    for (int told = 0; told < 2; ++told) match.send("cardDistribute", deal);
    me.run(4.5f);
    EXPECT_EQ(me.text("TotalRoundValue"), "Round 2 of 2");
    match.send("turn",
               Json::object({{"turnPlayerID", "player1"}, {"turnTimerDuration", "15"}, {"enableBidSelection", true}}));
    me.run(0.3f);
    bid(me, 2);
    // The round also goes out with the bid, so a wrong count would reach the server and not just
    // the label.
    EXPECT_EQ(match.waitForReceived("bidSelected").data["round"], 2);
}

TEST_F(Table, ASnapshotCancelsAPendingDealAndDeckReset) {
    // The finished round starts the reset of the deck, and the deal sent next is still waiting
    // when the snapshot arrives.
    sendHistory({1}, {1});
    match.send("cardDistribute", room);
    Json& cards = room.at("playersInRoomArray").at(0).at("cards");
    // The two is thrown but its trick is open, so it belongs in the middle. The king below is
    // thrown and its trick won, so it belongs nowhere on the table. The ace stays in the hand.
    cards.at(0).set("isThrowed", true);
    cards.at(1).set("isThrowed", true).set("winCard", true);
    match.send("reconnectToGame", room);
    // Longer than a deal takes, so a deal or reset that had not been cancelled would have changed
    // the table by now.
    me.run(5);
    EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades"));
    EXPECT_THAT(idsUnder(me.node("bottomSeat/CardThrownPos")), ElementsAre("2_clubs"));
    EXPECT_FALSE(me.sees("dealtBack"));
}

TEST_F(Table, PlayHeardBeforeTheSnapshotOfAFreshStartIsLeftToIt) {
    me.restart();
    // The first "authPlayer" was sent before the restart; the second shows that the new client is
    // connected, still without a snapshot.
    match.waitForReceived("authPlayer", 2);
    // From here to the "gameLeave" the events name players and cards that the client has not been
    // told of yet, so acting on them could fail for want of a seat.
    match.send("cardDistribute", room);
    match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"turnTimerDuration", "15"}}));
    match.send("selectBidStatus", Json::object({{"playerID", "bot1"}, {"bidValue", 2}}));
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    match.send("winCard", thrownBy("bot1", card("5", "hearts")).set("points", 1));
    match.send("autoPlayChance", Json::object({{"playerID", "bot1"}, {"remainingAutoChances", 0}}));
    sendHistory({1}, {2});
    match.send("gameLeave", Json::object({{"playerID", "bot1"}}));
    me.run(1);
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
    match.send("reconnectToGame", room);
    me.run(5);
    EXPECT_THAT(me.crashTexts(), IsEmpty());
    EXPECT_THAT(idsUnder(hand(me)), ElementsAre("A_spades", "K_hearts", "2_clubs"));
    // The snapshot seats the opponent, so the leave heard before it must not be carried over.
    EXPECT_FALSE(me.sees("topSeat/playerLeftObj"));
}

TEST_F(Table, TheRoundBoardRingsLossesAndCrownsEveryLeaderAfterTheLastRound) {
    me.tap("roundHistoryButton");
    // With no round played, the button opens a different popup, which has to close as well.
    me.tap("noHistoryPopup/closeButton");
    // One loss gives one ring; a round of 0 points is no loss. There is no crown yet, since this
    // is the first of two rounds.
    sendHistory({-3}, {0});
    EXPECT_EQ(me.node("BackGround").size(), (Vec2{1050, 530}));
    EXPECT_THAT(me.nodes("ring"), SizeIs(1));
    EXPECT_FALSE(me.sees("crownObj"));
    // The board closes without a tap, and the cards of the finished round have left the hand by
    // then.
    me.waitUntilGone("RoundHistoryPopup", 3.1f);
    EXPECT_EQ(hand(me).childCount(), 0);
    me.tap("roundHistoryButton");
    me.tap("RoundHistoryPopup/closeButton");

    // The last round: -3 and 6.5 make 3.5 against 3, so the first column alone is crowned.
    sendHistory({-3, 6.5f}, {0, 3});
    EXPECT_THAT(me.texts("totalScore"), ElementsAre("3.5", "3"));
    EXPECT_TRUE(me.sees("playerColumn[0]/crownObj"));
    EXPECT_THAT(me.nodes("crownObj"), SizeIs(1));
    // Both lists add up to 10, so both leaders get a crown. Five rounds also test that the texts
    // still fit.
    sendHistory({-3, 6, 2, 4, 1}, {0, 3, 4, 2, 1});
    me.run(0.5f);
    me.screenshot("callbreak-five-rounds");
    EXPECT_THAT(me.nodes("crownObj"), SizeIs(2));
    EXPECT_THAT(me.cutTexts(), IsEmpty());
}

TEST_F(Table, TheDealPassesOverTheSeatOfAPlayerWhoLeft) {
    match.send("gameLeave", Json::object({{"playerID", "bot1"}}));
    match.send("cardDistribute", room);
    me.run(3.1f);  // every back has landed, and none has gone yet
    // The backs are counted per seat and do not follow the three cards named in the room.
    EXPECT_THAT(me.nodes("bottomSeat/dealtBack"), SizeIs(13));
    EXPECT_FALSE(me.sees("topSeat/dealtBack"));
    EXPECT_TRUE(me.sees("topSeat/playerLeftObj"));
}

TEST_F(Table, TheRemovalPopupStaysWhileTheOthersPlayOn) {
    // No chances left means that the player is removed, while the game goes on for the others.
    match.send("autoPlayChance", Json::object({{"playerID", "player1"}, {"remainingAutoChances", 0}}));
    me.waitFor("autoGameOutPopup", 2.1f);
    match.send("turn", Json::object({{"turnPlayerID", "bot1"}, {"turnTimerDuration", "15"}}));
    match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
    // The round board would normally open over the table here.
    sendHistory({-3}, {1});
    // Outlasts the time in which the round board would open and close.
    me.run(4);
    // Asks for a tap and not just for sight, since something lying over the popup would block its
    // button.
    EXPECT_TRUE(me.canTap("autoGameOutPopup/homeButton"));
}

// The name carries markup on purpose, and is longer than the screen shows.
TEST_F(Table, ATieShowsPointsInPlaceOfPrizes) {
    const auto row = [](const char* id, float score, bool tied) {
        return Json::object(
            {{"playerID", id}, {"playerName", "<b>Abcdefghijkl"}, {"myScore", score}, {"isGameTied", tied}});
    };
    // Only the leaders are marked, but the whole screen is a tie.
    match.send("gameResult", Json::array({row("bot1", 4.1f, true), row("player1", 4.1f, true), row("bot2", 2, false)}));
    me.run(1);
    me.screenshot("callbreak-tied");
    EXPECT_EQ(me.text("_headingTxt"), "MATCH TIED");
    EXPECT_FALSE(me.sees("RankObj"));
    // The prize column shows the points, and a whole number has no decimals.
    EXPECT_THAT(me.texts("_prizeText"), ElementsAre("4.1", "4.1", "2"));
    EXPECT_FALSE(me.sees("_myScore"));
    // The first ten characters, with the tag counted and shown as plain text: three for the tag
    // and seven letters.
    EXPECT_EQ(me.text("_nameTxt"), literal("<b>Abcdefg"));
}

TEST_F(Table, AProblemIsReportedOnce) {
    match.server.replyRaw("report", "reportStatus", "true");
    me.tap("menuButton");
    me.tap("reportButton");
    // 251 characters are too many to send, whereas the single one typed next will do.
    me.type("ChatInput", std::string(251, 'x'));
    EXPECT_FALSE(me.canTap("Send"));
    me.type("ChatInput", "x");
    me.screenshot("callbreak-report");
    me.tap("Send");
    EXPECT_EQ(match.waitForReceived("report").data["reportData"], "x");
    me.tap("menuButton");
    me.tap("reportButton");
    // The second opening offers no field to send from; that the report was made is remembered
    // after the menu was closed.
    EXPECT_EQ(me.text("placeholder"), "You had already reported");
    EXPECT_FALSE(me.sees("Send"));
}

TEST_F(Table, VibrationIsOffUntilItIsSwitchedOn) {
    EXPECT_EQ(me.vibrations(), 0);
    me.tap("menuButton");
    me.tap("menuVibrationButton");
    // The stored value is reversed: 0 stands for on. The default of 1 makes sure that the 0 was
    // really written and is not a missing key.
    EXPECT_EQ(me.prefs().getInt("CallBreakVibration", 1), 0);
    EXPECT_TRUE(me.sees("vibrationButton/on"));
    match.send("reconnectToGame", room);
    // The same snapshot caused no vibration when the fixture sent it at the start.
    EXPECT_EQ(me.vibrations(), 1);
}

TEST_F(Table, JunkOnEachEventShowsThatEventsCode) {
    match.expectErrors();
    const std::pair<const char*, const char*> codes[] = {
        {"authStatus", "#cb_003"},      {"roomJoined", "#cb_005"},
        {"gameLeave", "#cb_007"},       {"turn", "#cb_011"},
        {"autoPlayChance", "#cb_013"},  {"gameResult", "#cb_015"},
        {"reconnectToGame", "#cb_016"}, {"gameAlreadyCompleted", "#cb_017"},
        {"reportStatus", "#cb_023"},    {"roundHistory", "#cb_026"},
        {"selectBidStatus", "#cb_027"}, {"autoSelectBid", "#cb_028"},
        {"winCard", "#cb_030"},         {"cardDistribute", "#cb_031"},
    };
    for (const auto& [event, code] : codes) {
        SCOPED_TRACE(event);
        // A bare text where the handler expects something else. The code shown must be that of
        // this event.
        match.send(event, Json("junk"));
        EXPECT_EQ(me.text("ErrorMsg"), std::string("Error Code | <color #FFFFFF>") + code);
        // Closed each time, so that the next code cannot be read from an old popup.
        me.tap("SomethingWentWrong/closeButton");
    }
    // These two show the player nothing. Counting from the start of the test, just one crash text
    // is left behind.
    match.send("cardThrown", Json("junk"));
    match.send("winCard", thrownBy("stranger", card("K", "hearts")));
    EXPECT_FALSE(me.sees("SomethingWentWrong"));
    EXPECT_THAT(me.crashTexts(), SizeIs(1));
}

TEST(Junk, InAnyMemberOfAnyEventNeverEscapesItsHandler) {
    Match match({.game = "callbreak", .players = 2, .overrides = rounds(1)});
    Player& me = match.player();
    me.waitFor("skipPopup");
    // Taken while the match is young, so that it can bring back a live table after the game is
    // over.
    const Json snapshot = match.server.call("snapshot");
    me.run(1.5f);
    // A whole game has to be played first: the samples below are read with back(), which needs
    // each of these events to have been sent.
    playToTheEnd(match);

    std::vector<std::pair<std::string, Json>> samples = {{"reconnectToGame", snapshot}};
    for (const char* event : {"roomJoined", "cardDistribute", "turn", "autoSelectBid", "selectBidStatus", "cardThrown",
                              "winCard", "roundHistory", "autoPlayChance", "gameResult"}) {
        samples.emplace_back(event, match.server.sent(event).back().data);
    }
    // Has to follow the loop directly: its last event is "gameResult", a list of results, and one
    // entry of it makes the sample. The copy is made before the vector may grow and move its
    // elements.
    samples.emplace_back("gameAlreadyCompleted", Json(samples.back().second[0]));
    samples.emplace_back("gameLeave", Json::object({{"playerID", "bot1"}}));
    for (const char* event : {"pong", "someThingWentWrong", "reportStatus", "authStatus", "playersNotMatched",
                              "matchNotExist", "gameCancel"}) {
        // No sample was recorded for these, so the mutations start from an empty object.
        samples.emplace_back(event, Json::object());
    }
    // Done after the samples and the snapshot are in hand, since from here on the match is no
    // longer the server's to run.
    match.server.setScripted(true);
    match.expectErrors();
    for (const auto& [event, sample] : samples) {
        // Puts a playing table back before each event, so the junk does not just meet the end that
        // an earlier event caused.
        match.send("reconnectToGame", snapshot);
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
        for (const Junk& junk : mutationsOf(sample)) match.send(event, junk);
    }
    // Gives whatever the junk has set going for later the time to run, and to fail if it would.
    me.run(5);
    me.tap("homeButton");
    EXPECT_TRUE(me.hasQuit());
}

// The setting is present but empty. The code is shown, yet the client still joins.
TEST(Launch, AnEmptyValueShowsTheCodeAndTheSessionGoesOn) {
    for (const char* key : {"contest_id", "timerModeTimerDuration"}) {
        SCOPED_TRACE(key);
        Match match({.game = "callbreak", .overrides = Json::object({{key, ""}})});
        match.player().waitForText("ErrorMsg", "#cb_001");
        match.waitForReceived("joinGame");
    }
}

TEST(Session, ThatEndsUnplayedShowsWhyAndNeverReconnects) {
    const std::tuple<const char*, const char*, const char*> endings[] = {
        {"authStatus", "false", "AuthFailed"},
        {"playersNotMatched", "-", "NoPlayerPanel"},
        {"matchNotExist", "-", "MatchNotExist"},
        {"gameCancel", "-", "GameCancelled"},
    };
    for (const auto& [event, text, popup] : endings) {
        SCOPED_TRACE(event);
        Match match({.game = "callbreak", .serverOptions = Json::object({{"nobodyComes", true}})});
        Player& me = match.player();
        me.waitFor("waitingObj");
        match.send(event, Json(text));
        // Dropped after the ending, because a lost connection is what would normally make the
        // client connect again; four seconds give it time to try.
        match.server.dropConnections();
        me.run(4);
        EXPECT_EQ(match.server.connections(), 0);
        EXPECT_TRUE(me.canTap(std::string(popup) + "/homeButton"));
        EXPECT_FALSE(me.canTap("menuButton")) << "the menu's leave is over the ending popup";
    }
}

TEST(Launch, AsksWhetherTheServerCanBeReachedAndNamesARecordThatIsNoJson) {
    Match match({.game = "callbreak"});
    Player& me = match.player();
    me.waitFor("waitingObj");
    // One request for the whole start, made by the time the search shows.
    EXPECT_THAT(match.server.requests("/test/check-internet"), SizeIs(1));
    me.message("FetchDataForIosApp", "no record at all");
    me.waitForText("ErrorMsg", "ActivityData is null");
    me.run(3);
    // After a record that cannot be read no connection is open, and none is made in the three
    // seconds that follow.
    EXPECT_EQ(match.server.connections(), 0);
}

TEST(Session, SkipsAnEmitThatCannotBeEncrypted) {
    Match match({.game = "callbreak", .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("waitingObj");
    // Replaced while the session runs, so that the emits from here on fail to encrypt.
    me.scene().root().get<kit::Connection>().cipher.key = "short";
    // Forgets what came in under the good key, so the checks below speak of later messages.
    match.server.forget();
    me.tap("menuButton");
    me.tap("leaveButton");
    me.tap("confirmLeaveButton");
    // Leaving must not depend on the "gameLeave" that could not be sent.
    me.waitForQuit();
    EXPECT_TRUE(match.server.received("ping").empty());
    EXPECT_TRUE(match.server.received("gameLeave").empty());
}

TEST(Canvas, MatchesHeightOnPhonesAndWidthOnTablets) {
    Match match({.game = "callbreak"});
    // The border is at 4:3, which itself counts as a tablet: 1600 by 1200 is 1.333 and matches the
    // width, while one row of pixels less gives 1.334 and matches the height.
    const std::pair<Vec2, float> screens[] = {{{1600, 1199}, 1}, {{1600, 1200}, 0}, {{3200, 1440}, 1}};
    for (const auto& [pixels, expected] : screens) {
        match.player().resize(pixels);
        match.step();
        EXPECT_EQ(match.player().scene().scaling().match, expected);
    }
}

TEST(StandIn, MakesAPlayerFollowSuitAndBeatTheTable) {
    Match match({.game = "callbreak"});
    const auto cards = [](std::string_view text) {  // "h5 s9": suit, then rank
        Json list = Json::array();
        // Each card takes two characters and a space, so "h5 s9" is read at 0 and 3. Ranks are
        // therefore single digits.
        for (size_t i = 0; i < text.size(); i += 3) {
            list.push(Json::object(
                {{"type", text[i] == 's' ? "spades" : text.substr(i, 1)}, {"priority", text[i + 1] - '0'}}));
        }
        return list;
    };
    // In turn: a heart that beats the five must be played; without one, any heart will do; once a
    // spade has been played no heart can win, so again any heart; without hearts, a spade above
    // the four is a must; and if there is none, the whole hand is free.
    const std::array<const char*, 3> cases[] = {
        // hand, trick, allowed
        {"h3 h9 s2", "h5", "h9"},    {"h3 h4 s2", "h5", "h3 h4"}, {"h3 h9 s9", "h5 s2", "h3 h9"},
        {"c3 s2 s7", "h5 s4", "s7"}, {"c3 s2", "h5 s4", "c3 s2"},
    };
    for (const auto& [held, trick, allowed] : cases) {
        EXPECT_EQ(match.server.call("allowed", Json::object({{"hand", cards(held)}, {"trick", cards(trick)}})),
                  cards(allowed));
    }
}

// "roomJoined" tells who sits at the table, in mid-match too: as the server answers the player's return, before or
// after its snapshot, or as it tells the table that another player came back. The hand and the turn stay playable.
TEST(Seats, PlayOnWhenTheRoomIsToldInMidMatch) {
    for (const char* when : {"before", "after", "to the table"}) {
        SCOPED_TRACE(when);
        // Compared as a std::string, since two char pointers would be compared by address.
        const bool returns = when != std::string("to the table");
        Match match({.game = "callbreak",
                     .serverOptions = Json::object(
                         {{"choices", Json::object({{"callbreak.roomJoinedInMidMatch", returns ? when : "no"}})}})});
        Player& me = match.player();
        me.waitUntil([&] { return isMyBid(me); });
        playTurn(match);
        me.waitUntil([&] { return isMyPlay(me); });
        // Both counts are taken just before the interruption, so the waits below look for one more
        // of each.
        const size_t rooms = match.server.sent("roomJoined").size();
        const size_t cards = match.server.received("card").size();
        if (returns) {
            match.server.dropConnections();
        } else {
            // The waiting time is spent, as it would be for a room whose match is under way.
            match.send("roomJoined", match.server.sent("roomJoined").back().data.set("waitingTimerTime", "0"));
        }
        match.waitForSent("roomJoined", rooms + 1);
        // Within four seconds the player must be able to play in the same match, without a new
        // search.
        me.waitUntil([&] { return isMyPlay(me); }, 4, "the turn goes on at the table");
        me.run(0.45f);
        dragToMiddle(me, match.server.call("hint").asText());
        match.waitForReceived("card", cards + 1, 3);
        EXPECT_FALSE(me.sees("waitingObj"));
        // The card came from the player in time, not from the server after the turn ran out.
        EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    }
}

// A room told again as the server answers a return, before or after its snapshot, is no new search: the bids stay on
// their badges, no deal markers or waiting banner come over the table, and the turn goes on.
TEST(Seats, StayAsTheyAreWhenTheRoomIsToldAgainInMidMatch) {
    for (const char* when : {"before", "after"}) {
        SCOPED_TRACE(when);
        Match match(
            {.game = "callbreak",
             .players = 2,
             .serverOptions = Json::object({{"choices", Json::object({{"callbreak.roomJoinedInMidMatch", when}})}})});
        Player& me = match.player();
        playTurn(match);  // the bid
        me.waitUntil([&] { return isMyPlay(me); });
        const size_t rooms = match.server.sent("roomJoined").size();
        // Without a badge before the break, finding one after it would prove nothing, so the test
        // stops here if there is none.
        ASSERT_TRUE(me.sees("topSeat/nameAndBidObj"));
        match.server.dropConnections();
        // Waits for both, since the room may be told before the client has put its reconnecting
        // notice away.
        me.waitUntil([&] { return match.server.sent("roomJoined").size() > rooms && !me.sees("Reconnecting"); });
        me.run(1);
        EXPECT_TRUE(me.sees("topSeat/nameAndBidObj")) << "the opponent's bid";
        EXPECT_TRUE(me.sees("bottomSeat/nameAndBidObj")) << "the player's bid";
        EXPECT_FALSE(me.sees("topSeat/dealPosition"));
        EXPECT_FALSE(me.sees("waitingObj"));
        EXPECT_TRUE(isMyPlay(me));

        // What the room does say of a seated player still shows.
        match.send("roomJoined", renamedOpponents(match.server.sent("roomJoined").back().data));
        me.run(0.2f);
        EXPECT_EQ(me.text("topSeat/PlayerNameGameTxt"), "Renamed");
        EXPECT_TRUE(isMyPlay(me));
    }
}

// The deal, the room or a snapshot that comes after the result changes nothing: the result stays, and a close after it
// reconnects nothing.
TEST(Ending, KeepsTheResultWhateverNewsOfTheMatchComesAfterIt) {
    for (const char* event : {"reconnectToGame", "roomJoined", "cardDistribute"}) {
        SCOPED_TRACE(event);
        Match match({.game = "callbreak"});
        Player& me = match.player();
        // By the bidding the room and the deal have both been sent, so either can be read back
        // below.
        me.waitUntil([&] { return isMyBid(me); });
        // Collected before the result, so it is real news of the same match that is just late.
        const Json news = event == std::string("reconnectToGame") ? match.server.call("snapshot")
                                                                  : match.server.sent(event).back().data;
        match.server.setScripted(true);
        match.send("gameResult", Json::array({match.server.call("result")}));
        expectTheResultToStay(match, event, news);
    }
}

// After a won result, news that nobody was matched or that the match does not exist cannot be true of it: the result
// stays, alone. A cancellation is the server's later word: its panel opens, and its way home answers.
TEST(Ending, AfterAWinPutsAwayNewsThatNobodyCameButShowsACancellation) {
    const std::pair<const char*, const char*> cases[] = {
        {"gameCancel", "GameCancelled"}, {"playersNotMatched", "NoPlayerPanel"}, {"matchNotExist", "MatchNotExist"}};
    for (const auto& [event, panel] : cases) {
        SCOPED_TRACE(event);
        Match match({.game = "callbreak"});
        Player& me = match.player();
        me.waitUntil([&] { return isMyBid(me); });
        match.server.setScripted(true);
        // The win is set by hand, because the rule checked here depends on it and the result of a
        // match hardly begun need not be one.
        Json won = match.server.call("result");
        won.set("isWon", true);
        match.send("gameResult", Json::array({won}));
        if (event == std::string("gameCancel")) {
            // The one case in which something may come over the result, so it has its own check
            // and skips those below.
            expectTheCancellationToShow(match, "GameOverPanel", event, panel, "halvoBack",
                                        "callbreak-cancelled-after-the-result");
            continue;
        }
        expectTheResultToStay(match, event, Json("The match is off"));
        EXPECT_FALSE(me.sees(panel));
    }
}

}  // namespace
}  // namespace mg::test

namespace mg::test {
namespace {

// As for the table of two, the long wait and the lack of other players keep the search open until
// seatThree takes the server over.
const MatchOptions kTableOfThree{.game = "callbreak",
                                 .players = 3,
                                 .overrides = Json::object({{"waiting_time", 600}}),
                                 .serverOptions = Json::object({{"nobodyComes", true}})};

// Seats a table of three with known hands from a snapshot; the test sends every event after it.
void seatThree(Match& match) {
    // Follows the same steps as the Table fixture, with a second opponent. Needs a match that is
    // still searching or about to, and leaves its server scripted.
    Player& me = match.player();
    me.waitFor("waitingObj");
    Json room = match.server.sent("roomJoined").back().data.set("currentRound", "1");
    match.server.setScripted(true);
    match.server.replyRaw("ping", "pong", "noon");
    auto& players = room.at("playersInRoomArray");
    players.push(Json(players[0]).set("playerID", "bot1").set("playerName", "Kabir").set("order", 1));
    // Both opponents are copied from the first entry before the hands go in. With these orders
    // bot1 sits on the right and bot2 at the top.
    players.push(Json(players[0]).set("playerID", "bot2").set("playerName", "Meera").set("order", 2));
    players.at(0).set("cards", Json::array({card("2", "clubs"), card("K", "hearts"), card("A", "spades")}));
    players.at(1).set("cards", Json::array({card("5", "hearts"), card("9", "clubs"), card("3", "spades")}));
    players.at(2).set("cards", Json::array({card("7", "hearts"), card("8", "clubs"), card("4", "spades")}));
    // The turn is bot2's, the player who will leave.
    room.set("playerTurn", Json::object({{"playerID", "bot2"}, {"timeRemaining", 9}}));
    match.send("reconnectToGame", room);
    me.run(1.2f);
}

}  // namespace

// Once a player has left, a trick is a card of each of the others: the lead that the winner plays before the news of
// the trick stays in the middle. A card that the leaver played before going is still part of its trick.
TEST(Tricks, AfterAPlayerLeftTheSweepLeavesTheNextLeadInTheMiddle) {
    for (const bool leaverPlayed : {false, true}) {
        SCOPED_TRACE(leaverPlayed ? "the leaver played to the trick" : "the leaver went before it");
        Match match(kTableOfThree);
        seatThree(match);
        Player& me = match.player();
        // Sent before the leave, which makes the trick three cards; in the other pass it is two,
        // since the leaver owes none.
        if (leaverPlayed) match.send("cardThrown", thrownBy("bot2", card("7", "hearts")));
        match.send("gameLeave", Json::object({{"playerID", "bot2"}}));
        match.send("cardThrown", thrownBy("bot1", card("5", "hearts")));
        match.send("cardThrown", thrownBy("player1", card("2", "clubs")));
        // The next lead, told before the trick's "winCard". A sweep that still counted three cards
        // after an early leave would take this nine for the third.
        match.send("cardThrown", thrownBy("bot1", card("9", "clubs")));
        match.send("winCard", thrownBy("bot1", card("5", "hearts")).set("points", 1));
        me.run(2);
        me.screenshot(leaverPlayed ? "callbreak-lead-after-a-leave-in-the-trick" : "callbreak-lead-after-a-leave");
        EXPECT_THAT(idsUnder(me.node("rightSeat/CardThrownPos")), ElementsAre("9_clubs"));
        // The player's two has gone with the trick, and the nine alone is left.
        EXPECT_THAT(idsUnder(me.node("bottomSeat/CardThrownPos")), IsEmpty());
        EXPECT_TRUE(me.sees("topSeat/playerLeftObj"));
    }
}

}  // namespace mg::test

namespace mg::test {

// The news of a turn may be handled at the end of a frame held for seconds. The server has only just given its time:
// the frame takes nothing of it, and the bid may be made.
TEST_F(Table, ATurnToldAtTheEndOfALongFrameKeepsItsWholeTime) {
    // Emitted and left for the stalled frame to handle, so the turn arrives in a frame that lasts
    // 14.5 seconds.
    match.server.emit(
        "turn", Json::object({{"turnPlayerID", "player1"}, {"turnTimerDuration", "15"}, {"enableBidSelection", true}}));
    match.stall(14.5f);
    // Had the frame been charged to the turn, 0.5 of the 15 seconds would be left.
    EXPECT_EQ(me.text("bottomSeat/TurnTimeText"), "15");
    EXPECT_THAT(me.text("BidTurnTimeText"), testing::HasSubstr(">15 Seconds"));
    // The clock's text could be right while the turn was already closed; a bid that reaches the
    // server shows that it is open.
    bid(me, 2);
    EXPECT_THAT(match.server.received("bidSelected"), SizeIs(1));
}

// So does the waiting time of a room told at the end of such a frame.
TEST(Search, TheWaitingTimeToldAtTheEndOfALongFrameIsKeptWhole) {
    Match match({.game = "callbreak",
                 .players = 2,
                 .overrides = Json::object({{"waiting_time", 600}}),
                 .serverOptions = Json::object({{"nobodyComes", true}})});
    Player& me = match.player();
    me.waitFor("waitingObj");
    // Scripted first, so that no other event changes the search while the frame is held.
    match.server.setScripted(true);
    match.server.emit("roomJoined", match.server.sent("roomJoined").back().data.set("waitingTimerTime", "20"));
    match.stall(10);
    // Charging the frame of 10 seconds to the wait would show 10.
    EXPECT_EQ(me.text("_searchingTimer"), "20");
}

}  // namespace mg::test
