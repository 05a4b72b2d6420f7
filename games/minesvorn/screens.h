/*
 * Bundles references to the screen parts and the game state, so that a class can inherit them and
 * use each by name; it owns none.
 */
#pragma once

#include "games/minesvorn/batsman_and_bowler.h"
#include "games/minesvorn/bet_buttons.h"
#include "games/minesvorn/box_grid_adjust.h"
#include "games/minesvorn/win_ticker.h"

namespace mg::minesvorn {

// What the handlers of server events drive.
struct Screens {
    UiManager& ui;
    GameManager& game;
    StakeControls& stake;
    BetButtons& bets;
    BoxGridAdjust& grid;
    BatsmanAndBowler& teams;
    UpdateUserPanelList& ticker;
    SoundManager& sound;
};

}  // namespace mg::minesvorn
