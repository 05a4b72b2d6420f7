#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace mg {

// A smooth-edged line through points of the node's own space, with round ends and joins.
class Line : public Widget {
public:
    using Widget::Widget;

    void setWorldPoints(const std::vector<Vec2>& world);
    void setWorldWidth(float start, float end);

    void draw(Painter& painter) override;
    void copyTo(Node& clone) const override;

    std::vector<Vec2> points;
    float startWidth = 8;
    float endWidth = 8;
    Color color;
    float dash = 0;  // the length of each dash and gap; 0 is solid
};

}  // namespace mg
