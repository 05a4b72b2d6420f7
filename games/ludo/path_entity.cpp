/*
 * Lays out the tokens that share a board cell and keeps their badges in step. Arrivals and
 * departures go through admit() and release(), which change pieces_ and then run setInPathEnity(),
 * so the layout is worked out afresh from the whole list and not patched. With more than four
 * tokens the list is first thinned to one per player.
 */
#include "games/ludo/path_entity.h"

#include "games/ludo/global_params.h"
#include "platform/base/numbers.h"

namespace mg::ludo {

namespace {

constexpr size_t kMostShown = 4;
constexpr int kColumns = 2;
constexpr Vec2 kSharedSize{35, 35};
constexpr float kSharedPitch = 30;  // they overlap by 5

}  // namespace

void Piece::showCount(int count) {
    tokenCount.setText(std::to_string(count));
    Popup.show();
}

void Piece::hideCount() {
    Popup.hide();
    tokenCount.setText("0");
}

PathEntity::PathEntity(Node& node) : Component(node), PathID(parseInt(node.data("PathID"))) {}

void PathEntity::admit(Piece& piece) {
    pieces_.push_back(&piece);
    piece.node.setParent(node());
    setInPathEnity();
}

void PathEntity::release(Piece& piece) {
    std::erase(pieces_, &piece);
    // The cell may have hidden it as a player's second token, so it leaves shown and without a
    // badge.
    piece.node.show();
    piece.hideCount();
    setInPathEnity();
}

void PathEntity::flash(Color color) {
    highlight_.setColor(color);
    animation_.play("arrive");
}

void PathEntity::setInPathEnity() {
    const bool isCrowded = pieces_.size() > kMostShown;
    const std::vector<Piece*> shown = isCrowded ? onePerPlayer() : pieces_;
    // Tokens left out of shown are hidden but stay in pieces_, so the badges still count them.
    for (Piece* piece : pieces_) {
        piece->hideCount();
        piece->node.setActive(std::ranges::count(shown, piece) > 0);
    }

    const int count = static_cast<int>(shown.size());
    const int columns = std::min(count, kColumns);
    const int rows = (count + kColumns - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        Piece& piece = *shown[i];
        const int column = i % kColumns;
        const int row = i / kColumns;
        piece.node.setSize(pieces_.size() == 1 ? tokenSize : kSharedSize);
        // Centres the grid on the origin: three tokens make two columns and two rows, at (-15,
        // 15), (15, 15) and (-15, -15).
        piece.node.setPosition(
            Vec2{static_cast<float>(column) - (columns - 1) / 2.0f, (rows - 1) / 2.0f - static_cast<float>(row)} *
            kSharedPitch);
        if (isCrowded) piece.showCount(static_cast<int>(std::ranges::count(pieces_, piece.playerID, &Piece::playerID)));
    }
}

std::vector<Piece*> PathEntity::onePerPlayer() const {
    std::vector<Piece*> firsts;
    for (Piece* piece : pieces_) {
        if (std::ranges::count(firsts, piece->playerID, &Piece::playerID) == 0) firsts.push_back(piece);
    }
    return firsts;
}

}  // namespace mg::ludo
