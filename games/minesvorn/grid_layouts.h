#pragma once

#include "platform/ui/image.h"
#include "platform/ui/layout.h"

// Other ways to size a grid. Each goes on a node that has a grid layout.
namespace mg::minesvorn {

// Cells that fill the screen.
class AdjustRowColomn : public Component {
public:
    using Component::Component;

    void onStart() override { AdjustCellSize(); }
    void onScreenResized() override { AdjustCellSize(); }
    void AdjustCellSize();

    int columns = 2;
    int rows = 2;
    Vec2 padding;
};

// A strip of markers, of three images each, with one of them lit.
class AdjustRowColomnTemp : public Component {
public:
    enum class Strip { Row, Column, Square };

    AdjustRowColomnTemp(Node& container, Strip strip, std::string prefab, int numberOfInstances)
        : Component(container), strip_(strip), prefab(std::move(prefab)), numberOfInstances(numberOfInstances) {}

    void onStart() override { SetRowColomn(); }
    void update(float) override { UpdateRowAndCol(); }

    Vec2 padding;
    Vec2 spacing;
    int colomnCount = 0;  // the marker that a row lights
    int rowCount = 0;     // and a column

private:
    void SetRowColomn();
    void InstantiateUIPrefabs();
    void AdjustGridLayoutGroup();
    void UpdateRowAndCol();

    Strip strip_;
    std::string prefab;
    int numberOfInstances;
    std::vector<Image*> RowColIm;
};

// Fixed cell sizes for three, four and five columns; any other number keeps the scene's.
class DynamicGridLayout : public Component {
public:
    DynamicGridLayout(Node& node, int numRows) : Component(node), numRows(numRows) {}

    void onStart() override;

private:
    int numRows;
};

}  // namespace mg::minesvorn
