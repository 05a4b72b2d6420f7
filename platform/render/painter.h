#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace mg {

// Collects one frame's triangles. It keeps its memory from frame to frame.
class Painter {
public:
    void begin(Vec2 screenSize, Color background);

    // From the space of the node being drawn to screen pixels, and the opacity that it inherits.
    void setPlacement(const Transform& toScreen, float alpha);
    void setClip(Rect pixels);
};

}  // namespace mg
