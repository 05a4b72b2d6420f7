/*
 * Adds this game's details to the shared result screen: the local player's outcome and amount, and
 * a score for each row that is visible only in Moves mode.
 */
#include "games/snakesladders/game_over.h"

#include "platform/base/numbers.h"

namespace mg::snakesladders {

void GameOver::showOwnAmount(const kit::GameOverData& own) {
    const kit::Currency currency = table.currency();
    // A win is green; a loss is white when playing for coins and red otherwise.
    const Color color = own.isWon ? kGreen : currency.isCoins ? kWhite : kRed;
    _wonLostDescTxt.setText(own.isWon ? "YOU'VE WON!" : "YOU'VE LOST");
    _wonLostTxt.setText(formatNumber(own.playerWonAmount.price));
    _wonLostTxt.setColor(color);
    kit::showAmountSymbol(AmtSymbol, currency, color);
}

void GameOver::fillRow(Node& row, const kit::GameOverData& result) {
    kit::GameOver::fillRow(row, result);
    row.find("playerLeftPfofileIcon").setActive(result.isPlayerLeft);
    row.find("PlayerPfolileIcon").setActive(!result.isPlayerLeft);

    Text& _myScore = row.bind("_myScore");
    _myScore.setLiteral(result.myScore);
    // Hides the score's parent, so whatever else it holds disappears too.
    _myScore.node().parent()->setActive(params.isMode(Moves));
    _myScoreObj.setActive(params.isMode(Moves));
}

}  // namespace mg::snakesladders
