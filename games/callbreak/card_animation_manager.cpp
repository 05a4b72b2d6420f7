/*
 * Plays the deal with throwaway card backs. PlayAnimation clears the last deal, fills deck and
 * starts the deal routine, which sends the backs out one by one through AnimateCard. They are only
 * hidden at the end and stay in deck until clear destroys them.
 */
#include "games/callbreak/card_animation_manager.h"

#include <array>

#include "games/callbreak/global_params.h"
#include "platform/base/numbers.h"
#include "platform/motion/tween.h"
#include "platform/scene/engine.h"

namespace mg::callbreak {
namespace {

constexpr size_t kCardsEach = 13;
constexpr size_t kFirstSidePlace = 2;

// Seconds.
constexpr float kBeforeCard = 0.05f;
// With kBeforeCard, 26 cards take 26 × 0.1125 = 2.925 s, while 39 × 0.08 and 52 × 0.06 both give
// 3.12 s, so a deal lasts about three seconds at each table size.
constexpr std::array kAfterCard = {0.0625f, 0.03f, 0.01f};  // for two, three and four players
constexpr float kFlight = 0.1f;
constexpr float kLinger = 0.6f;

}  // namespace

CardAnimationManager::CardAnimationManager(Node& screen, kit::SoundManager& sound)
    : Component(screen), sound(sound), cardSpacing(parseFloat(centerPosition.data("spacing"))) {
    for (const char* seat : {"bottomSeat", "topSeat", "rightSeat", "leftSeat"}) {
        playerPositions.push_back(&screen.find(seat).find("dealPosition"));
    }
}

void CardAnimationManager::PlayAnimation(size_t count, std::vector<const Node*> vacantSeats) {
    clear();
    // These bounds also keep the indexes into kAfterCard and playerPositions in range.
    if (count < 2 || count > playerPositions.size()) return;
    vacantSeats_ = std::move(vacantSeats);
    EnableDisableallCardDistributionPoition(true);
    for (size_t i = 0; i < count * kCardsEach; ++i) deck.push_back(&centerPosition.instantiate("cardPrefab"));
    start(deal(count));
}

void CardAnimationManager::clear() {
    // A routine left running would go on with the next deck put into the same vector.
    stopRoutines();
    for (Node* back : std::exchange(deck, {})) back->destroy();
    centerPosition.hide();
}

void CardAnimationManager::EnableDisableallCardDistributionPoition(bool shown) {
    for (Node* place : playerPositions) place->setActive(shown);
}

Routine CardAnimationManager::deal(size_t players) {
    centerPosition.show();
    // Timed from the start, so that slow frames cannot make the deal outlast the wait for the real hands.
    double due = engine().clock().time;
    for (size_t i = 0; i < deck.size(); ++i) {
        due += kBeforeCard;
        while (engine().clock().time < due) co_await nextFrame();
        // With three players, card 7 goes to place 7 % 3 = 1 as that hand's card 7 / 3 = 2,
        // counted from 0.
        AnimateCard(*deck[i], i % players, i / players);
        due += kAfterCard[players - 2];
    }
    centerPosition.hide();
    co_await seconds(kLinger);
    for (Node* back : deck) back->hide();
}

void CardAnimationManager::AnimateCard(Node& back, size_t place, size_t turn) {
    Node& target = *playerPositions[place];
    // A hidden back still takes its turn, so the rhythm is the same with a seat vacant.
    back.setActive(std::ranges::find(vacantSeats_, target.parent()) == vacantSeats_.end());
    back.setParentKeepingPlace(target);
    if (place >= kFirstSidePlace) tweenRotation(back, 90, kFlight);
    tweenPosition(back, {cardSpacing * static_cast<float>(turn), 0}, kFlight).ease(Ease::Linear).onComplete([this] {
        if (!sound.isPlaying(Sounds::cardAnimation)) sound.PlaySound(Sounds::cardAnimation);
    });
}

}  // namespace mg::callbreak
