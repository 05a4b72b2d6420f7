#pragma once

#include <array>

#include "platform/ui/line.h"

namespace mg::nimbar {

Vec2 QuadraticLerp(Vec2 a, Vec2 b, Vec2 c, float t);
Vec2 CubicLerp(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);

// A segment of the rocket's path. Its control points are the anchors of its node's four children, so its points are
// fractions of the flight area and suit any screen. It draws as much of itself as has been flown.
class Route : public Line {
public:
    explicit Route(Node& node);

    Vec2 at(float t) const;
    float headingAt(float t) const;  // degrees

    void draw(Painter& painter) override;

    float flown = 0;  // the curve parameter that the trail reaches

private:
    std::array<Vec2, 4> controlPoints;
};

}  // namespace mg::nimbar
