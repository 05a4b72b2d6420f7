/*
 * Lays out the grid of cells, shows the signs and the winning line the server sends, and reports
 * the player's taps. SetBoard must come first, as it makes the cells that moves and lines are
 * drawn on; until then both are ignored. Two things gate a tap, the blocker over the board and the
 * cell's own button. A tap closes both, and openFreeCells together with unblock opens them again.
 */
#include "games/tictactoe/board_manager.h"

#include <array>

namespace mg::tictactoe {
namespace {

constexpr size_t kMostCells = 15 * 15;
constexpr float kLineDelay = 0.1f;  // seconds

// A row without an end width gets a line of even width: side 3 has 0.18 at both ends, side 11
// narrows from 0.03 to 0.02, and side 12 takes the default 0.01.
struct BoardLook {
    int side;
    float cellSize;                // canvas units
    float lineStartWidth = 0.01f;  // world units
    float lineEndWidth = lineStartWidth;
};

constexpr std::array<BoardLook, 13> kLooks = {{
    {3, 265, 0.18f},
    {4, 200, 0.13f},
    {5, 160, 0.08f},
    {6, 132, 0.07f},
    {7, 112, 0.06f},
    {8, 97, 0.05f},
    {9, 85, 0.04f},
    {10, 76, 0.03f},
    {11, 69, 0.03f, 0.02f},
    {12, 62},
    {13, 57},
    {14, 52},
    {15, 49},
}};

// Compares the count with each side squared, so 81 cells give the look of side 9, while 80 give
// null.
const BoardLook* lookFor(size_t cellCount) {
    const auto cells = [](const BoardLook& l) { return static_cast<size_t>(l.side) * static_cast<size_t>(l.side); };
    const auto look = std::ranges::find(kLooks, cellCount, cells);
    return look == kLooks.end() ? nullptr : &*look;
}

// Where a winning line enters its first cell; it leaves its last on the opposite side.
std::optional<Vec2> entryPoint(std::string_view direction) {
    if (direction == "Vertical") return Vec2{0.5f, 1};
    if (direction == "Horizontal") return Vec2{0, 0.5f};
    if (direction == "DiagonalLtoR") return Vec2{0, 1};
    if (direction == "DiagonalRToL") return Vec2{1, 1};
    return {};
}

}  // namespace

BoardManager::BoardManager(Node& board, const GlobalParams& params, Emitter& emitter, kit::SoundManager& sound,
                           ColorOfPlayer colorOf)
    : Widget(board), params(params), emitter(emitter), sound(sound), colorOf_(std::move(colorOf)) {}

void BoardManager::SetBoard(const std::vector<Cells>& cells) {
    if (cells.empty() || cells.size() > kMostCells) throw std::out_of_range("the board has an impossible size");
    // Cells are reused from board to board. Going from 25 to 9 drops the last 16, each node
    // destroyed while its pointer is still at hand.
    for (; activeSignsItems.size() > cells.size(); activeSignsItems.pop_back())
        activeSignsItems.back()->node().destroy();
    while (activeSignsItems.size() < cells.size()) addCell();

    for (size_t i = 0; i < cells.size(); ++i) {
        SignElement& cell = *activeSignsItems[i];
        cell.Row = cells[i].row;
        cell.Column = cells[i].col;
        cell.setHighlighted(false);
        cell.setSign(cells[i], colorOf_(cells[i].playerID));
    }
    AdjustBoardByCellCount(static_cast<int>(cells.size()));
}

void BoardManager::addCell() {
    auto& cell = boardLayout.node().instantiate("SignElement").add<SignElement>();
    // The handler holds the element itself, not its place in the vector, so it stays good when the
    // vector grows.
    cell.ButtonCells.onClick.add([this, &cell] { OnClickSignElement(cell); });
    activeSignsItems.push_back(&cell);
}

void BoardManager::AdjustBoardByCellCount(int count) {
    const BoardLook* look = lookFor(count);
    if (!look) return;
    Layout::Style grid = boardLayout.style();
    grid.columns = look->side;
    grid.cellSize = {look->cellSize, look->cellSize};
    boardLayout.setStyle(grid);
}

void BoardManager::OnClickSignElement(SignElement& cell) {
    if (params.InBackGround) return;
    block();
    cell.ButtonCells.setInteractable(false);
    emitter.SendOnClickCellEmit(cell.Row, cell.Column);
}

void BoardManager::CellClickedByOpponent(const OnCellClickCellsData& board) {
    const std::vector<Cells>& cells = board.gameBoardPaths;
    // A player who comes back hears the table from the sign-in on; the snapshot that answers the join lays the board.
    if (activeSignsItems.empty()) return;
    if (cells.empty() || cells.size() > activeSignsItems.size()) throw std::out_of_range("the board has another size");
    InactiveAllSignElements(false);
    for (size_t i = 0; i < cells.size(); ++i) {
        SignElement& cell = *activeSignsItems[i];
        // Must come before setSign, as it compares the news with what the cell held: clicked now
        // but not before is the new move and lights up, clicked in both goes dark.
        cell.setHighlighted(cells[i].isCellClicked && !cell.IsClicked);
        cell.setSign(cells[i], colorOf_(cells[i].playerID));
    }
    sound.PlaySound("mark");
}

// The flag is the buttons' new state, so false closes them. True would open taken cells too, which
// openFreeCells does not.
void BoardManager::InactiveAllSignElements(bool isEnable) {
    for (SignElement* cell : activeSignsItems) cell->ButtonCells.setInteractable(isEnable);
}

void BoardManager::openFreeCells() {
    for (SignElement* cell : activeSignsItems) cell->ButtonCells.setInteractable(!cell->IsClicked);
}

void BoardManager::SendWinningLine(const OnSendWinningLineData& line) {
    if (activeSignsItems.empty()) return;  // as for a move, the result comes next
    // The line is drawn after a delay in which the cells may be destroyed, hence the Refs tested
    // again in the callback. An empty line throws here, before back() is reached.
    const Ref<SignElement> first = cellAt(line.arrayOfLine.at(0));
    const Ref<SignElement> last = cellAt(line.arrayOfLine.back());
    for (const Cells& cell : line.arrayOfLine) cellAt(cell).setHighlighted(true);
    const auto entry = entryPoint(line.direction);
    if (!entry) return;
    after(kLineDelay, [=, this] {
        // The exit mirrors the entry: "Horizontal" enters at (0, 0.5) and leaves at (1, 0.5),
        // "DiagonalRToL" goes from (1, 1) to (0, 0).
        if (first && last) UpdateLineRenderer(first->anchor(*entry), last->anchor(Vec2{1, 1} - *entry));
    });
}

SignElement& BoardManager::cellAt(const Cells& cell) const {
    const auto found =
        std::ranges::find_if(activeSignsItems, [&](const SignElement* each) { return each->isAt(cell); });
    if (found == activeSignsItems.end()) throw std::out_of_range("the line leaves the board");
    return **found;
}

void BoardManager::UpdateLineRenderer(Vec2 from, Vec2 to) {
    const BoardLook* known = lookFor(activeSignsItems.size());
    const BoardLook& look = known ? *known : kLooks.back();
    lineRenderer.setWorldPoints({from, to});
    lineRenderer.setWorldWidth(look.lineStartWidth, look.lineEndWidth);
    lineRenderer.show();
    sound.PlaySound("line");
}

void BoardManager::hideWinningLine() {
    // Comes first so that a line still waiting out kLineDelay does not appear after the hide.
    stopRoutines();
    lineRenderer.hide();
}

}  // namespace mg::tictactoe
