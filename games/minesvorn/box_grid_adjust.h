#pragma once

#include "games/minesvorn/game_manager.h"
#include "games/minesvorn/records.h"
#include "games/minesvorn/star_button_hit.h"
#include "platform/ui/layout.h"

namespace mg::minesvorn {

// The grid of boxes, and the two bars that mark a row and a column of it.
class BoxGridAdjust : public Component {
public:
    BoxGridAdjust(Node& container, const GlobalParam& params, GameManager& game, Emitter& emitter, SoundManager& sound)
        : Component(container), params(params), game(game), emitter(emitter), sound(sound) {}

    void lateUpdate(float) override { SetRow(); }

    void SetGridSize();
    void setMarkers(int rowIndex, int columnIndex);
    void setAcceptsTaps(bool accepts);
    void reSetAllGrids();

    StarButtonHit& box(int index) const;  // throws when there is none
    int sixCount() const;
    void showLatestSix(int index, std::string_view multiplier);
    // These skip an index that is not on the grid.
    void restoreSixes(const std::vector<MultiplierData>& sixes);
    void revealAfterCashOut(const std::vector<int>& mines);
    void revealAfterGameOver(const GameOverData& result);
    // Whether a result can be that of the round on the grid: it names as picked no box that was not tapped or opened,
    // and as a mine no six.
    bool mayBeTheResult(const GameOverData& result) const;

private:
    void InstantiateUIPrefabs(int numberOfInstances);
    void AdjustGridLayoutGroup();
    void SetRow();
    void OnclicktheButton(int index);
    bool has(int index) const { return index >= 0 && index < std::ssize(boxPos); }

    const GlobalParam& params;
    GameManager& game;
    Emitter& emitter;
    SoundManager& sound;

    std::vector<StarButtonHit*> boxPos;
    int rowCount = 0;  // the marked row and column
    int colCount = 0;

    Layout& gridLayoutGroup = bind("gridPanel");
    Node& row = bind("row");
    Node& col = bind("col");
};

}  // namespace mg::minesvorn
