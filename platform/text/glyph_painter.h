#pragma once

#include "platform/render/painter.h"
#include "platform/text/fonts.h"

namespace mg {

// Draws the glyphs of one text at the painter's placement, rasterising those that the atlas lacks.
//
// Upright text at rest is made at its size on the screen and set on whole pixels, which is sharpest. Any other is
// scaled from one of a few sizes, so that it moves smoothly and a tween does not fill the atlas.
class GlyphPainter {
public:
    GlyphPainter(Painter& painter, Fonts& fonts, bool moving);

    // In the node's units. `pen` is on the baseline; `outline` grows the shape.
    void draw(Face face, uint16_t id, Vec2 pen, float size, float outline, Pixel ink);

private:
    const Region& regionFor(const GlyphRequest& request);

    Painter& painter_;
    Fonts& fonts_;
    float pixelsPerUnit_;
    bool sharp_;
};

}  // namespace mg
