#pragma once

#include "platform/scene/component.h"

namespace mg {

// Places the node's active children. Disabling it leaves them where they are.
class Layout : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    struct Style {
        Kind kind = Kind::Row;
        Vec2 spacing;  // may be negative
        Insets padding;
        Vec2 align{0.5f, 0.5f};  // where the children sit in the spare room, like a pivot
        bool reverse = false;
        bool stretch = false;  // a row's children take its height, a column's its width
        int columns = 1;       // of a grid, which fills row by row from the top left
        Vec2 cellSize{100, 100};
    };

    explicit Layout(Node& node);
    ~Layout() override;

    const Style& style() const { return style_; }
    void setStyle(const Style& style);

    void copyTo(Node& clone) const override;

private:
    Style style_;
};

}  // namespace mg
