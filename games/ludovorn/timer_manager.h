#pragma once

#include "games/ludovorn/ui_manager.h"

namespace mg::ludovorn {

// The two countdowns, before a game and during it, and the cash-out's last half second.
class TimerManager : public Component {
public:
    TimerManager(Node& root, GlobalParams& params, UiManager& ui) : Component(root), params(params), ui(ui) {}

    void update(float elapsed) override;

private:
    static float fraction(float remaining, float full);

    GlobalParams& params;
    UiManager& ui;
    Image& TimerImage = bind("TimerImage");
    Text& StartGameTimer = bind("StartGameTimer");
    Text& GamePlayTimerText = bind("GamePlayTimer/seconds");
    Image& GamePlayRing = bind("GamePlayTimer/ring");
    Image& cashOutFill = bind("CashoutButton/timeFill");
    Image& continueFill = bind("ContinueButton/timeFill");
};

}  // namespace mg::ludovorn
