#pragma once

#include "games/minesvorn/game_manager.h"
#include "games/minesvorn/records.h"
#include "games/minesvorn/stake_controls.h"

namespace mg::minesvorn {

// The bottom bar: Play until the first six, and Cash Out from then on.
class BetButtons : public Component {
public:
    BetButtons(Node& root, GlobalParam& params, UiManager& ui, GameManager& game, StakeControls& stake,
               Emitter& emitter, SoundManager& sound);

    void update(float elapsed) override;

    void PlayresponseFUn(bool value, std::string_view buttonName);
    void showPlay();
    void unlockAfterWarning();  // for a refused stake

    void showOpeningMultipliers(const BetData& bet);
    void showOffer(const MyData& pick);
    void showCashOut();
    void unlockCashOut();
    void lockCashOut();

    // The offer as it stood when Cash Out was pressed.
    double winAmount = 0;
    double winMultiplier = 0;

    Signal<> onStake;

private:
    void PlayGame();
    void cashOuthButtonFUn();

    GlobalParam& params;
    UiManager& ui;
    GameManager& game;
    StakeControls& stake;
    Emitter& emitter;
    SoundManager& sound;

    // The offer, as a cash-out sends it back.
    std::string cashAmount = "0";
    std::string currentWinstring = "0";
    Task unlock_;  // after a refusal

    Button& playButton = bind("playButton");
    Text& playButtonText = bind("playButton/label");
    Button& cashOutButton = bind("cashOutButton");
    Text& cashoutAmountt = bind("cashOutButton/label");
};

}  // namespace mg::minesvorn
