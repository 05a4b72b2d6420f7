#pragma once

#include "platform/base/geometry.h"

namespace mg {

// What changes how a node is drawn without changing the node: idle motion, its entrance, and a button's feedback. It
// is worked out from the clock while painting, so it costs a frame nothing. Times are real, in seconds.
struct Look {
    enum class Entrance { None, Pop, Fade, Rise, Drop };

    struct Swing {
        float extreme = 0;
        float period = 0;  // 0 is none
    };

    void setPressed(bool down, double now);
    // `toParent` and `alpha` come in as the node's own; `rect` is in its space.
    void apply(double now, Rect rect, Transform& toParent, float& alpha) const;

    float spin = 0;  // degrees a second
    Swing pulse, bob, blink;
    Entrance entrance = Entrance::None;
    double shownAt = 0;
    bool dimmed = false;
    bool pressed = false;
    double pressChangedAt = -1;
};

}  // namespace mg
