#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace mg {
namespace {

constexpr float kFriction = 2.5f;      // of the speed, a second
constexpr float kEndFriction = 30;     // the same, beyond an end
constexpr float kSpring = 12;          // of the distance beyond an end, a second
constexpr float kResistance = 0.4f;    // how much of the finger's way the content follows beyond an end
constexpr float kSpeedMemory = 0.05f;  // seconds over which the finger's speed is averaged
constexpr float kRestingSpeed = 10;    // units a second
constexpr float kWheelStep = 120;      // units a notch
constexpr float kLongestStep = 0.1f;   // seconds

}  // namespace

ScrollView::ScrollView(Node& node, Direction direction)
    : Touchable(node), content_(node.find("content")), direction_(direction) {
    node.setClipsChildren(true);
}

Node& ScrollView::content() const {
    return *content_;
}

float ScrollView::along(Vec2 vector) const {
    return direction_ == Direction::Vertical ? vector.y : vector.x;
}

float ScrollView::overflow() const {
    return std::max(0.0f, along(content().size() - node().size()));
}

float ScrollView::restingPlace() const {
    return std::min(overflow(), std::max(0.0f, offset_));
}

// Grows in the direction that scrolls towards the end.
float ScrollView::fingerAt(Vec2 pixel) const {
    return along(node().toScreen().inverse()(pixel) * Vec2{-1, 1});
}

float ScrollView::scrolled() const {
    return overflow() > 0 ? restingPlace() / overflow() : 0;
}

void ScrollView::scrollTo(float fraction) {
    scene().layOut();
    const float target = std::min(1.0f, std::max(0.0f, fraction)) * overflow();
    grip_ += target - offset_;
    previousOffset_ = offset_ = target;
    velocity_ = 0;
    place();
}

// Content that does not fill the view sits at its start; or at the bottom, as a chat does, when its pivot is there.
void ScrollView::place() {
    Node& inner = content();
    const Rect view = node().rect();
    const Vec2 spare = view.size() - inner.size();
    Vec2 at = inner.localPosition();
    if (direction_ == Direction::Vertical) {
        const float gap = inner.pivot().y == 0 ? std::max(0.0f, spare.y) : 0;
        at.y = view.max.y - gap + offset_ - inner.rect().max.y;
    } else {
        at.x = view.min.x + std::max(0.0f, spare.x) * inner.pivot().x - offset_ - inner.rect().min.x;
    }
    inner.setLocalPosition(at);
    placedAt_ = inner.position();
}

void ScrollView::coast(float seconds) {
    offset_ += velocity_ * seconds;
    const float beyond = offset_ - restingPlace();
    // Content that has shrunk under a resting view is put right at once.
    springing_ = std::abs(beyond) > 0.5f && (springing_ || velocity_ != 0);
    offset_ = restingPlace() + (springing_ ? beyond * std::exp(-kSpring * seconds) : 0);
    velocity_ *= std::exp(-(beyond != 0 ? kEndFriction : kFriction) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
}

void ScrollView::onStart() {
    lateUpdate(0);
}

void ScrollView::lateUpdate(float) {
    if (!content_) return;
    scene().layOut();
    const double now = engine().clock().realTime;
    const float seconds = std::min(kLongestStep, static_cast<float>(now - std::exchange(previousTime_, now)));
    if (placedAt_) offset_ += along((content().position() - *placedAt_) * Vec2{-1, 1});
    if (!dragging_) {
        coast(seconds);
    } else if (seconds > 0) {
        velocity_ = std::lerp(velocity_, (offset_ - previousOffset_) / seconds, std::min(1.0f, seconds / kSpeedMemory));
    }
    previousOffset_ = offset_;
    place();
}

void ScrollView::onDisable() {
    velocity_ = 0;
    springing_ = false;
}

void ScrollView::handlePress(const Pointer&) {
    velocity_ = 0;
}

void ScrollView::handleDragStart(const Pointer& pointer) {
    dragging_ = true;
    velocity_ = 0;
    grip_ = restingPlace() + (offset_ - restingPlace()) / kResistance - fingerAt(pointer.pressScreen);
}

void ScrollView::handleDrag(const Pointer& pointer) {
    offset_ = grip_ + fingerAt(pointer.screen);
    offset_ = std::lerp(restingPlace(), offset_, kResistance);
    place();
}

void ScrollView::handleDragEnd(const Pointer& pointer) {
    dragging_ = false;
    springing_ = true;
    if (pointer.cancelled) velocity_ = 0;
}

bool ScrollView::handleWheel(float notches) {
    if (overflow() <= 0) return false;
    scrollTo((offset_ - notches * kWheelStep) / overflow());
    return true;
}

void ScrollView::copyTo(Node& clone) const {
    copySettingsTo(clone.add<ScrollView>(direction_));
}

}  // namespace mg
