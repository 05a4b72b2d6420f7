/*
 * Walks the points by distance along the line and feeds them to a Stroke, finished once per dash,
 * or once for a solid line. The width runs evenly from start to end over the whole length. World
 * points and widths are converted when they are set, so the line follows its node afterwards.
 */
#include "platform/ui/line.h"

#include "platform/render/shapes.h"

namespace mg {
namespace {

constexpr float kMaxDashes = 1000;

}  // namespace

void Line::setWorldPoints(const std::vector<Vec2>& world) {
    const Transform fromWorld = node().toWorld().inverse();
    points.resize(world.size());
    std::ranges::transform(world, points.begin(), fromWorld);
}

void Line::setWorldWidth(float start, float end) {
    // In a node scaled by 2 the inverse axis has length 0.5, so a world width of 8 is stored as 4.
    const float scale = length(node().toWorld().inverse().x);
    startWidth = start * scale;
    endWidth = end * scale;
}

void Line::draw(Painter& painter) {
    const Pixel ink = painter.ink(color);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
    // Later steps divide by the total and loop up to it, so zero, NaN and infinity must end here.
    if (ink.a == 0 || !(total > 0) || !std::isfinite(total)) return;

    const Vec2 scale = painter.pixelsPerUnit();
    const auto radiusAt = [&](float along) { return std::lerp(startWidth, endWidth, along / total) / 2; };
    Stroke stroke(painter, ink);
    const auto lineTo = [&](Vec2 point, float along) {
        stroke.lineTo({painter.toScreen()(point), radiusAt(along) * (scale.x + scale.y) / 2});
    };

    size_t segment = 1;
    float segmentStart = 0;
    const auto segmentLength = [&] { return distance(points[segment - 1], points[segment]); };
    // Only moves forward: segment and segmentStart carry over between calls, so the distances
    // passed must not decrease.
    const auto walkTo = [&](float along, bool drawing) {
        while (segment + 1 < points.size() && segmentStart + segmentLength() < along) {
            segmentStart += segmentLength();
            if (drawing) lineTo(points[segment], segmentStart);
            ++segment;
        }
        lineTo(moveTowards(points[segment - 1], points[segment], along - segmentStart), along);
    };

    // Tiny dashes are lengthened to bound the work: a total of 100000 with dashes of 8 gives steps
    // of 100, hence 500 strokes.
    const float step = dash > 0 ? std::max(dash, total / kMaxDashes) : total;
    for (float from = 0; from < total; from += 2 * step) {
        // The round ends of a dash count towards its length.
        const float to = std::min(from + step, total);
        // A dash of 20 with radius 4 is stroked from 4 to 16. One shorter than its width shrinks
        // to a dot.
        const float inset = dash > 0 ? std::clamp(radiusAt(from), 0.0f, (to - from) / 2) : 0;
        walkTo(from + inset, false);
        walkTo(to - inset, true);
        stroke.finish();
    }
}

void Line::copyTo(Node& clone) const {
    Line& copy = clone.add<Line>();
    copy.points = points;
    copy.startWidth = startWidth;
    copy.endWidth = endWidth;
    copy.color = color;
    copy.dash = dash;
}

}  // namespace mg
