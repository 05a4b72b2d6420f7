#pragma once

#include "games/snakesladders/board_manager.h"
#include "games/snakesladders/records.h"
#include "kit/table/table_services.h"
#include "platform/motion/animator.h"

namespace mg::snakesladders {

// A playing piece: in its base, standing in a cell, or on its way to one.
class Token : public Widget {
public:
    enum class Motion { None, Walk, Opening, Snake, Ladder };

    Token(Node& token, kit::TableServices& table, BoardManager& board);

    // Puts it where a snapshot has it, whatever it was doing. Throws for a position that is not on the board.
    void setup(const TokensData& token);
    void putAway();
    // What the last snapshot said of it. Moves do not change this; the server expects it back as it was.
    const TokensData& snapshot() const { return snapshot_; }

    // Sets off from the cell that it stands in or was heading for; a slide or a climb in mid-walk from the end of the
    // walk. Throws when there is no such destination.
    void move(Motion motion, int cellNumber);
    void stop();  // stays where it is
    bool isWalking() const { return motion_ == Motion::Walk || motion_ == Motion::Opening; }

    void setMovable(bool movable);
    void disableButton() { node().setTouchable(false); }
    bool canBePicked() const { return node().isTouchable(); }

    void fixedUpdate(float step) override;

    Touchable& tokenButton = node().get<Touchable>();
    Signal<Motion, int> onArrival;  // with the cell's number

private:
    void lift();
    void standIn(Node& place);
    void SetTokenParent(int index);
    void arrive();
    const Node& target() const;
    bool takeNextTarget();  // false at the end of the way
    PathElementModel& currentCell() const { return *board._boardPath[currentPathNo]; }

    kit::TableServices& table;
    BoardManager& board;
    Node& TokenBasePos = *node().parent();
    Node& _highlight = bind("_highlight");
    Animator& animator_ = bind("pawn");

    TokensData snapshot_;
    Motion motion_ = Motion::None;
    // Indices into the board's path: of the cell that it stands in or heads for (0 in the base), and of its
    // destination.
    int currentPathNo = 0;
    int MoveIndex = 0;
    size_t Snake_pathNo = 0;  // the next waypoint
};

}  // namespace mg::snakesladders
