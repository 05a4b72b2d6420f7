/*
 * Works out a node's drawn transform and opacity from the time alone. Opacity effects multiply
 * into `alpha`, and shifts go straight into the origin, so they are in the parent's units. Scales
 * are gathered into one factor that is applied last, together with the spin.
 */
#include "platform/motion/look.h"

#include "platform/motion/tween.h"

namespace mg {
namespace {

constexpr float kEntranceSeconds = 0.25f;
constexpr float kPopFrom = 0.8f;
constexpr float kSlideDistance = 70;
constexpr float kDimmedAlpha = 0.45f;
constexpr float kPressedScale = 0.94f;
constexpr float kDeepestSink = 24;  // so that a wide button moves no more than a small one
constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

float progress(double seconds, float duration) {
    return static_cast<float>(std::clamp(seconds / duration, 0.0, 1.0));
}

// From 0 up to 1 and back, once a period.
float wave(double seconds, float period) {
    return static_cast<float>(1 - std::cos(2 * std::numbers::pi * seconds / period)) / 2;
}

}  // namespace

void Look::setPressed(bool down, double now) {
    pressed = down;
    pressChangedAt = now;
}

void Look::apply(double now, Rect rect, Transform& toParent, float& alpha) const {
    const double age = now - shownAt;
    float scale = 1;
    if (pulse.period > 0) scale = std::lerp(1.0f, pulse.extreme, wave(age, pulse.period));
    if (bob.period > 0) toParent.origin.y += bob.extreme * wave(age, bob.period);
    if (blink.period > 0) alpha *= std::lerp(1.0f, blink.extreme, wave(age, blink.period));
    if (dimmed) alpha *= kDimmedAlpha;

    if (entrance != Entrance::None && age < kEntranceSeconds) {
        const float t = progress(age, kEntranceSeconds);
        const float remaining = 1 - eased(Ease::OutCubic, t);
        alpha *= 1 - remaining;
        // Pop overshoots: where the curve gives 1.1, the scale is 1.02.
        if (entrance == Entrance::Pop) scale *= std::lerp(kPopFrom, 1.0f, eased(Ease::OutBack, t));
        if (entrance == Entrance::Rise) toParent.origin.y -= kSlideDistance * remaining;
        if (entrance == Entrance::Drop) toParent.origin.y += kSlideDistance * remaining;
    }

    const double sincePress = now - pressChangedAt;
    // The initial press time of -1 is long enough ago for an untouched look to have a depth of 0
    // from the start.
    const float depth = pressed ? progress(sincePress, kSinkSeconds) : 1 - progress(sincePress, kRiseSeconds);
    if (depth > 0) {
        const float longestSide = std::max({rect.size().x, rect.size().y, kDeepestSink});
        // A side of 600 shrinks to 1 - 24 / 600 = 0.96; at 400 and below, 0.94 takes over.
        scale *= std::lerp(1.0f, std::max(kPressedScale, 1 - kDeepestSink / longestSide), depth);
    }

    if (scale == 1 && spin == 0) return;
    // The angle is wrapped while still a double, since a float would lose precision as the age
    // grows.
    const Vec2 x = direction(static_cast<float>(std::fmod(age * spin, 360))) * scale;
    Transform aboutCentre{x, {-x.y, x.x}, {}};
    // Moving the origin by this much leaves the rectangle's centre where it was; otherwise the
    // node would turn and scale about its own origin.
    aboutCentre.origin = rect.center() - aboutCentre.turn(rect.center());
    toParent = toParent * aboutCentre;
}

}  // namespace mg
