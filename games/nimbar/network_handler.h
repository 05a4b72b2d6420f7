#pragma once

#include "games/nimbar/game_manager.h"
#include "games/nimbar/ping_q.h"
#include "kit/latency/ping_loop.h"

namespace mg::nimbar {

// Keeps the player in the room: a fresh connection for every round, after the background and after a loss of network.
class NetworkHandler : public Component {
public:
    NetworkHandler(Node& root, Services& game, Emitter& emitter, Screens ui, GameManager& flow, PingQ& pingQ);

    void begin();
    void NextRoundConnect();
    void connectForNextRoundSoon();
    void SendReconnectionRequest();
    // Ends the round for this player, who then asks for the next one by its button.
    void leaveRound();
    void KickPlayerOut();
    void StartPingCoroute() { ping.restart(); }
    void StopPingCoroute();  // and every other timer of the session

    void onPause(bool paused) override;
    void onFocus(bool focused) override;

    bool IsNextRound = false;

private:
    bool mayConnect() const { return values.hasLaunched && !values.IsSessionExpired; }
    void EstablishConnection();
    void OnDisconnected();
    void AuthStatus(const Json& reply);
    void JoinedSuccessfully(const std::string& payload);
    void join(const Json& room);
    void SessionExpired(const Json& reply);
    void GoBackground();
    void ComeForeground();

    Services& game;
    Values& values = game.values;
    kit::Connection& connection = game.connection;
    Emitter& emitter;
    Screens ui;
    GameManager& flow;
    PingQ& pingQ;
    kit::PingLoop& ping = node().add<kit::PingLoop>();
    Task nextRound_;                  // the connection for the round after this one
    bool isReconnectionDue_ = false;  // to be told once the new connection has joined
};

}  // namespace mg::nimbar
