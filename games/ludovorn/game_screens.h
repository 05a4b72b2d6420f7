#pragma once

#include "games/ludovorn/token.h"
#include "games/ludovorn/ui_manager.h"

namespace mg::ludovorn {

// What the screen shows in each stage of a game: the start countdown, play, and the wallet's answer to a bet or a
// cash-out.
class GameScreens : public Component {
public:
    GameScreens(Node& root, GlobalParams& params, UiManager& ui, Token& token, SoundManager& sound)
        : Component(root), params(params), ui(ui), token(token), sound(sound) {}

    void GametimerMethod();
    void GamePlayMethod();
    void walletsMethod();
    // The label of Cash out: the stake at the multiplier that the token stands on.
    void showCashOutAmount();
    void hideWinEffect();
    // Unless the win shows in it: its own timer hides both, so that a timer or an end that comes with the win does
    // not take it away at once.
    void hideSlidePanel();

private:
    GlobalParams& params;
    UiManager& ui;
    Token& token;
    SoundManager& sound;
    Task winEffect_;
};

}  // namespace mg::ludovorn
