#pragma once

#include "games/tictactoe/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mg::tictactoe {

inline bool isCross(std::string_view sign) {
    return sign == "X";
}
inline std::string_view signSprite(std::string_view sign) {
    return isCross(sign) ? "marks/xsign" : "marks/Osing";
}

// One cell of the board. A sign plays its fill animation as it appears.
class SignElement : public Widget {
public:
    using Widget::Widget;

    void setSign(const Cells& cell, Color ownerColor);
    void setHighlighted(bool highlighted) { highlight_.setActive(highlighted); }
    bool isAt(const Cells& cell) const { return Row == cell.row && Column == cell.col; }
    // A point of the cell in world units: {0, 0} is its bottom left corner, {1, 1} its top right.
    Vec2 anchor(Vec2 fraction) const;

    int Row = 0;
    int Column = 0;
    bool IsClicked = false;
    Touchable& ButtonCells = node().get<Touchable>();

private:
    Image& imageSign = bind("imageSign");
    Image& imageSignX = bind("imageSignX");
    Node& highlight_ = bind("highlight");
};

}  // namespace mg::tictactoe
