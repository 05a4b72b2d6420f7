#pragma once

#include <span>

#include "platform/render/painter.h"

// Shapes whose edges fade out over one pixel, since the screen does no smoothing of its own.
namespace mg {

inline constexpr int kMaxPolygonCorners = 132;

// Every corner must be in sight of the first.
void addSmoothPolygon(Painter& painter, const AtlasPage* page, std::span<const Vertex> corners);

// A point on the middle of a line, in screen pixels.
struct StrokePoint {
    Vec2 position;
    float radius;
};

// Draws a line with round ends and joins as one strip, so that a translucent one is even throughout.
class Stroke {
public:
    Stroke(Painter& painter, Pixel color);

    void lineTo(StrokePoint point);  // the first point starts the line
    void finish();                   // and a new one may start

private:
    void addCap(StrokePoint point, Vec2 heading, bool start);
    void addJoin(Vec2 heading, float length);
    void addRib(Vec2 left, Vec2 leftNormal, Vec2 right, Vec2 rightNormal, float radius);

    Painter& painter_;
    std::vector<Vertex>& vertices_;
    Region white_;
    Pixel color_;
    int points_ = 0;
    StrokePoint last_{};
    Vec2 heading_{1, 0};  // of the last segment
    float length_ = 0;
};

// How many straight pieces make an arc of that radius in pixels look round; at most 128 a turn.
int arcSteps(float radius, float degrees);

Pixel faded(Pixel color, float opacity);

}  // namespace mg
