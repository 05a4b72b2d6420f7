/*
 * Evaluates the rocket's cubic curve by repeated linear interpolation and draws the flown part of
 * it as a line of short segments. The rocket writes flown, and draw reads it.
 */
#include "games/nimbar/route.h"

#include "platform/scene/scene.h"

namespace mg::nimbar {
namespace {

constexpr int kTrailSteps = 32;

Vec2 Lerp(Vec2 p, Vec2 q, float t) {
    return lerp(p, q, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

Vec2 QuadraticLerp(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec2 CubicLerp(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
}

Route::Route(Node& node) : Line(node) {
    // The node needs at least four children, in curve order.
    for (int i = 0; i < 4; ++i) controlPoints[i] = node.child(i).anchors().min;
    color = scene().color("trail");
    startWidth = 3;
    endWidth = 16;
}

Vec2 Route::at(float t) const {
    const auto& [a, b, c, d] = controlPoints;
    return CubicLerp(a, b, c, d, t);
}

float Route::headingAt(float t) const {
    const auto& [a, b, c, d] = controlPoints;
    // The line between the two quadratic points is the curve's tangent. It is scaled by the area
    // because points are fractions: on a 200 by 100 area (0.1, 0.1) becomes (20, 10), flatter than
    // 45 degrees.
    return angleOf((QuadraticLerp(b, c, d, t) - QuadraticLerp(a, b, c, t)) * node().size());
}

void Route::draw(Painter& painter) {
    const Rect area = node().rect();
    points.resize(kTrailSteps + 1);
    // Spreads the points over the flown part only: with flown at 0.5, point 16 of 32 lies at 0.25.
    for (int i = 0; i <= kTrailSteps; ++i) points[i] = area.min + at(flown * i / kTrailSteps) * area.size();
    Line::draw(painter);
}

}  // namespace mg::nimbar
