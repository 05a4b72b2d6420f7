/*
 * Sizes grid layouts in three ways: from the screen, from the container's own size, or from a
 * fixed table by column count. The first two compute cell sizes and pass them through setGrid,
 * which changes the sizing fields of the node's current style and leaves the rest. The marker
 * strip also creates its prefabs at start and then relights one marker every frame from public
 * counters.
 */
#include "games/minesvorn/grid_layouts.h"

#include "platform/scene/engine.h"

namespace mg::minesvorn {
namespace {

constexpr int kImagesPerMarker = 3;

void setGrid(Node& node, int columns, Vec2 cellSize, Vec2 spacing, Vec2 padding) {
    auto& gridLayoutGroup = node.get<Layout>();
    Layout::Style style = gridLayoutGroup.style();
    style.columns = columns;
    style.cellSize = cellSize;
    style.spacing = spacing;
    const Vec2 whole{std::floor(padding.x), std::floor(padding.y)};
    style.padding = {whole.x, whole.y, whole.x, whole.y};
    gridLayoutGroup.setStyle(style);
}

void collectImages(const Node& parent, std::vector<Image*>& images) {
    for (Node* child : parent.children()) {
        if (auto* image = child->tryGet<Image>()) images.push_back(image);
        collectImages(*child, images);
    }
}

}  // namespace

// The padding is taken once per cell plus once more, for the gaps and both edges: 1000 wide with 2
// columns and padding 20 leaves 940, so 470 a cell.
void AdjustRowColomn::AdjustCellSize() {
    const Vec2 screen = engine().screenSize();
    const Vec2 count{static_cast<float>(columns), static_cast<float>(rows)};
    const Vec2 room = screen - padding * (count + Vec2{1, 1});
    setGrid(node(), columns, {room.x / count.x, room.y / count.y}, padding, padding);
}

void AdjustRowColomnTemp::SetRowColomn() {
    // This must come first: it fills RowColIm, which UpdateRowAndCol indexes.
    InstantiateUIPrefabs();
    AdjustGridLayoutGroup();
    UpdateRowAndCol();
}

void AdjustRowColomnTemp::InstantiateUIPrefabs() {
    for (int i = 0; i < numberOfInstances; ++i) node().instantiate(prefab);
    collectImages(node(), RowColIm);
}

void AdjustRowColomnTemp::AdjustGridLayoutGroup() {
    const auto count = static_cast<float>(std::max(numberOfInstances, 1));
    // At least one, since the sizes below divide by it. A square of 5 gets 3 columns and 2 rows.
    const float columns = strip_ == Strip::Row ? count : strip_ == Strip::Column ? 1 : std::ceil(std::sqrt(count));
    const float rows = std::ceil(count / columns);
    const Vec2 room = node().size();

    Vec2 cell{room.x / columns - (spacing.x - 4), room.y / rows - (spacing.y - (columns - 1))};
    if (strip_ == Strip::Row) cell.y = room.y - 2 * padding.y;
    if (strip_ == Strip::Column) cell = {room.x - 2 * padding.x, cell.y + 5};
    setGrid(node(), static_cast<int>(columns), cell, spacing, padding);
}

void AdjustRowColomnTemp::UpdateRowAndCol() {
    if (strip_ == Strip::Square) return;
    const int lit = strip_ == Strip::Row ? colomnCount : rowCount;
    // Images 3 to 5 belong to marker 1, which holds only while each marker adds exactly three
    // images. A count outside the strip lights none.
    for (int i = 0; i < std::ssize(RowColIm); ++i) RowColIm[i]->setEnabled(i / kImagesPerMarker == lit);
}

void DynamicGridLayout::onStart() {
    auto& gridLayoutGroup = node().get<Layout>();
    Layout::Style style = gridLayoutGroup.style();
    style.columns = numRows;
    if (numRows == 3) style.cellSize = {103, 90};
    if (numRows == 4) style.cellSize = {74, 66};
    if (numRows == 5) style.cellSize = {57, 50};
    gridLayoutGroup.setStyle(style);
}

}  // namespace mg::minesvorn
