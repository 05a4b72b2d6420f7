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
    void hideWinEffect();

private:
    GlobalParams& params;
    UiManager& ui;
    Token& token;
    SoundManager& sound;
    Task winEffect_;
};

}  // namespace mg::ludovorn
