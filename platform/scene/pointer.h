#pragma once

#include "platform/base/geometry.h"

namespace mg {

// The one finger that the module follows.
struct Pointer {
    Vec2 screen;  // pixels from the top left
    Vec2 world;
    Vec2 pressScreen;  // where it went down
    Vec2 pressWorld;
    bool cancelled = false;  // lifted by the module, not by the player: a pause, or its target went away
};

}  // namespace mg
