#include "games/ludovorn/emitter.h"

#include "games/ludovorn/records.h"
#include "platform/base/numbers.h"

namespace mg::ludovorn {

int Emitter::stakeSent() const {
    return truncateToInt(params.chosenStake);
}

void Emitter::authPlayer() {
    connection.emit(event::AuthPlayer, AuthModel{params.PlayerID, params.PlayerAuth});
}

void Emitter::JoinData() {
    joinGame join{.contestID = params.ContestID,
                  .playerID = params.PlayerID,
                  .gameID = params.IsGameOver ? WireText("") : params.GameID,
                  .gameBoard = {}};
    for (double value : params.gameBoard) join.gameBoard.push_back(formatNumber(value));
    connection.emit(event::JoinGame, join);
}

bool Emitter::PlaecbetEmit() {
    const bool sent = connection.emit(event::PlaceBet, PlaceBet{.betAmount = stakeSent(),
                                                                .authToken = params.PlayerAuth,
                                                                .playerID = params.PlayerID,
                                                                .gameID = params.GameID,
                                                                .playerName = params.PlayerName,
                                                                .matchID = params.MatchID,
                                                                .contestID = params.ContestID});
    // From now on this is the stake that a cash-out carries, unless the server names another.
    if (sent) params.betAmount = static_cast<float>(stakeSent());
    return sent;
}

bool Emitter::CashoutEmit() {
    const float stake = params.betAmount;
    const float amount = params.currentMultiplier > 0 ? stake * static_cast<float>(params.currentMultiplier) : stake;
    const bool sent = connection.emit(event::CashOut, CashOutDetails{.playerID = params.PlayerID,
                                                                     .cashoutAmount = amount,
                                                                     .gameID = params.GameID,
                                                                     .playerName = params.PlayerName,
                                                                     .multiplier = params.currentMultiplier,
                                                                     .betAmount = stake,
                                                                     .contestID = params.ContestID,
                                                                     .authToken = params.PlayerAuth});
    return sent;
}

void Emitter::PingEmit() {
    connection.emitPlain(event::Ping, Json(""));
}

}  // namespace mg::ludovorn
