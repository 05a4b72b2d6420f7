#pragma once

#include "games/rummy/hand/drag_manager.h"

namespace mg::rummy {

// Shows the move that the server makes for a player whose time ran out.
class AutoplayManager : public TableComponent {
public:
    AutoplayManager(Node& node, CardManager& cards, DragManager& drags, UIManager& ui, Panels& panels)
        : TableComponent(node), cards_(cards), drags_(drags), ui_(ui), panels_(panels) {}

    void AutoPlay(const AutoPlayJSON& autoPlayObj);

private:
    CardManager& cards_;
    DragManager& drags_;
    UIManager& ui_;
    Panels& panels_;
};

}  // namespace mg::rummy
