/*
 * Shows a cell's mark in the owner's colour and turns fractions of the cell into world points.
 */
#include "games/tictactoe/sign_element.h"

namespace mg::tictactoe {

void SignElement::setSign(const Cells& cell, Color ownerColor) {
    IsClicked = cell.isCellClicked;
    // A clicked cell takes no more taps.
    ButtonCells.setInteractable(!IsClicked);
    imageSignX.setActive(IsClicked && isCross(cell.sign));
    imageSign.setActive(IsClicked && !isCross(cell.sign));
    imageSignX.setColor(ownerColor);
    imageSign.setColor(ownerColor);
}

Vec2 SignElement::anchor(Vec2 fraction) const {
    const Rect bounds = node().worldBounds();
    // For a cell from {10, 20} to {50, 60}, the fraction {0.5, 0.5} gives {30, 40}.
    return bounds.min + bounds.size() * fraction;
}

}  // namespace mg::tictactoe
