#pragma once

#include "games/rummy/hand/flights.h"
#include "games/rummy/hand/hand.h"

namespace mg::rummy {

// The deal: cards fan out of the closed pile, turn over and drop into the hand.
class DealAnimation : public TableComponent {
public:
    DealAnimation(Node& node, Hand& hand, Flights& flights);

    void play();  // hides the hand's cards, and shows each as it arrives

    Signal<> onHalfDealt;

private:
    Routine CreateInitialGroups();
    void fly(Ref<Card> card, Vec2 fanPlace);
    void cancel();

    Hand& hand_;
    Flights& flights_;
    Node& closeDeckRect = bind("ClosedDeck");
    Node& cardInitialAnimationPositionFirstTrans = bind("cardInitialAnimationPositionFirstTrans");
    std::vector<Ref<Card>> myCards;
    std::vector<Ref<Node>> initialAnimationDummyCards;
    size_t landed_ = 0;
};

}  // namespace mg::rummy
