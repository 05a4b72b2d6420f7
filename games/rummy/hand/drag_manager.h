#pragma once

#include "games/rummy/hand/card_manager.h"
#include "games/rummy/hand/finish_slot.h"

namespace mg::rummy {

// Dragging a card: along the hand to rearrange it, or onto the open pile, the finish slot or the new-group area.
class DragManager : public TableComponent {
public:
    DragManager(Node& node, Hand& hand, GroupManager& groups, CardManager& cards, FinishSlot& finishSlot,
                Panels& panels);

    // Takes the card from under the finger.
    void ResetDraggedCard();

private:
    enum class Target { None, DiscardedCardsPile, GroupCreator, FinishSlot };

    bool isHandLocked() const;
    bool mayPartWithCard() const;
    void began(Card& card, const Pointer& pointer);
    void moved(Card& card, const Pointer& pointer);
    void ended(Card& card, const Pointer& pointer);
    bool drop(Card& card, Target target);
    Target targetOf(const Card& card, const Pointer& pointer) const;
    void letGo();

    Hand& hand_;
    GroupManager& groups_;
    CardManager& cards_;
    FinishSlot& finishSlot_;
    Panels& panels_;
    Node& groupCreatorContainer = bind("groupCreatorContainer");
    Node& openDeck = bind("OpenDeck");

    Ref<Card> currentCard;
    Vec2 grip_;  // from the finger to the card's middle, in world units
    bool cardIsSettled = false;
    bool waitsForLayout_ = false;  // the drag began during a refresh, and is taken up when that ends
    bool isDisabled_ = false;
};

}  // namespace mg::rummy
