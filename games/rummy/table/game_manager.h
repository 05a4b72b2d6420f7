#pragma once

#include "games/rummy/hand/card_manager.h"

namespace mg::rummy {

// The four action buttons, which act one at a time and only on a healthy connection.
class GameManager : public TableComponent {
public:
    GameManager(Node& node, Hand& hand, GroupManager& groups, CardManager& cards, EmitterManager& emitter,
                Panels& panels);

    void NotDeclared();

private:
    void bindAction(std::string_view button, std::function<void()> action);
    void Declare();

    Hand& hand_;
    EmitterManager& emitter_;
    Panels& panels_;
    Task pendingAction_;
};

}  // namespace mg::rummy
