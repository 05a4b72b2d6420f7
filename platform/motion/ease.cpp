/*
 * Maps how far a change has run, from 0 to 1, to how much of it to show. The ends are settled
 * before a curve is chosen, so the formulas matter only in between. Results may leave the range
 * from 0 to 1 for the back and elastic curves.
 */
#include "platform/motion/tween.h"

namespace mg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // makes the "back" curves go a tenth too far

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three bounces, each half as long as the one before; `t` counts in lengths of the fall.
float bounce(float t) {
    // With `t` at 2.2, one pass moves `start` to 2 and `half` to 0.25; `fromPeak` is -0.05, so the
    // height is 1 - 0.0625 + 0.0025 = 0.94.
    if (t < 1) return t * t;
    float start = 1;
    float half = 0.5f;
    for (; half > 0.125f && t >= start + 2 * half; half /= 2) start += 2 * half;
    const float fromPeak = t - start - half;
    return 1 - half * half + fromPeak * fromPeak;
}

}  // namespace

float eased(Ease ease, float t) {
    // Written this way round so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        case Ease::OutQuart: return 1 - rest * rest * rest * rest;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return back(t, kOvershoot);
        case Ease::OutBack: return 1 - back(rest, kOvershoot);
        // Each half is drawn at half height, so the overshoot is raised to about 2.6 to still
        // reach a tenth.
        case Ease::InOutBack:
            return t < 0.5f ? back(2 * t, 1.525f * kOvershoot) / 2 : 1 - back(2 * rest, 1.525f * kOvershoot) / 2;
        case Ease::OutBounce: return bounce(t * 2.75f);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    }
    return t;
}

}  // namespace mg
