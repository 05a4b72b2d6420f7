/*
 * Keeps the discarded cards and redraws the table's picture of the top one after each change. The
 * panel with the whole pile is rebuilt on a change only while it is shown, so onEnable() fills it
 * when it opens. The look of an empty pile is read from the scene at construction and put back
 * when the last card goes.
 */
#include "games/rummy/hand/open_pile.h"

#include "games/rummy/screens/card_face.h"

namespace mg::rummy {
namespace {

constexpr size_t kMaxPileCards = 4 * 54;

}  // namespace

OpenPile::OpenPile(Node& node) : TableComponent(node) {
    UpdateDiscardedCardsPile(true);
}

bool OpenPile::CheckIfLastDiscardedCardIsJoker() const {
    return top() && (top()->isFacedJoker || isWild(params, *top()));
}

void OpenPile::add(const CardObject& card) {
    // add() grows the pile by one and replace() refuses more than the limit, so the size never
    // passes it and == is enough.
    if (discardedCardsPile.size() == kMaxPileCards) discardedCardsPile.erase(discardedCardsPile.begin());
    discardedCardsPile.push_back(card);
    UpdateDiscardedCardsPile(false);
}

void OpenPile::removeTop() {
    if (top()) discardedCardsPile.pop_back();
    UpdateDiscardedCardsPile(false);
}

void OpenPile::replace(const std::vector<CardObject>& discardedCards) {
    if (discardedCards.size() > kMaxPileCards) throw std::out_of_range("too many cards for the open pile");
    // Looking up each face first lets a bad one throw before the pile is changed.
    for (const CardObject& card : discardedCards) GetCardSprite(scene(), card.cardName, card.suitName);
    discardedCardsPile = discardedCards;
    UpdateDiscardedCardsPile(true);
}

void OpenPile::onEnable() {
    UpdateCardsInDiscardedPanel();
}

void OpenPile::UpdateDiscardedCardsPile(bool reconnectionUpdate) {
    Node& picture = discardedCardsPileImageGO;
    picture.setSize(top() ? discardedCardImageUpdatedWidthHeight : discardedCardImageInitialWidthHeight);
    picture.setPosition(top() ? discardedCardImageUpdatedPosition : discardedCardImageInitialPosition);
    emptyPileText.setActive(!top());
    openDiscardedCardsButtonGo.setActive(top());
    if (top()) {
        showFace(picture, *top());
        if (!reconnectionUpdate) audio.Play(sound::CardDiscard);
    } else {
        picture.get<Image>().setSprite(openDeckInitialImage);
        wildJokerImageGO.hide();
    }
    if (node().isShown()) UpdateCardsInDiscardedPanel();
}

void OpenPile::UpdateCardsInDiscardedPanel() {
    Node& strip = discardedCardsPanelScrollRect.content();
    strip.destroyChildren();
    for (const CardObject& card : discardedCardsPile) {
        Node& entry = strip.instantiate("DiscardedCard");
        showFace(entry, card);
        // Compared by address, since an equal card may lie further down the pile.
        entry.find("highlight").setActive(&card == top());
    }
    // The new entries need their places before the strip can be scrolled to its end.
    scene().layOut();
    discardedCardsPanelScrollRect.scrollTo(1);
}

}  // namespace mg::rummy
