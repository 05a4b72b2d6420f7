/*
 * Draws one glyph at a time as a textured rectangle. draw settles on a size to rasterise, gets the
 * picture through regionFor from the painter's atlas, and places it either in the node's units or
 * straight on screen pixels. The constructor takes the scale and the choice of sharp placement
 * from the painter's transform once, so a changed transform needs a new GlyphPainter.
 */
#include "platform/text/glyph_painter.h"

namespace mg {
namespace {

// All in pixels.
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 256;
constexpr float kLargestHinted = 28;
constexpr float kLargestShifted = 48;

constexpr float kShifts = 4;  // places within a pixel
constexpr float kFineSteps = 32;
constexpr float kCoarseSteps = 3;

// Splits each doubling of the size into `steps`, and returns the length of the one that this size lies in.
float stepAt(float size, float steps) {
    // Sizes below 16 share the octave of 8. Size 40 lies in the octave of 32, so 32 steps are 1
    // pixel each.
    float octave = 8;
    while (octave * 2 <= size) octave *= 2;
    return octave / steps;
}

float nearest(float value, float step) {
    return std::floor(value / step + 0.5f) * step;
}

}  // namespace

GlyphPainter::GlyphPainter(Painter& painter, Fonts& fonts, bool moving) : painter_(painter), fonts_(fonts) {
    const Vec2 scale = painter.pixelsPerUnit();
    const Transform& toScreen = painter.toScreen();
    pixelsPerUnit_ = std::max(scale.x, scale.y);
    // Sharp placement copies pixels unscaled, so the text must be neither mirrored nor flipped,
    // and its two scales must agree within half a percent.
    sharp_ = !moving && painter.isUpright() && toScreen.x.x > 0 && toScreen.y.y < 0 &&
             std::abs(scale.x - scale.y) < pixelsPerUnit_ * 0.005f;
}

void GlyphPainter::draw(Face face, uint16_t id, Vec2 pen, float size, float outline, Pixel ink) {
    const float pixels = size * pixelsPerUnit_;
    // Written as a negation so that a size that is not a number is dropped too.
    if (!(pixels >= kSmallestSize)) return;
    if (!painter_.isVisible({pen - Vec2{size, size}, pen + Vec2{size, size} * 2})) return;

    const bool sharp = sharp_ && pixels <= kLargestSize;
    const float wanted = std::min(pixels, kLargestSize);
    const float step = stepAt(wanted, sharp ? kFineSteps : kCoarseSteps);
    // Sharp text takes the nearest step: 20.3 becomes 20.5. Other text rounds up, so the picture
    // is shrunk and not enlarged: 100 becomes about 106.7.
    GlyphRequest request{face, id, sharp ? nearest(wanted, step) : std::ceil(wanted / step) * step};
    // Rounded to quarter pixels, which is what the key can tell apart, and at least one quarter so
    // that a thin outline does not vanish.
    if (outline > 0) request.outline = std::max(nearest(std::min(outline / size, 0.5f) * request.size, 0.25f), 0.25f);

    if (!sharp) {
        const Region& region = regionFor(request);
        // The region's corner has y down and the node has y up, hence the -1.
        const Vec2 scale = Vec2{1, -1} * (size / request.size);
        const Vec2 topLeft = pen + region.corner * scale;
        const Vec2 bottomRight = topLeft + region.size * scale;
        return painter_.addQuad(region, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, ink);
    }

    const Vec2 exact = painter_.toScreen()(pen);
    // An x of 10.3 becomes 10.25: the glyph is rasterised with a shift of 0.25 and set at pixel
    // 10.
    const float x = nearest(exact.x, request.size <= kLargestShifted && face != Face::Emoji ? 1 / kShifts : 1);
    request.shift = x - std::floor(x);
    request.hinted = request.size <= kLargestHinted;
    const Region& region = regionFor(request);
    const Vec2 min = Vec2{std::floor(x), nearest(exact.y, 1)} + region.corner;
    const Vec2 max = min + region.size;
    const Vertex corners[] = {{min, region.uv.min, ink},
                              {{max.x, min.y}, {region.uv.max.x, region.uv.min.y}, ink},
                              {{min.x, max.y}, {region.uv.min.x, region.uv.max.y}, ink},
                              {max, region.uv.max, ink}};
    painter_.addGrid(region.page, corners, 2);
}

const Region& GlyphPainter::regionFor(const GlyphRequest& request) {
    // Each field must fit its bits, or two glyphs would share a key. Shift takes 0 to 3, face 0 to
    // 6, and size at most 4096; outline is on top, with room to spare.
    uint64_t key = static_cast<uint64_t>(request.outline * 4);
    key = key << 16 | static_cast<uint64_t>(request.size * 16);
    key = key << 2 | static_cast<uint64_t>(request.shift * kShifts);
    key = key << 1 | request.hinted;
    key = key << 3 | static_cast<uint64_t>(request.face);
    key = key << 16 | request.id;
    if (const Region* known = painter_.atlas().findGlyph(key)) return *known;

    Vec2 corner;
    const Bitmap bitmap = fonts_.rasterise(request, corner);
    return painter_.atlas().addGlyph(key, bitmap, corner);
}

}  // namespace mg
