/*
 * Handles one card's touches and movement. A drag starts only while mayDrag holds, follows the
 * pointer, and ends either in onDrop or in a jump back to restX_, the place in the hand that
 * restAt last set. inFinger_ is true for the length of the drag and keeps restAt from moving the
 * card meanwhile.
 */
#include "games/callbreak/card.h"

#include "platform/motion/tween.h"

namespace mg::callbreak {
namespace {

constexpr float kRaise = 30;
constexpr int kAboveTheTable = 2;

}  // namespace

Card::Card(Node& node, const GlobalParams& params, const Node& PlayZone)
    : Widget(node), params(params), PlayZone(PlayZone) {
    auto& touch = node.get<Touchable>();
    touch.onDragStart.add(*this, [this](const Pointer&) { OnBeginDrag(); });
    touch.onDrag.add(*this, [this](const Pointer& pointer) { OnDrag(pointer); });
    touch.onDragEnd.add(*this, [this](const Pointer& pointer) { OnEndDrag(pointer); });
}

void Card::putUnder(Node& place) {
    // Must precede the placing below: unmarking a card in the finger jumps it back into the hand.
    unmark();
    killTweens(node());
    isDragged = false;
    highlight.hide();
    node().setParent(place);
    node().setPosition({});
    node().setScale(1);
    node().setRotation(0);
}

void Card::restAt(float x, float seconds) {
    restX_ = x;
    if (inFinger_) return;
    killTweens(node());
    if (seconds == 0) return jumpBack();
    tweenPosition(node(), {x, canMove ? kRaise : 0}, seconds).ease(Ease::OutCubic);
    tweenScale(node(), 1, seconds);
}

void Card::flyTo(const Node& place, float seconds, float scale) {
    killTweens(node());
    tweenWorldPosition(node(), place.worldPosition(), seconds);
    tweenScale(node(), scale, seconds);
}

void Card::mark(bool movable, bool dimmed) {
    canMove = movable;
    NotMovable.setActive(dimmed);
    // Ends the drag in progress; further drag events find inFinger_ false and do nothing.
    if (inFinger_ && !movable) jumpBack();
}

// Dragging

void Card::OnBeginDrag() {
    if (!mayDrag()) return;
    killTweens(node());
    inFinger_ = true;
    initialPosition = node().worldPosition();
    node().setSortingOrder(kAboveTheTable);
}

void Card::OnDrag(const Pointer& pointer) {
    // Keeps the grip: a pointer pressed at (100, 50) and now at (130, 90) shifts the card by (30,
    // 40).
    if (inFinger_) node().setWorldPosition(initialPosition + pointer.world - pointer.pressWorld);
}

void Card::OnEndDrag(const Pointer& pointer) {
    if (!inFinger_) return;
    if (pointer.cancelled || !mayDrag() || !PlayZone.containsScreenPoint(pointer.screen)) return jumpBack();
    // Let go before telling anyone: the table's handler unmarks the card, which would jump it back
    // if it were still in the finger.
    letGo();
    onDrop();
}

void Card::update(float) {
    // The time or the ping can run out while the finger rests, with no touch event to notice it.
    if (inFinger_ && !mayDrag()) jumpBack();
}

void Card::letGo() {
    inFinger_ = false;
    node().setSortingOrder(0);
}

void Card::jumpBack() {
    letGo();
    node().setPosition({restX_, canMove ? kRaise : 0});
    node().setScale(1);
}

}  // namespace mg::callbreak
