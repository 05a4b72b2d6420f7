/*
 * Builds the grid of boxes, keeps two marker bars lined up with a chosen row and column, and turns
 * a tap into a request to the server. SetGridSize has to run before a box can be reached, since
 * the other methods work on the list it fills. A tap locks its box and stops the whole grid taking
 * taps, and only a call to setAcceptsTaps from outside opens it again. The boxes' own faces and
 * locks are the record of what has been picked: counting sixes and judging a result read them
 * back.
 */
#include "games/minesvorn/box_grid_adjust.h"

namespace mg::minesvorn {
namespace {

using Face = StarButtonHit::Face;
using Shade = StarButtonHit::Shade;

// The bars reach out to the batsmen on the left and the bowlers above.
constexpr float kMarkerShift = 76;
constexpr Vec2 kMarkerGrowth{-10, 90};

}  // namespace

void BoxGridAdjust::SetGridSize() {
    InstantiateUIPrefabs(params.row * params.col);
    AdjustGridLayoutGroup();
}

// The old pointers are dropped along with the nodes they point into. Each handler keeps its own
// copy of the index, which is also the box's place in boxPos and the number sent to the server.
void BoxGridAdjust::InstantiateUIPrefabs(int numberOfInstances) {
    boxPos.clear();
    gridLayoutGroup.node().destroyChildren();
    for (int index = 0; index < numberOfInstances; ++index) {
        auto& box = gridLayoutGroup.node().instantiate("Box").add<StarButtonHit>();
        box._button.onClick.add([this, index] { OnclicktheButton(index); });
        boxPos.push_back(&box);
    }
}

void BoxGridAdjust::AdjustGridLayoutGroup() {
    Layout::Style style = gridLayoutGroup.style();
    // The longer side runs across: 3 by 5 and 5 by 3 both give 5 columns.
    style.columns = std::max(params.row, params.col);
    // Each column gets an equal share of the width, less one gap: 500 wide with 5 columns and a
    // spacing of 10 gives boxes of 90.
    const float side = node().size().x / static_cast<float>(style.columns) - style.spacing.x;
    style.cellSize = {side, side};
    gridLayoutGroup.setStyle(style);
    for (Node* marker : {&row, &col}) marker->setSize(Vec2{side, node().size().y} + kMarkerGrowth);
}

void BoxGridAdjust::setMarkers(int rowIndex, int columnIndex) {
    rowCount = rowIndex;
    colCount = columnIndex;
}

// Runs every late update, so the bars follow the boxes wherever the layout puts them. Rows are
// counted from the list: 15 boxes in 5 columns make the last row 14 / 5 = 2, and a marked row of 7
// is clamped to it and read from box 10.
void BoxGridAdjust::SetRow() {
    if (boxPos.size() < 2) return;
    const int columns = gridLayoutGroup.style().columns;
    const int lastRow = static_cast<int>(boxPos.size() - 1) / columns;
    const Node& inRow = box(std::clamp(rowCount, 0, lastRow) * columns).node();
    const Node& inColumn = box(std::clamp(colCount, 0, columns - 1)).node();
    const Vec2 rowPlace{-kMarkerShift, inRow.localPosition().y};
    const Vec2 columnPlace{inColumn.localPosition().x, kMarkerShift};
    if (row.localPosition() != rowPlace) row.setLocalPosition(rowPlace);
    if (col.localPosition() != columnPlace) col.setLocalPosition(columnPlace);
}

// The lock matters beyond its look, because mayBeTheResult takes a locked box as picked. Taps are
// shut off for the whole grid before the request goes, so a second box cannot be picked while the
// first waits.
void BoxGridAdjust::OnclicktheButton(int index) {
    if (!game.hasTimeToAct()) return;
    game.WaitForResponse();
    sound.ClickOnButton();
    box(index).lock(Shade::Bright);
    box(index).playClick();
    setAcceptsTaps(false);
    emitter.boxClick(index);
}

void BoxGridAdjust::setAcceptsTaps(bool accepts) {
    for (StarButtonHit* box : boxPos) box->setAcceptsTaps(accepts);
}

void BoxGridAdjust::reSetAllGrids() {
    for (StarButtonHit* box : boxPos) box->reset();
}

StarButtonHit& BoxGridAdjust::box(int index) const {
    if (!has(index)) throw std::out_of_range("there is no box " + std::to_string(index));
    return *boxPos[index];
}

int BoxGridAdjust::sixCount() const {
    return static_cast<int>(std::ranges::count(boxPos, Face::Diamond, &StarButtonHit::face));
}

void BoxGridAdjust::showLatestSix(int index, std::string_view multiplier) {
    // Fetched first, so that a bad index throws before any box has changed.
    StarButtonHit& latest = box(index);
    for (StarButtonHit* earlier : boxPos) {
        if (earlier->face() == Face::Diamond) earlier->show(Face::Diamond);
    }
    latest.showLatestSix(multiplier);
    latest.lock(Shade::Bright);
}

void BoxGridAdjust::restoreSixes(const std::vector<MultiplierData>& sixes) {
    reSetAllGrids();
    for (const auto& [index] : sixes) {
        // Checked here because box() would throw and leave the remaining sixes undrawn.
        if (!has(index)) continue;
        box(index).show(Face::Diamond);
        box(index).lock(Shade::Bright);
    }
}

// Every box that is not a mine becomes a six, opened or not, so from here on sixCount no longer
// tells what the player found: 25 boxes with 3 mines count 22.
void BoxGridAdjust::revealAfterCashOut(const std::vector<int>& mines) {
    for (int index = 0; has(index); ++index) {
        box(index).show(std::ranges::count(mines, index) > 0 ? Face::Bomb : Face::Diamond);
        box(index).lock();
    }
}

// Has to be asked before a reveal, which changes the faces and locks every box. With box 7 open as
// a six, mines at 3 and 7 are refused. An index off the grid rules nothing out, and an empty
// result fits any grid.
bool BoxGridAdjust::mayBeTheResult(const GameOverData& result) const {
    const auto isPicked = [this](const MultiplierGameoverData& pick) {
        return !has(pick.index) || box(pick.index).isLocked();
    };
    const auto isSix = [this](int index) { return has(index) && box(index).face() == Face::Diamond; };
    return std::ranges::all_of(result.multiplier, isPicked) && std::ranges::none_of(result.minesIndex, isSix);
}

void BoxGridAdjust::revealAfterGameOver(const GameOverData& result) {
    // This locks every box in the default shade, so the shades that set the picks apart must come
    // after it.
    revealAfterCashOut(result.minesIndex);
    for (int index = 0; has(index); ++index) {
        const bool wasPicked = std::ranges::count(result.multiplier, index, &MultiplierGameoverData::index) > 0;
        box(index).lock(wasPicked ? Shade::Bright : Shade::Dimmed);
    }
}

}  // namespace mg::minesvorn
