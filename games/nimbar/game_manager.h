#pragma once

#include "games/nimbar/screens.h"

namespace mg::nimbar {

// Takes the screens through a round.
class GameManager : public Component {
public:
    GameManager(Node& root, Services& game, Screens ui);

    void begin();  // the launch record was read: the splash now waits for a room
    void endSplash();

    // A join that is said again on its connection leaves the first slot as that connection's own requests made it.
    void SetJoinConditions(bool keepsFirstSlot);
    void joinWaitingRoom(bool keepsFirstSlot);
    void HandleRunningGame(bool keepsFirstSlot);
    void openBetting();
    void closeBetting();
    void SetStartConditions();
    void SetMultiplerValue(float x);
    void ForeGroundData();
    void SetReconnectionUI();
    void GameEnd();
    // True once the crash has been seen, false just before the next round's connection.
    void HandleNextRoundPanel(bool status);

private:
    void StartGame();
    void CalculateWinning(float x);
    void ResetData(bool keepsFirstSlot = false);
    void ResetBetButtons(bool keepsFirstSlot = false);

    Values& values;
    Screens ui;
    Task splashTimeout_;
    Task reset_;
};

}  // namespace mg::nimbar
