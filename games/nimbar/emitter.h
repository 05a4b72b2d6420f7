#pragma once

#include <array>

#include "games/nimbar/services.h"

namespace mg::nimbar {

// What the player's choices become on the wire. Those that return a flag say whether anything was sent.
class Emitter : public Component {
public:
    Emitter(Node& root, Services& game) : Component(root), game(game) {}

    void AuthPlayer();
    void JoinGame(bool nextRound);
    void Reconnection();
    void Ping();
    void EmitHeartBeat();
    void SendTimestamp();
    void GetWalletData();
    void SendMyBets();
    void AskForLastTweGame();

    bool EmitFirstBet(int stake);
    bool EmitSecondBet(int stake);
    void CancelBet1();
    bool CancelBet2();                    // false when it could not go
    bool CashOut(std::string_view slot);  // "c1" is the first slot, anything else the second

    // An answer to a cancel names no request: it answers the oldest cancel of its slot that this connection still
    // awaits an answer for. Whether one did.
    bool takeCancelAnswer(bool isFirst);
    void newConnection() { cancelsAwaited_.fill(0); }

private:
    HeartBeat heartBeat() const { return {values.PlayerId, values.ContestId}; }

    Services& game;
    Values& values = game.values;
    kit::Connection& connection = game.connection;
    std::array<int, 2> cancelsAwaited_{};  // of the first slot and of the second
};

}  // namespace mg::nimbar
