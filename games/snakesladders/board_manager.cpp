/*
 * Holds the cells of the path in board order and fits the tokens to them. A token's cell is its
 * parent node, so sizes follow from child counts, and both sizing passes need the tokens to be in
 * place first.
 */
#include "games/snakesladders/board_manager.h"

#include "platform/base/numbers.h"

namespace mg::snakesladders {
namespace {

constexpr Vec2 tokenMidSize{42, 60};
constexpr Vec2 tokenMinSize{32, 40};
constexpr Vec2 tokenNanoSize{22, 30};

Layout::Style gridFor(int tokens) {
    const auto grid = [](Vec2 cellSize, int columns, float rowSpacing) {
        return Layout::Style{
            .kind = Layout::Kind::Grid, .spacing = {18.14f, rowSpacing}, .columns = columns, .cellSize = cellSize};
    };
    // One token gets the largest size, 2 to 4 the middle one, 5 to 9 the small one, and 10 or more
    // the smallest, as does an empty cell.
    if (tokens == 0 || tokens >= 10) return grid(tokenNanoSize, 4, -5);
    if (tokens >= 5) return grid(tokenMinSize, 3, -5);
    return grid(tokens == 1 ? tokenMaxSize : tokenMidSize, 2, 3.5f);
}

}  // namespace

void PathElementModel::arrangeTokens() {
    const Layout::Style wanted = gridFor(node().childCount());
    // Each cell size belongs to one style, so comparing it alone tells whether the grid must
    // change.
    if (wanted.cellSize != grid_.style().cellSize) grid_.setStyle(wanted);
}

BoardManager::BoardManager(Node& board) : Widget(board) {
    for (Node* cell : board.find("_boardPath").children()) _boardPath.push_back(&cell->add<PathElementModel>());
    // Runs after the cells are collected, because indexOf checks the head's number against them.
    for (Node* snake : board.findAll("Snakes"))
        _boardPath[indexOf(parseInt(snake->data("head")))]->Snakes = snake->children();
}

int BoardManager::indexOf(int cellNumber) const {
    if (cellNumber < 1 || cellNumber > std::ssize(_boardPath)) throw std::out_of_range("the board has no such cell");
    return cellNumber - 1;
}

void BoardManager::arrangeTokens() {
    for (PathElementModel* cell : _boardPath) cell->arrangeTokens();
}

void BoardManager::ResetTokenSize() {
    for (const PathElementModel* cell : _boardPath) {
        const int tokens = cell->node().childCount();
        if (tokens > 0) cell->node().child(0).setScale(tokens == 1 ? 1.5f : tokens == 2 ? 1.2f : 1);
    }
}

}  // namespace mg::snakesladders
