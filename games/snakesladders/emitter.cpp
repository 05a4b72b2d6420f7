/*
 * Sends the local player's actions over the connection, adding the auth token from params to each.
 * The token records arrive by value, so the fields filled in here change only the copy that is
 * sent.
 */
#include "games/snakesladders/emitter.h"

namespace mg::snakesladders {

bool Emitter::RollDiceEmit() {
    const RollDiceData roll{params.room_id, params.PlayerID, params.DiceValue, params.AuthToken};
    return connection.emit(event::RollDice, kit::kOnlyLogged, roll);
}

void Emitter::SendMoveTokenEmit(TokensData token) {
    token.authToken = params.AuthToken;
    connection.emit(event::MoveTokenEmit, kit::kOnlyLogged, token);
}

void Emitter::SendTokenReachedEmit(TokensData token) {
    token.playerID = params.PlayerID;
    token.roomID = params.room_id;
    token.authToken = params.AuthToken;
    connection.emit(event::TokenReached, kit::kOnlyLogged, token);
}

}  // namespace mg::snakesladders
