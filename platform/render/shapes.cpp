/*
 * Builds shapes as vertex grids whose outer columns are transparent, so that edges blend away over
 * a pixel, and passes them to Painter::addGrid(). addSmoothPolygon() does this in one call, while
 * a Stroke collects ribs of four vertices from lineTo() and hands them over in finish(). Both
 * gather in the painter's one scratch vector, so nothing else may call scratch() between a
 * Stroke's construction and its finish().
 */
#include "platform/render/shapes.h"

namespace mg {
namespace {

Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// From a corner to where its two edges meet once each is moved a pixel along its normal, but no further than `limit`.
Vec2 miter(Vec2 normalBefore, Vec2 normalAfter, float limit) {
    const Vec2 middle = normalized(normalBefore + normalAfter);
    // Dividing by the cosine of half the turn lengthens the middle to the meeting point: normals
    // (1, 0) and (0, 1) give (1, 1). The lower bound on the divisor caps the length at `limit`.
    return middle / std::max(dot(middle, normalBefore), 1 / limit);
}

}  // namespace

int arcSteps(float radius, float degrees) {
    // A radius of 16 gives 6 + 7 * 4 = 34 pieces a turn, so 9 for 90 degrees. The result is at
    // least 1, which lets callers divide by it.
    const float perTurn = radius > 1 ? std::min(6 + 7 * std::sqrt(radius), 128.0f) : 12;
    return degrees > 0 ? static_cast<int>(std::ceil(perTurn * std::min(degrees / 360, 1.0f))) : 1;
}

Pixel faded(Pixel color, float opacity) {
    if (!(opacity < 1)) return color;
    // All four channels shrink together because the colour is premultiplied.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(channel * std::max(opacity, 0.0f)); };
    return {scale(color.r), scale(color.g), scale(color.b), scale(color.a)};
}

// The corners must not lie in Painter::scratch(), which is emptied before the grid is built from
// them.
void addSmoothPolygon(Painter& painter, const AtlasPage* page, std::span<const Vertex> corners) {
    const size_t count = corners.size();
    if (count < 3) return;
    const auto at = [&](size_t i) { return corners[i % count].position; };
    float area = 0;
    // Twice the signed area; only its sign is used, so that `outward` points away from the shape
    // for either winding.
    for (size_t i = 1; i + 1 < count; ++i) area += cross(at(i) - at(0), at(i + 1) - at(0));
    const auto outward = [&](size_t i) { return perpendicular(normalized(at(i + 1) - at(i))) * (area > 0 ? -1 : 1); };

    // A row for each corner: the first corner, this one just inside the edge, and just outside it.
    auto& grid = painter.scratch();
    Vertex hub;
    // Runs one past the last corner, repeating the first to close the ring.
    for (size_t i = 0; i <= count; ++i) {
        const Vertex& corner = corners[i % count];
        // Adding count - 1 reaches the previous edge without going below zero. With the limit of 2
        // halved, the fringe moves at most one pixel even at a sharp corner.
        const Vec2 half = miter(outward(i + count - 1), outward(i), 2) / 2;
        const Vertex inner{corner.position - half, corner.uv, corner.color};
        if (i == 0) hub = inner;
        grid.insert(grid.end(), {hub, inner, {corner.position + half, corner.uv, {}}});
    }
    painter.addGrid(page, grid, 3);
}

Stroke::Stroke(Painter& painter, Pixel color)
    : painter_(painter), vertices_(painter.scratch()), white_(painter.atlas().white()), color_(color) {}

void Stroke::lineTo(StrokePoint point) {
    if (points_ > 0) {
        const float length = distance(last_.position, point.position);
        // Skips tiny steps and NaN. `last_` stays put, so slow movement adds up until it is long
        // enough to have a clear heading.
        if (!(length > 0.05f)) return;
        const Vec2 heading = (point.position - last_.position) / length;
        // The start cap waits for the second point, which is the first to give a heading.
        if (points_ == 1) {
            addCap(last_, heading, true);
        } else {
            addJoin(heading, length);
        }
        heading_ = heading;
        length_ = length;
    }
    last_ = point;
    ++points_;
}

void Stroke::finish() {
    // A single point gets both caps and becomes a dot.
    if (points_ == 1) addCap(last_, heading_, true);
    if (points_ > 0) addCap(last_, heading_, false);
    painter_.addGrid(white_.page, vertices_, 4);
    vertices_.clear();
    points_ = 0;
}

void Stroke::addCap(StrokePoint point, Vec2 heading, bool start) {
    const int steps = arcSteps(point.radius, 90);
    const float reach = std::max(point.radius, 0.5f);
    for (int step = 0; step <= steps; ++step) {
        // A start cap opens from a point behind to the full width, and an end cap closes from the
        // full width to a point ahead.
        const Vec2 turn = direction(90.0f * step / steps + (start ? -90 : 0));
        const Vec2 left = heading * turn.y + perpendicular(heading) * turn.x;
        const Vec2 right = heading * turn.y - perpendicular(heading) * turn.x;
        addRib(point.position + left * reach, left, point.position + right * reach, right, point.radius);
    }
}

// The inner side stays where the two edges meet while the outer side sweeps round the point.
void Stroke::addJoin(Vec2 heading, float length) {
    const float turn = toDegrees(std::atan2(cross(heading_, heading), dot(heading_, heading)));
    const float side = turn > 0 ? 1 : -1;
    const Vec2 before = perpendicular(heading_) * side;
    const float reach = std::max(last_.radius, 0.5f);
    const Vec2 inward = miter(before, perpendicular(heading) * side, 1e3f);
    // Tests how far along the segments the inner corner lies. For a right angle with a reach of 5
    // that is 5 pixels, so both segments must be at least that long.
    if (!(std::abs(dot(inward, heading)) * reach <= std::min(length, length_)) || inward == Vec2{}) {
        // Too sharp for the edges to meet within the segments: end the line and start it again.
        addCap(last_, heading_, false);
        painter_.addGrid(white_.page, vertices_, 4);
        vertices_.clear();
        return addCap(last_, heading, true);
    }

    const Vec2 inner = last_.position + inward * reach;
    const int steps = arcSteps(reach, std::abs(turn));
    for (int step = 0; step <= steps; ++step) {
        // Sweeps from the old segment's outer normal to the new one's.
        const Vec2 outward = direction(angleOf(-before) + turn * step / steps);
        const Vec2 outer = last_.position + outward * reach;
        // The left side must stay in the first columns, or the strip would cross itself.
        if (side > 0) {
            addRib(inner, inward, outer, outward, last_.radius);
        } else {
            addRib(outer, outward, inner, inward, last_.radius);
        }
    }
}

void Stroke::addRib(Vec2 left, Vec2 leftNormal, Vec2 right, Vec2 rightNormal, float radius) {
    const Vec2 uv = white_.uv.center();
    const Pixel color = faded(color_, radius * 2);  // a line thinner than a pixel is a pixel wide, and fainter
    // The colour runs from transparent to full and back, with each fade centred on the outline. At
    // the smallest reach of half a pixel, the two inner vertices coincide.
    vertices_.insert(vertices_.end(), {{left + leftNormal / 2, uv, {}},
                                       {left - leftNormal / 2, uv, color},
                                       {right - rightNormal / 2, uv, color},
                                       {right + rightNormal / 2, uv, {}}});
}

}  // namespace mg
