/*
 * Plays the deal over a hand that already has its cards. A routine sends out one face-down dummy
 * after another to a fan; there each takes the face of its card and flies on to that card's place,
 * where the dummy is destroyed and the real card shown. Clearing the hand cancels whatever is
 * still under way.
 */
#include "games/rummy/hand/deal_animation.h"

#include "games/rummy/screens/card_face.h"
#include "platform/motion/tween.h"

namespace mg::rummy {
namespace {

constexpr float cardInitialAnimationMovingTime = 0.8f;
constexpr float cardInitialAnimationScalingTime = 0.6f;
constexpr float kFirstCardAfter = 0.5f;
constexpr float kBetweenCards = 0.09f;
constexpr float kFanStep = 0.7f;  // world units
constexpr Ease kEase = Ease::InOutCubic;

}  // namespace

DealAnimation::DealAnimation(Node& node, Hand& hand, Flights& flights)
    : TableComponent(node), hand_(hand), flights_(flights) {
    stopRoutinesOnSnapshot();
    hand.onCleared.add(*this, [this] { cancel(); });
}

void DealAnimation::play() {
    for (Card* card : hand_.cards()) {
        card->hide();
        myCards.emplace_back(card);
    }
    start(CreateInitialGroups());
}

void DealAnimation::cancel() {
    // Stopped first, because the routine walks myCards, which is emptied below.
    stopRoutines();
    for (const Ref<Node>& dummy : initialAnimationDummyCards) {
        if (dummy) dummy->destroy();
    }
    initialAnimationDummyCards.clear();
    myCards.clear();
    landed_ = 0;
}

Routine DealAnimation::CreateInitialGroups() {
    co_await seconds(kFirstCardAfter);
    Vec2 fanPlace = cardInitialAnimationPositionFirstTrans.worldPosition();
    // A new deal stops this routine before it changes the list.
    for (const Ref<Card>& card : myCards) {
        fly(card, fanPlace);
        fanPlace.x += kFanStep;
        co_await seconds(kBetweenCards);
    }
}

// Holds the card by Ref, as it can vanish during the flight. The dummy then lands at the fan, and
// still counts.
void DealAnimation::fly(Ref<Card> card, Vec2 fanPlace) {
    Node& dummy = flights_.launchFaceDown(closeDeckRect, {0.5f, 0.5f});
    initialAnimationDummyCards.emplace_back(dummy);
    audio.Play(sound::CardAnimation);

    const auto land = [this, &dummy, card] {
        dummy.destroy();
        if (card) card->show();
        // Equality makes the signal fire once. With 13 cards it comes at the 6th landing, about
        // 0.5 + 5 * 0.09 + 2 * 0.8 = 2.55 s after play; the minimum of 1 lets a single card fire
        // it too.
        if (++landed_ == std::max<size_t>(myCards.size() / 2, 1)) onHalfDealt();
    };
    tweenScale(dummy, 0.7f, cardInitialAnimationScalingTime).ease(kEase);
    tweenWorldPosition(dummy, fanPlace, cardInitialAnimationMovingTime)
        .ease(kEase)
        .onComplete([this, &dummy, card, land] {
            if (!card) return land();
            audio.Play(sound::CardAnimation);
            showFace(dummy, card->data);
            tweenScale(dummy, 1, cardInitialAnimationScalingTime).ease(kEase);
            tweenWorldPosition(dummy, card->node().worldPosition(), cardInitialAnimationMovingTime)
                .ease(kEase)
                .onComplete(land);
        });
}

}  // namespace mg::rummy
