#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace mg::nimbar {

// The dots of the two axes, which drift towards the origin and come back at the far end.
class Graph : public Component {
public:
    explicit Graph(Node& node);

    void update(float elapsed) override;

    bool MoveAxis;

private:
    class Axis {
    public:
        Axis(Node& origin, Vec2 direction, std::string_view dotTemplate, int count, float dotScale);
        void scroll(float worldDistance);

    private:
        Node& origin_;
        Vec2 direction_;
        std::deque<Node*> dots_;  // oldest first
    };

    Axis xAxis, yAxis;
};

}  // namespace mg::nimbar
