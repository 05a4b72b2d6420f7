#include "games/callbreak/card_table.h"

#include "platform/motion/tween.h"
#include "platform/scene/engine.h"

namespace mg::callbreak {
namespace {

constexpr float kCollectSeconds = 1;
constexpr float kCollectedScale = 0.25f;
constexpr float kSweepSeconds = 1.5f;

}  // namespace

CardTable::CardTable(Node& screen, const GlobalParams& params, kit::SoundManager& sound, Seats& seats, Emitter& emitter)
    : Component(screen), params(params), sound(sound), seats(seats), emitter(emitter) {
    const Node& PlayZone = screen.find("PlayZone");
    for (Node* suit : deckCradParent.children()) {
        for (Node* face : suit->children()) {
            Card& card = face->add<Card>(params, PlayZone);
            card.onDrop.add(*this, [this, &card] { SendCardToServer(card); });
            Deck.push_back(&card);
        }
    }
}

void CardTable::ResetAllDeckCard() {
    stopRoutines();
    dropHint.hide();
    AllWinCard.clear();
    for (GamePlayers* seat : seats.all()) seat->dropAllCards();
    for (Card* card : Deck) card->putUnder(deckCradParent);
}

void CardTable::beginDeal() {
    dealing_ = true;
    hasPlayTurn_ = false;
}

void CardTable::SetUpCards(const RoomJoinedData& room) {
    // A hand that no deal began is a snapshot's, of a round whose play may have begun.
    if (!dealing_) hasPlayTurn_ = true;
    ResetAllDeckCard();
    scene().layOut();  // the table may have been hidden until now, and the hand is spread over its width
    for (const PlayerData& player : room.playersInRoomArray) {
        GamePlayers& seat = seats.of(player.playerID);
        for (Card* card : Deck) deal(*card, player);
        seat.showHand();
    }
    // A card thrown before the hands were laid out goes from its owner's hand to the middle now.
    dealing_ = false;
    for (const CardData& thrown : std::exchange(early_, {})) throwFromHand(thrown);
    // A turn to play that came before this hand was laid out is played from it.
    if (!allowed_.empty()) dropHint.setActive(seats.local().markAllowed(allowed_));
    if (params.IsVibrationOn == 0) engine().host().vibrate();
}

void CardTable::deal(Card& card, const PlayerData& player) {
    if (card.node().parent() != &deckCradParent) return;  // listed for two players
    const auto entry = std::ranges::find_if(player.cards, [&](const Cards& held) { return card.is(held); });
    if (entry == player.cards.end()) return;

    GamePlayers& seat = seats.of(player.playerID);
    card.priority = entry->priority;
    if (!entry->isThrowed) {
        seat.takeIntoHand(card);
    } else if (!entry->winCard) {
        seat.layInMiddle(card);
        AllWinCard.push_back(&card);
    }
}

void CardTable::allow(const std::vector<Cards>& canMoveCards) {
    // A sent card that the new turn does not offer again was taken; one it offers was refused and goes back.
    const Card* sent = seats.local().heldOut();
    if (sent && std::ranges::none_of(canMoveCards, [&](const Cards& entry) { return sent->is(entry); })) {
        settleSentCard();
    }
    allowed_ = canMoveCards;
    hasPlayTurn_ = true;
    dropHint.setActive(seats.local().markAllowed(canMoveCards));
}

void CardTable::ResetAllPlayerCard() {
    allowed_.clear();
    dropHint.hide();
    seats.local().ResetMyPlayerCards();
}

void CardTable::SendCardToServer(Card& card) {
    ResetAllPlayerCard();
    emitter.SendCardDataEmit(card.record());
    seats.local().holdOut(card);
}

void CardTable::OnCardThrown(const CardData& thrown) {
    const bool isOwn = seats.of(thrown.playerID).isLocal();
    // The news of the player's own card may come after its trick was taken, and after the lead that follows it: a card
    // no longer in the hand leaves that turn as it stands. Nor can a card of a new hand have gone before the player's
    // first turn to play it: that news is of the round before.
    if (isOwn && (!hasPlayTurn_ || !seats.local().findInHand(thrown))) return;
    // The player's own turn may be told before the card that came before it: that turn's cards stay playable.
    const auto turn = isOwn ? std::vector<Cards>{} : allowed_;
    ResetAllPlayerCard();
    if (dealing_ && seats.of(thrown.playerID).holdsNoCards()) {
        early_.push_back(thrown);
        allowed_ = turn;  // marked once the hand is laid out
        return;
    }
    // Another player's card, when the trick in play already holds a card of everyone but the player, leads the next
    // trick: the player's own card, sent and never told of, was taken into this one.
    const auto players = trickSize();
    if (!isOwn && players > 1 && std::ssize(AllWinCard) % players == players - 1) settleSentCard();
    throwFromHand(thrown);
    if (!turn.empty()) allow(turn);
}

void CardTable::throwFromHand(const CardData& thrown) {
    GamePlayers& seat = seats.of(thrown.playerID);
    Card* card = seat.findInHand(thrown);
    if (!card) return;
    seat.throwToMiddle(*card);
    AllWinCard.push_back(card);
    sound.PlaySound(Sounds::cardThrow);
}

// A trick holds a card of each player still at the table. One who has left plays no more, but a card they played
// before they went is still part of the trick in the middle.
std::ptrdiff_t CardTable::trickSize() const {
    return std::ranges::count_if(seats.seated(), [this](const GamePlayers* seat) {
        return !seat->hasLeft() ||
               std::ranges::any_of(AllWinCard, [seat](const Card* card) { return seat->hasInMiddle(*card); });
    });
}

void CardTable::settleSentCard() {
    // A card of the player's that the server took without saying so lies in the middle with this trick.
    if (Card* sent = seats.local().heldOut()) {
        seats.local().throwToMiddle(*sent);
        AllWinCard.push_back(sent);
    }
}

void CardTable::OnWinningCard(const winCardData& win) {
    // A lead given before the news of the trick it follows keeps its cards playable.
    const auto lead = allowed_;
    ResetAllPlayerCard();
    GamePlayers& winner = seats.of(win.playerID);
    // A trick holds a card of each player: cards beyond them are the next trick's lead, played before this news came.
    const auto players = trickSize();
    if (std::ssize(AllWinCard) < players) settleSentCard();
    // Taken out now: the next card may be led before these are swept away.
    const auto taken = AllWinCard.begin() + std::min(players, std::ssize(AllWinCard));
    const std::vector<Card*> trick(AllWinCard.begin(), taken);
    AllWinCard.erase(AllWinCard.begin(), taken);
    for (Card* card : trick) {
        card->setHighlighted(card->is(win));
        killTweens(card->node());
        tweenWorldPosition(card->node(), winner.WinCardHolders.worldPosition(), kCollectSeconds).ease(Ease::InOutCubic);
        tweenScale(card->node(), kCollectedScale, kCollectSeconds).ease(Ease::InCubic);
    }
    sound.PlaySound(Sounds::winCard);
    winner.setTricks(win.points);
    after(kSweepSeconds, [this, trick] {
        for (Card* card : trick) card->putUnder(deckCradParent);
    });
    if (!lead.empty()) allow(lead);
}

}  // namespace mg::callbreak
