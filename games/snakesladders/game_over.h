#pragma once

#include "games/snakesladders/global_params.h"
#include "kit/board_game/result_screen.h"

namespace mg::snakesladders {

// The kit's result screen, with a score column and the amount in the colour of the outcome.
class GameOver : public kit::GameOver {
public:
    GameOver(Node& screen, kit::TableServices& table, const GlobalParams& params)
        : kit::GameOver(screen, table), params(params) {}

private:
    void showOwnAmount(const kit::GameOverData& own) override;
    void fillRow(Node& row, const kit::GameOverData& result) override;

    const GlobalParams& params;
    Text& _wonLostDescTxt = bind("_wonLostDescTxt");
    Text& _wonLostTxt = bind("_wonLostTxt");
    Image& AmtSymbol = bind("AmtSymbol");
    Node& _myScoreObj = bind("_myScoreObj");
};

}  // namespace mg::snakesladders
