/*
 * Builds each request from params as they stand at the moment of sending, and notes picks,
 * cash-outs, time-overs and reconnects in `asked` so that an answer can be matched to its request.
 * Those are noted only when emit reports success; authentication, pings and stakes leave no note.
 * Analytics goes to the host bridge instead of the connection.
 */
#include "games/minesvorn/emitter.h"

#include "games/minesvorn/records.h"
#include "kit/host/host_bridge.h"
#include "platform/scene/engine.h"

namespace mg::minesvorn {

void Emitter::AuthEMit() {
    connection.emit(event::AuthPlayer, AuthDataContainer{params.PlayerID});
}

void Emitter::ping() {
    connection.emitVolatile(event::Ping, toJson(AuthDataContainer{params.PlayerID}));
}

void Emitter::placeBet(int amount) {
    // The numbers travel as text, so a stake of 50 goes as "50".
    connection.emit(event::PlaceBet, PlayData{.playerID = params.PlayerID,
                                              .betAmount = std::to_string(amount),
                                              .playerName = params.PlayerName,
                                              .matchID = params.MatchID,
                                              .authToken = params.AuthToken,
                                              .rows = std::to_string(params.row),
                                              .cols = std::to_string(params.col),
                                              .mines = std::to_string(params.mines),
                                              ._id = params._id});
}

void Emitter::boxClick(int index) {
    // A pick that did not go must not be counted, as no answer would come for it. The count and
    // the list grow together: after boxes 4 and 9 they have gained 2 and {4, 9}.
    if (!connection.emit(event::BoxClick, BoxDataContainer{params.PlayerID, std::to_string(index)})) return;
    ++asked.picks;
    asked.boxes.push_back(index);
}

void Emitter::cashOut(const std::string& winAmount, const std::string& multiplier) {
    // Or-ed in, so that a later send that fails does not wipe out one still waiting for its
    // answer.
    asked.cashOut |= connection.emit(
        event::CashOutAmount, cashOutData{params.PlayerID, winAmount, multiplier, params.MatchID, params.AuthToken});
    // `asked` is emptied when the connection goes or comes back, while this flag outlasts both.
    isCashOutSent |= asked.cashOut;
}

void Emitter::TimeOverEv() {
    asked.timeOver |= connection.emit(event::TimerOver, AuthDataContainer{params.PlayerID});
}

void Emitter::reconnectGame() {
    const AuthDataContainer record{params.PlayerID};
    asked.round |= connection.emit(event::ReconnectGame, record);
    engine().log().info("Emmit when resume" + writeRecord(record));
}

void Emitter::report(std::string_view eventName) {
    const Json data = kit::playerIdRecord(params.PlayerID);
    // The record as it stands before the match id goes in, and where it goes.
    const std::string record = Json::object({{"eventName", eventName}, {"data", data}}).dump();
    engine().log().info("Send" + record);
    // Only the log uses this position; the bridge is given the data and the match id separately.
    engine().log().info("ins" + std::to_string(record.rfind("}}")));
    engine().shared<kit::HostBridge>().SendClevertapToAndroid(eventName, data, params.MatchID);
}

}  // namespace mg::minesvorn
