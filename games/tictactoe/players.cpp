/*
 * Draws the state of one seat: sitting down gives it a sign, leaving hides the sign again, and a
 * change of turn switches background, eye and glow together.
 */
#include "games/tictactoe/players.h"

#include "games/tictactoe/sign_element.h"
#include "platform/scene/scene.h"

namespace mg::tictactoe {

void Players::sit(const PlayerData& player) {
    seatPlayer(player, table.params.TotalSkipPerPlayer);
    // Exactly "X" gives the cross; other text, even an empty one, gives the nought.
    SignImage.setSprite(signSprite(player.sign));
    SignImage.show();
}

void Players::vacate() {
    Seat::vacate();
    SignImage.hide();
}

void Players::setOnTurn(bool onTurn) {
    BackgroundImg.setColor(scene().color(onTurn ? "CurrentPlayerTurnBG" : "DefaultPlayerBG"));
    EyeImage.setSprite(onTurn ? "marks/CurrentPlyerTurnEye" : "marks/DefaultPlayerTurnEye");
    turnGlow_.setActive(onTurn);
}

}  // namespace mg::tictactoe
