#pragma once

#include "games/tictactoe/emitter.h"
#include "games/tictactoe/sign_element.h"
#include "kit/ui/sound_manager.h"
#include "platform/ui/layout.h"
#include "platform/ui/line.h"

namespace mg::tictactoe {

// The grid, its winning line, and the blocker that decides whether the player may tap. It draws only what the server
// sends: a tapped cell stays empty until the board comes back.
class BoardManager : public Widget {
public:
    // With three or four players several share the nought, so each sign is drawn in its owner's colour.
    using ColorOfPlayer = std::function<Color(std::string_view playerID)>;

    BoardManager(Node& board, const GlobalParams& params, Emitter& emitter, kit::SoundManager& sound,
                 ColorOfPlayer colorOf);

    void SetBoard(const std::vector<Cells>& cells);
    void CellClickedByOpponent(const OnCellClickCellsData& board);
    void SendWinningLine(const OnSendWinningLineData& line);
    void hideWinningLine();

    void block() { _disableCells.show(); }
    void unblock() { _disableCells.hide(); }
    void InactiveAllSignElements(bool isEnable);
    // Every free cell takes a tap again, the one whose tap the server left unanswered too.
    void openFreeCells();

private:
    void addCell();
    void AdjustBoardByCellCount(int count);
    void OnClickSignElement(SignElement& cell);
    SignElement& cellAt(const Cells& cell) const;
    void UpdateLineRenderer(Vec2 from, Vec2 to);

    const GlobalParams& params;
    Emitter& emitter;
    kit::SoundManager& sound;
    ColorOfPlayer colorOf_;
    Layout& boardLayout = bind("boardLayout");
    Node& _disableCells = bind("_disableCells");
    Line& lineRenderer = bind("lineRenderer");
    std::vector<SignElement*> activeSignsItems;
};

}  // namespace mg::tictactoe
