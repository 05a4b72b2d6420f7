/*
 * Builds each request from the shared Values and hands it to the connection. The plain requests
 * ignore whether they went; bets, cancels and cash-outs look at the flag and only then store the
 * stake, report or count. Cancels are counted per slot when sent and counted down by
 * takeCancelAnswer, and newConnection has to zero the counts, since answers are matched within one
 * connection.
 */
#include "games/nimbar/emitter.h"

namespace mg::nimbar {

void Emitter::AuthPlayer() {
    connection.emit(event::AuthPlayer, AuthModel{values.PlayerId, values.AuthToken});
}

void Emitter::JoinGame(bool nextRound) {
    connection.emit(event::JoinGame, RoomJoin{values.PlayerId, values.PlayerName, values.AuthToken, values.PlayerAvatar,
                                              values.ContestId, nextRound});
}

void Emitter::Reconnection() {
    connection.emit(event::Reconnection, heartBeat());
}

void Emitter::Ping() {
    // Pings that were kept for a socket that is down would only measure the outage again.
    if (connection.isConnected()) connection.emit(event::Ping, heartBeat());
}

void Emitter::EmitHeartBeat() {
    connection.emit(event::HeartbeatTime, heartBeat());
}

void Emitter::SendTimestamp() {
    connection.emit(event::SendTimestamp, TimeResquest{values.ContestId});
}

void Emitter::GetWalletData() {
    connection.emit(event::CurrentWalletAmount, WalletRequest{values.PlayerId, values.ContestId, values.AuthToken});
}

void Emitter::SendMyBets() {
    connection.emit(event::SendMyBets, heartBeat());
}

void Emitter::AskForLastTweGame() {
    connection.emit(event::BetHistory, HeartBeat{values.PlayerId, values.ContestId, values.ContestId});
}

// The stake is stored only once the bet has gone. FirstSlot reads a stored stake as one to show
// and cash out, so storing it before a failed send would show a bet that was never made.
bool Emitter::EmitFirstBet(int stake) {
    const FirstBetData bet{.playerID = values.PlayerId,
                           .playerName = values.PlayerName,
                           .gameID = values.GameID,
                           .betAmount1 = stake,
                           .authToken = values.AuthToken,
                           .matchID = values.MatchId,
                           .contestID = values.ContestId};
    // Dropped before the send, so it is gone even when the bet does not go.
    values.MyBetsData.reset();
    if (!connection.emit(event::PlaceBet, bet)) return false;
    game.report("Place Bet", toJson(bet));
    game.storeStake(FIRSTBETKEY, stake);
    return true;
}

bool Emitter::EmitSecondBet(int stake) {
    const SecondBetData bet{
        .playerID = values.PlayerId, .gameID = values.GameID, .betAmount2 = stake, .contestID = values.ContestId};
    values.MyBetsData.reset();
    // The second bet travels as a written record through emitPlain, on the same event as the
    // first; its amount is in betAmount2.
    if (!connection.emitPlain(event::PlaceBet, writeRecord(bet))) return false;
    game.storeStake(SECONDBETKEY, stake);
    return true;
}

void Emitter::CancelBet1() {
    if (connection.emit(event::Cancel, FirstBetData{.playerID = values.PlayerId, .gameID = values.GameID}))
        ++cancelsAwaited_[0];
}

bool Emitter::CancelBet2() {
    if (!connection.emitPlain(event::Cancel, writeRecord(SecondBetData{values.PlayerId, values.GameID}))) return false;
    ++cancelsAwaited_[1];
    return true;
}

bool Emitter::takeCancelAnswer(bool isFirst) {
    int& awaited = cancelsAwaited_[isFirst ? 0 : 1];
    // Without this an answer to nothing would take the count to -1; the next cancel would bring it
    // back to 0, and its real answer would be turned away.
    if (awaited == 0) return false;
    --awaited;
    return true;
}

bool Emitter::CashOut(std::string_view slot) {
    // Filled for the second slot first; "c1" then overwrites the slot and amount and adds the
    // multiplier, name and token.
    CashOutData request{values.PlayerId, values.GameID, values.ContestId, "bet2", values.WinningBet2};
    if (slot == "c1") {
        request.bet_num = "bet1";
        request.cashout = values.WinningBet1;
        request.multiplier = values.GetXvalue();
        request.playerName = values.PlayerName;
        request.authToken = values.AuthToken;
    }
    // On false FirstSlot unfreezes the multiplier and awaits no answer.
    if (!connection.emit(event::CashOutAmount, request)) return false;
    game.report("Cash Out Requested", toJson(request));
    return true;
}

}  // namespace mg::nimbar
