/*
 * Gives touch areas, buttons, toggles and sliders their behaviour through the hooks that Touchable
 * declares. A button shows its state in its node's look, while toggles and sliders show theirs
 * through children found by name in the constructor. A slider's drag goes through setValue(),
 * which clamps the value and moves the parts, and onChange follows if the value changed. Copying
 * adds the same type to the clone, then hands over its own state and the shared settings, but no
 * listeners.
 */
#include "platform/ui/controls.h"

#include "platform/scene/engine.h"
#include "platform/scene/node_state.h"
#include "platform/ui/image.h"

namespace mg {
namespace {

bool anyChildCovers(const Node& node, Vec2 pixel) {
    return std::ranges::any_of(node.children(), [pixel](const Node* child) {
        // A child that is hidden or not touchable also shuts out everything below it.
        return child->isShown() && child->isTouchable() &&
               (child->containsScreenPoint(pixel) || anyChildCovers(*child, pixel));
    });
}

Look& lookOf(Node& node) {
    std::optional<Look>& look = node.internals().look;
    return look ? *look : look.emplace();
}

// Sets where a part sits along its parent, keeping what the scene file says about its height.
void anchorAcross(Node& part, float from, float to) {
    part.setAnchors({{from, part.anchors().min.y}, {to, part.anchors().max.y}});
}

}  // namespace

void Touchable::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) handleInteractable();
}

bool Touchable::covers(Vec2 pixel) const {
    const Rect rect = node().rect();
    const Rect reach{rect.min - Vec2{margin.left, margin.bottom}, rect.max + Vec2{margin.right, margin.top}};
    return coversPixel(node(), reach, pixel) || (rect.size().x * rect.size().y == 0 && anyChildCovers(node(), pixel));
}

bool Touchable::takesDrags() const {
    return !onDragStart.empty() || !onDrag.empty() || !onDragEnd.empty();
}

void Touchable::copyTo(Node& clone) const {
    copySettingsTo(clone.add<Touchable>());
}

void Touchable::copySettingsTo(Touchable& copy) const {
    copy.margin = margin;
    // The setter, unlike a plain assignment, runs handleInteractable(), so a copied button is
    // dimmed like its model.
    copy.setInteractable(interactable_);
    copy.setEnabled(isEnabled());
}

void Button::copyTo(Node& clone) const {
    copySettingsTo(clone.add<Button>());
}

void Button::handlePress(const Pointer&) {
    lookOf(node()).setPressed(true, engine().clock().realTime);
}

void Button::handleRelease(const Pointer&) {
    lookOf(node()).setPressed(false, engine().clock().realTime);
}

void Button::handleInteractable() {
    lookOf(node()).dimmed = !isInteractable();
}

Toggle::Toggle(Node& node) : Button(node), onMark_(node.tryFind("on")), offMark_(node.tryFind("off")) {
    // Brings both marks in line with the state, whatever the scene had shown.
    setOn(false);
}

void Toggle::setOn(bool on) {
    on_ = on;
    if (onMark_) onMark_->setActive(on_);
    if (offMark_) offMark_->setActive(!on_);
}

void Toggle::handleClick() {
    setOn(!on_);
    onChange(on_);
}

void Toggle::copyTo(Node& clone) const {
    Toggle& copy = clone.add<Toggle>();
    copy.setOn(on_);
    copySettingsTo(copy);
}

Slider::Slider(Node& node) : Touchable(node), fill_(node.tryFind("fill")), handle_(node.tryFind("handle")) {
    if (handle_) {
        // With its pivot in the middle and no offset, the handle is centred on the anchor that
        // setValue() moves.
        handle_->setPivot({0.5f, handle_->pivot().y});
        handle_->setPosition({0, handle_->position().y});
    }
    setValue(0);
}

void Slider::setValue(float value) {
    // Rounding comes before clamping, so the ends hold even if they are not whole: in a range up
    // to 2.5, 2.6 rounds to 3 and ends at 2.5. NaN ends at the minimum.
    value_ = std::min(max_, std::max(min_, whole_ ? std::round(value) : value));
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (handle_) anchorAcross(*handle_, fraction, fraction);
    if (!fill_) return;
    if (Image* image = fill_->tryGet<Image>(); image && image->style.fill != Fill::None) {
        return image->setFillAmount(fraction);
    }
    // A fill that was given a plain width takes the slider's instead; one that stretches keeps its insets.
    if (!fill_->internals().stretchesX() && fill_->sizeDelta().x > 0) fill_->setSizeDelta({0, fill_->sizeDelta().y});
    anchorAcross(*fill_, 0, fraction);
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    setValue(value_);
}

bool Slider::covers(Vec2 pixel) const {
    return Touchable::covers(pixel) || (handle_ && handle_->isShown() && handle_->containsScreenPoint(pixel));
}

void Slider::handleDrag(const Pointer& pointer) {
    // Anchors are fractions of the parent, so the finger must be measured along the handle's
    // parent.
    const Node& track = handle_ ? *handle_->parent() : node();
    if (track.size().x <= 0) return;
    // On a track 200 wide that starts at -100, a finger at 50 gives 0.75. Places beyond the ends
    // are clamped by setValue().
    const float fraction = (track.toScreen().inverse()(pointer.screen).x - track.rect().min.x) / track.size().x;
    const float before = value_;
    setValue(std::lerp(min_, max_, fraction));
    if (value_ != before) onChange(value_);
}

void Slider::copyTo(Node& clone) const {
    Slider& copy = clone.add<Slider>();
    copy.whole_ = whole_;
    // The range must come before the value, which would otherwise be clamped to the new slider's 0
    // to 1.
    copy.setRange(min_, max_);
    copy.setValue(value_);
    copySettingsTo(copy);
}

}  // namespace mg
