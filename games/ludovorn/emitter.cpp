#include "games/ludovorn/emitter.h"

#include "games/ludovorn/records.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludovorn {
namespace {

// The last stake placed, with its game and its player. A snapshot may say that a stake rides and not how much, and an
// app started again in the game has no other word for it.
constexpr auto kPlacedStakeKey = "LudoVornStake";

}  // namespace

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
    if (!sent) return false;
    params.betAmount = static_cast<float>(stakeSent());
    const Json placed =
        Json::object({{"playerID", params.PlayerID}, {"gameID", params.GameID}, {"betAmount", stakeSent()}});
    engine().prefs().setText(kPlacedStakeKey, placed.dump());
    return true;
}

float Emitter::placedStake(std::string_view gameID) const {
    const std::string stored = engine().prefs().getText(kPlacedStakeKey);
    if (stored.empty()) return 0;
    try {
        const Json placed = Json::parse(stored);
        if (placed.at("playerID").asText() != params.PlayerID || placed.at("gameID").asText() != gameID) return 0;
        return placed.at("betAmount").asFloat();
    } catch (const std::exception&) {
        return 0;  // written by another version, or spoilt: there is no stake to go by
    }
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
