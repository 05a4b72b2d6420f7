/*
 * Turns a tap on a cell into the record the server gets, filled in with the player's sign and ids.
 */
#include "games/tictactoe/emitter.h"

#include "games/tictactoe/records.h"

namespace mg::tictactoe {

void Emitter::SendOnClickCellEmit(int row, int column) {
    const Cells cell{.row = row,
                     .col = column,
                     .sign = params.playerSign,
                     .playerID = params.PlayerID,
                     .auth = params.AuthToken,
                     .roomID = params.room_id,
                     .isCellClicked = true};
    // The tap counts as waiting for an answer only if emit returns true.
    params.CurrentMoveEmit = connection.emit(event::SendClickCellEmit, error::CellClickedErrorCode, cell);
}

}  // namespace mg::tictactoe
