/*
 * Keeps the local player's cards in ordered groups and works out where each one lies. Changes go
 * through addCard(), takeOut() and move(), which mark the hand as ahead of the server; arrange()
 * then drops empty groups and gives the cards their target places from the figures that measure()
 * sets. GetCurrentPlayingCards() turns the groups into the list for the server and lowers that
 * mark, while UpdateGroupData() refills params.myCards. The lists hold plain pointers to cards and
 * groups that live on scene nodes, so a node and its entries must go together.
 */
#include "games/rummy/hand/hand.h"

#include "games/rummy/screens/card_face.h"
#include "platform/base/numbers.h"

namespace mg::rummy {
namespace {

// A held card changes its place only for one that is nearer by this much, so it does not flutter between two.
constexpr float kStickiness = 12;

}  // namespace

Hand::Hand(Node& node, UIManager& ui)
    : TableComponent(node),
      ui_(ui),
      cardWidth_(parseFloat(node.data("card-width"))),
      groupGap_(parseFloat(node.data("group-gap"))),
      widestStep_(parseFloat(node.data("widest-step"))),
      narrowestStep_(parseFloat(node.data("narrowest-step"))) {}

std::vector<Card*> Hand::cards() const {
    std::vector<Card*> all;
    for (const Group* group : groups_)
        all.insert(all.end(), group->GroupCardsList.begin(), group->GroupCardsList.end());
    return all;
}

Card* Hand::GetPickedCard(const CardObject& cardObj) const {
    for (Card* card : cards()) {
        if (card->data.cardId.str() == cardObj.cardId.str()) return card;
    }
    return nullptr;
}

Group* Hand::GetGroupGO(std::string_view cardID) const {
    const Card* card = GetPickedCard({.cardId = cardID});
    return card ? &groupOf(*card) : nullptr;
}

// Throws for a card in no group, so move() and remove() may only be given cards of this hand.
Group& Hand::groupOf(const Card& card) const {
    for (Group* group : groups_) {
        if (std::ranges::count(group->GroupCardsList, &card)) return *group;
    }
    throw std::logic_error("the card is not in the hand");
}

void Hand::clear() {
    // Sent while the cards still exist, so that listeners can let go of them.
    onCleared();
    cardLayer.destroyChildren();
    statusBars.destroyChildren();
    groups_.clear();
    selected_.clear();
    finishSlotCard = {};
    params.selectedCardsCount = 0;
}

// The new group is empty, and the next arrange() would destroy it unless a card is put in first.
Group& Hand::addGroup() {
    return *groups_.emplace_back(&statusBars.instantiate("GroupStatusBar").add<Group>());
}

Card& Hand::addCard(Group& group, CardObject data) {
    data.isWildCard = isWild(params, data);
    data.isDeclaredCard = false;
    Card& card = cardLayer.instantiate("HandCard").add<Card>(std::move(data));
    card.touch.onPress.add([this, &card](const Pointer&) { pressed(card); });
    group.GroupCardsList.push_back(&card);
    isAheadOfServer = true;
    onCardMade(card);
    return card;
}

void Hand::takeOut(Card& card) {
    Group& group = groupOf(card);
    std::erase(group.GroupCardsList, &card);
    isAheadOfServer = true;
}

void Hand::remove(Card& card) {
    setSelected(card, false);
    takeOut(card);
    if (finishSlotCard == &card) finishSlotCard = {};
    card.node().destroy();
    arrange();
}

void Hand::move(Card& card, Group& to, size_t index) {
    takeOut(card);
    auto& list = to.GroupCardsList;
    // The card is out already, so the index counts the others: A of A B C moved to 2 gives B C A.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), &card);
    arrange();
}

bool Hand::moveToNearestPlace(Card& card) {
    const float x = card.node().position().x;
    // With its own place 30 away, another must be less than 18 away; within 12 of its own, the
    // card stays.
    float nearest = std::abs(x - card.CardInitialPos.x) - kStickiness;
    Group* bestGroup = nullptr;
    size_t bestIndex = 0;
    size_t cardsBefore = 0;
    for (size_t g = 0; g < groups_.size(); ++g) {
        const auto& list = groups_[g]->GroupCardsList;
        // The held card is left out of the count, as it will be when move() inserts it.
        const size_t others = list.size() - std::ranges::count(list, &card);
        for (size_t index = 0; index <= others; ++index) {
            const float away = std::abs(x - placeAt(cardsBefore + index, g));
            if (away < nearest) std::tie(nearest, bestGroup, bestIndex) = std::tuple(away, groups_[g], index);
        }
        cardsBefore += others;
    }
    if (bestGroup) move(card, *bestGroup, bestIndex);
    return bestGroup;
}

float Hand::placeAt(size_t cardsBefore, size_t groupsBefore) const {
    return left_ + cardWidth_ / 2 + static_cast<float>(cardsBefore) * step_ +
           static_cast<float>(groupsBefore) * groupStep_;
}

// The cards spread about the middle of the table. A wider hand grows to the left, and at last its groups overlap.
void Hand::measure() {
    const Rect room = node().rect();
    const auto gaps = static_cast<float>(groups_.size() - 1);
    const auto steps = static_cast<float>(cards().size() - 1);
    // What is left for the steps inside groups once one card, and a full card and space for each
    // gap, are set aside. With 13 cards in 4 groups there are 12 steps, 3 of them between groups,
    // so 9 share it.
    const float spare = 2 * room.max.x - cardWidth_ - gaps * (cardWidth_ + groupGap_);
    step_ = std::clamp(spare / std::max(steps - gaps, 1.0f), narrowestStep_, widestStep_);
    const float closedUp = cardWidth_ + steps * step_;
    groupStep_ = std::min(cardWidth_ + groupGap_ - step_, (room.size().x - closedUp) / std::max(gaps, 1.0f));
    const float width = closedUp + gaps * groupStep_;
    // Centred on 0 if it fits, else held at the right edge: width 1000 with max.x 400 gives
    // min(-500, -600) = -600.
    left_ = std::min(-width / 2, room.max.x - width);
}

void Hand::arrange() {
    std::erase_if(groups_, [](Group* group) {
        if (group->GroupCardsList.empty()) group->node().destroy();
        return group->GroupCardsList.empty();
    });
    // measure() subtracts 1 from unsigned sizes, which would wrap around for an empty hand.
    if (groups_.empty()) return;
    if (!params.cardDragging) measure();  // the hand must not slide away under a finger

    size_t placed = 0;
    for (size_t g = 0; g < groups_.size(); ++g) {
        const auto& list = groups_[g]->GroupCardsList;
        groups_[g]->span(placeAt(placed, g) - cardWidth_ / 2, cardWidth_ + static_cast<float>(list.size() - 1) * step_);
        for (Card* card : list) {
            card->node().setIndex(static_cast<int>(placed));
            card->CardInitialPos = {placeAt(placed++, g), 0};
        }
    }
}

std::vector<CardObject> Hand::GetCurrentPlayingCards(HandQuery query) {
    std::vector<CardObject> list;
    for (int groupNo = 0; const Group* group : groups_) {
        for (int index = 0; Card * card : group->GroupCardsList) {
            CardObject& data = card->data;
            // This is the card's own data, so a mark the query does not ask for is cleared in the
            // hand too, not just in the list.
            data.isPickedCard &= query.getPickedCard;
            data.isDiscarded &= query.getDiscardedCard;
            data.groupNo = groupNo;
            data.cardPlacementIndex = index++;
            if (query.declaration || !(data.isDiscarded && data.isDeclaredCard)) list.push_back(data);
        }
        ++groupNo;
    }
    isAheadOfServer = false;
    return list;
}

void Hand::UpdateGroupData() {
    params.myCards.clear();
    for (int groupNo = 0; const Group* group : groups_) {
        for (int placement = 0; Card * card : group->GroupCardsList) {
            setSelected(*card, false);
            if (card->data.isDiscarded) continue;
            CardObject& listed = params.myCards.emplace_back(card->data);
            listed.cardId = nullptr;
            listed.isDeclaredCard = false;
            // Discarded cards are skipped, so the numbers here close up, where
            // GetCurrentPlayingCards() counts every card of the group.
            listed.cardPlacementIndex = placement++;
            listed.groupNo = groupNo;
        }
        ++groupNo;
    }
    ui_.SetBottomBarButtonState(params.gameOver);
}

void Hand::pressed(Card& card) {
    if (params.isDropped) return ui_.OpenNotificationBar(DROPPED_STRING);
    if (params.isCardMoving || params.cardsSubmitted) return;
    if (params.groupLayoutUpdated && params.cardPickingDroppingEnabled) SelectDeselectCard(card);
}

void Hand::SelectDeselectCard(Card& card) {
    if (card.data.isDiscarded || params.anyPanelOpen) return;
    audio.Play(sound::CardSelect);
    setSelected(card, !card.IsSelected());
    ui_.SetBottomBarButtonState(false);
}

void Hand::DeselectOtherCards() {
    // Deselecting erases from selected_, so the loop walks a copy.
    for (Card* card : std::vector(selected_.rbegin(), selected_.rend())) SelectDeselectCard(*card);
}

void Hand::setSelected(Card& card, bool selected) {
    // Erasing first keeps a card from being listed twice.
    std::erase(selected_, &card);
    if (selected) selected_.push_back(&card);
    card.setSelected(selected);
    params.selectedCardsCount = static_cast<int>(selected_.size());
}

}  // namespace mg::rummy
