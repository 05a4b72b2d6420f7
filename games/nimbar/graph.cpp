/*
 * Lays out a row of dots on each axis and, while MoveAxis is true, slides them towards the origin
 * frame by frame. A dot that passes the origin goes to the far end, so a fixed set of dots serves
 * an endless movement.
 */
#include "games/nimbar/graph.h"

#include "platform/base/numbers.h"

namespace mg::nimbar {
namespace {

constexpr int xDotsCount = 10;
constexpr int yDotsCount = 7;
constexpr float dotsGap = 38;  // the axis's own units
constexpr float kRecycledGap = 36;
constexpr float kSpeed = 0.35f;  // world units a second

}  // namespace

Graph::Graph(Node& node)
    : Component(node),
      MoveAxis(parseBool(node.data("isMove"))),
      xAxis(node.child(0).find("dots/originX"), {1, 0}, "tempXdot", xDotsCount, 0.8f),
      yAxis(node.child(1).find("dots/originY"), {0, 1}, "tempYdot", yDotsCount, 1) {}

void Graph::update(float elapsed) {
    if (!MoveAxis) return;
    xAxis.scroll(kSpeed * elapsed);
    yAxis.scroll(kSpeed * elapsed);
}

Graph::Axis::Axis(Node& origin, Vec2 direction, std::string_view dotTemplate, int count, float dotScale)
    : origin_(origin), direction_(direction) {
    for (int i = 0; i < count; ++i) {
        Node& mark = origin.parent()->instantiate(dotTemplate);
        // With a gap of 38, the ten x dots stand at 0, 38 and so on up to 342 from the origin.
        mark.setPosition(origin.position() + direction * (dotsGap * i));
        mark.setScale(dotScale);
        dots_.push_back(&mark);
    }
}

void Graph::Axis::scroll(float worldDistance) {
    // Turns a world distance into the parent's units: where one world unit spans 100 of them, 0.35
    // becomes 35.
    const Vec2 step = direction_ * (worldDistance * length(origin_.parent()->toWorld().inverse().turn(direction_)));
    for (Node* mark : dots_) {
        mark->setPosition(mark->position() - step);
        // Negative once the dot is past the origin. The x dot that starts at 0 is so at its first
        // step, and lands at 342 + 36 = 378.
        if (dot(mark->position() - origin_.position(), direction_) >= 0) continue;
        // The front one is always the first to pass the origin. The others rest for this frame.
        mark->setPosition(dots_.back()->position() + direction_ * kRecycledGap);
        // The loop must end after this, for changing the deque invalidates its iterators.
        dots_.pop_front();
        dots_.push_back(mark);
        return;
    }
}

}  // namespace mg::nimbar
