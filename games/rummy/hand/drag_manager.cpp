/*
 * Turns a touch on a card into a new order of the hand, a new group, a discard or a declaration.
 * Every card gets its handlers when it is made. began takes hold of it, moved follows the finger
 * and shifts its place in the hand on the way, and ended finds the target, lets go and tries the
 * drop. currentCard decides whose touch counts: once letGo has cleared it, what remains of that
 * touch is ignored.
 */
#include "games/rummy/hand/drag_manager.h"

namespace mg::rummy {
namespace {

constexpr float kReach = 0.35f;    // world units round a target in which a card's middle counts as on it
constexpr float kHandBand = 0.6f;  // of a card's height: lifted further, it leaves the order of the hand alone
constexpr float kHeldScale = 1.06f;

}  // namespace

DragManager::DragManager(Node& node, Hand& hand, GroupManager& groups, CardManager& cards, FinishSlot& finishSlot,
                         Panels& panels)
    : TableComponent(node), hand_(hand), groups_(groups), cards_(cards), finishSlot_(finishSlot), panels_(panels) {
    hand.onCardMade.add(*this, [this](Card& card) {
        card.touch.onDragStart.add(*this, [this, &card](const Pointer& pointer) { began(card, pointer); });
        card.touch.onDrag.add(*this, [this, &card](const Pointer& pointer) { moved(card, pointer); });
        card.touch.onDragEnd.add(*this, [this, &card](const Pointer& pointer) { ended(card, pointer); });
    });
    hand.onCleared.add(*this, [this] { letGo(); });
    panels.onOpening.add(*this, [this] {
        ResetDraggedCard();
        hand_.DeselectOtherCards();
    });
    events.disableDragComponentFromCard.add(*this, [this] {
        ResetDraggedCard();
        isDisabled_ = true;
    });
}

// Asked at the start, on every move and at the end, since a panel or autoplay can come in the
// middle of a drag.
bool DragManager::isHandLocked() const {
    return isDisabled_ || params.isDropped || params.cardsSubmitted || params.anyPanelOpen || params.autoPlayEnabled ||
           !params.cardPickingDroppingEnabled;
}

// Needed only to discard or declare. Rearranging the hand is possible in other players' turns too.
bool DragManager::mayPartWithCard() const {
    return params.isMyTurn && params.isCardPickedFromDeck && !params.isCardDiscarded && !params.cardsDeclared &&
           params.hasTimeToMove() && params.isOnline();
}

void DragManager::began(Card& card, const Pointer& pointer) {
    waitsForLayout_ = false;
    if (isHandLocked() || params.internetUnstable || card.data.isDiscarded || hand_.finishSlotCard) return;
    // Set only after the checks above, so that moved retries a drag that met a refresh, but not
    // one refused for another reason.
    waitsForLayout_ = !params.groupLayoutUpdated;
    if (waitsForLayout_) return;

    currentCard = card;
    params.cardDragging = true;
    cardIsSettled = false;
    // Keeps the card from jumping under the finger. Pressed at x = 2.3 with its middle at 2.0, the
    // grip is -0.3, and a finger at 5.0 puts the middle at 4.7. It uses the press point, so a late
    // start works out the same way.
    grip_ = card.node().worldPosition() - pointer.pressWorld;
    groupCreatorContainer.show();
    hand_.DeselectOtherCards();
    hand_.SelectDeselectCard(card);
    card.setHeld(true);
    card.node().setScale(kHeldScale);
}

void DragManager::moved(Card& card, const Pointer& pointer) {
    if (waitsForLayout_) began(card, pointer);
    if (currentCard != &card || isHandLocked() || !params.groupLayoutUpdated) return;
    card.node().setWorldPosition(pointer.world + grip_);
    // Takes away only the grey; the card stays selected.
    card.tint(false);

    const Target target = targetOf(card, pointer);
    if (target == Target::FinishSlot) {
        finishSlot_.EnableFinishSlotHighlighter();
    } else if (!params.cardsDeclared) {
        finishSlot_.DisableFinishSlotHighlighter();
    }
    // Measured in the parent's units from the line of the hand: a card 100 high changes places
    // while it is less than 60 above or below.
    const bool isAlongHand = std::abs(card.node().position().y) < kHandBand * card.node().size().y;
    if (target == Target::None && isAlongHand && params.initialCardAnimationOver && hand_.moveToNearestPlace(card)) {
        audio.Play(sound::CardSelect);
        cardIsSettled = true;
    }
}

DragManager::Target DragManager::targetOf(const Card& card, const Pointer& pointer) const {
    if (!params.initialCardAnimationOver) return Target::None;
    // Where areas overlap, the earlier one wins. The finish slot without a picked card still
    // matches, but as None, so it neither lights up nor takes the card.
    const std::pair<const Node*, Target> targets[] = {
        {&openDeck, Target::DiscardedCardsPile},
        {&groupCreatorContainer, Target::GroupCreator},
        {&finishSlot_.node(), params.isMyTurn && params.isCardPickedFromDeck ? Target::FinishSlot : Target::None},
    };
    // The finger is tried on all areas first, and only then the card's middle, so a near miss by
    // the card cannot overrule what the finger points at.
    for (const auto& [area, target] : targets) {
        if (area->worldBounds().contains(pointer.world)) return target;
    }
    const Vec2 reach{kReach, kReach};
    for (const auto& [area, target] : targets) {
        const Rect bounds = area->worldBounds();
        // An area from x = 1.0 to 2.0 takes a middle between 0.65 and 2.35, if the height fits as
        // well.
        if (Rect{bounds.min - reach, bounds.max + reach}.contains(card.node().worldPosition())) return target;
    }
    return Target::None;
}

void DragManager::ended(Card& card, const Pointer& pointer) {
    waitsForLayout_ = false;
    if (currentCard != &card) return;
    const bool counts = !pointer.cancelled && !isHandLocked() && params.groupLayoutUpdated;
    // Found before letGo, which hides the new-group area and arranges the hand.
    const Target target = counts ? targetOf(card, pointer) : Target::None;
    letGo();
    if (card.node().isDestroyed()) return;
    hand_.setSelected(card, true);  // a change of turn deselects even a card under the finger
    if (drop(card, target)) return;
    hand_.DeselectOtherCards();
    groups_.CheckForGroupLayoutUpdate(card, cardIsSettled);
}

// Returns true when the card has been dealt with; on false, ended puts it back in order in the
// hand.
bool DragManager::drop(Card& card, Target target) {
    if (target == Target::GroupCreator) return groups_.CreateNewGroup(true);
    if (target == Target::None || !mayPartWithCard()) return false;
    if (target == Target::DiscardedCardsPile) {
        cards_.DiscardCard(true);
        // DiscardCard can refuse, for example when the time to move has run out, and returns
        // nothing. A card that is still there was not discarded.
        return card.node().isDestroyed();
    }
    hand_.DeselectOtherCards();
    card.data.isDiscarded = true;
    hand_.finishSlotCard = card;
    // An opening panel calls ResetDraggedCard, which does nothing here because ended has already
    // let go.
    panels_.OpenDeclarePanel();
    return true;
}

void DragManager::ResetDraggedCard() {
    if (!params.cardDragging) return;
    hand_.DeselectOtherCards();
    // Comes before letGo, which forgets the card and does not release its hold.
    if (currentCard) currentCard->setHeld(false);
    letGo();
    groups_.UpdateGroupLayout({});
}

void DragManager::letGo() {
    if (currentCard) currentCard->node().setScale(1);
    currentCard = {};
    params.cardDragging = waitsForLayout_ = false;
    hand_.arrange();
    groupCreatorContainer.hide();
    // After a declaration the slot stays lit, whatever happens to a drag.
    if (!params.cardsDeclared) finishSlot_.DisableFinishSlotHighlighter();
}

}  // namespace mg::rummy
