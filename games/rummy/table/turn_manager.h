#pragma once

#include "games/rummy/hand/drag_manager.h"
#include "games/rummy/table/game_manager.h"

namespace mg::rummy {

// Whose turn it is and how much of it is left. What happens when it runs out is the server's business.
class TurnManager : public TableComponent {
public:
    struct Parts {
        PlayersManager& players;
        Hand& hand;
        DragManager& drags;
        GameManager& game;
        UIManager& ui;
        Panels& panels;
    };

    TurnManager(Node& node, Parts parts) : TableComponent(node), parts_(parts) {}

    void TurnPlayer(const TurnJSON& turnData, bool isReconnection);
    void UpdateMyTurnData(const MyTurnJSON& myTurnData, bool cardPickedFromDeck);
    void TurnTimer(float elapsed);  // one frame of the count-down

private:
    enum Step { Green, Yellow, Orange, Red };

    bool CheckToRunTurnTimer() const;
    void prepareSeat();
    void closeMoves();
    void TurnPlayerLoaderColorUpdator(int currentIntVal);
    void paint(Step step);
    void warn();

    Parts parts_;
    Player* turnPlayer = nullptr;
    bool initialTimerValueSet = false;
    bool stillTherePanelOpen = false;
    // Whole seconds left, below which the seat turns yellow, orange and red.
    int firstColorChangeCheckPoint = 0;
    int secondColorChangeCheckPoint = 0;
    int thirdColorChangeCheckPoint = 0;
    bool isTaken_[Red + 1] = {};
};

}  // namespace mg::rummy
