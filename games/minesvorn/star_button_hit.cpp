/*
 * Switches a grid box between its faces and decides whether it can be tapped. Face changes go
 * through show(), which also clears the highlight, and the tap state goes through
 * setAcceptsTaps(), where a lock overrides the caller until reset().
 */
#include "games/minesvorn/star_button_hit.h"

#include "platform/motion/tween.h"
#include "platform/scene/scene.h"

namespace mg::minesvorn {
namespace {

// Indexed by the value of Face, so the order must match that enum.
constexpr const char* kFaceSprites[] = {"boxes/star", "boxes/diamond", "boxes/bomb"};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr float kPressedScale = 0.93f;
constexpr float kPressSeconds = 0.08f;

}  // namespace

StarButtonHit::StarButtonHit(Node& node) : Component(node) {
    _button.onPress.add([&node](const Pointer&) { tweenScale(node, kPressedScale, kPressSeconds); });
    _button.onRelease.add([&node](const Pointer&) { tweenScale(node, 1, kPressSeconds); });
}

void StarButtonHit::show(Face face) {
    // The flip plays only when the face really changes; repeating a face just clears the
    // highlight.
    if (std::exchange(face_, face) != face) anim.trigger("flip");
    image_.setSprite(kFaceSprites[static_cast<int>(face)]);
    winImage.hide();
    multipliervalue.setText("");
}

void StarButtonHit::showLatestSix(std::string_view multiplier) {
    show(Face::Diamond);
    winImage.show();
    multipliervalue.setText(std::string(multiplier) + "x");
}

void StarButtonHit::reset() {
    show(Face::Star);
    // Has to be cleared before setAcceptsTaps(true), which would otherwise still refuse taps.
    locked_ = false;
    image_.setColor(kWhite);
    setAcceptsTaps(true);
}

void StarButtonHit::lock() {
    if (!locked_) lock(Shade::Grey);
}

void StarButtonHit::lock(Shade shade) {
    locked_ = true;
    image_.setColor(shade == Shade::Bright ? kWhite : shade == Shade::Grey ? kGrey : scene().color("disabledColor"));
    setAcceptsTaps(false);
}

void StarButtonHit::setAcceptsTaps(bool accepts) {
    _button.setInteractable(accepts && !locked_);
}

}  // namespace mg::minesvorn
