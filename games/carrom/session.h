#pragma once

#include "games/carrom/ui_manager.h"
#include "kit/latency/round_trip.h"

namespace mg::carrom {

// Keeps the connection up: signs in, pings, and comes back after the background or a lost network.
class Session : public Component {
public:
    Session(Node& root, GlobalParam& params, const kit::GameLog& log, kit::Connection& connection, Emitter& emitter,
            UiManager& ui);

    void GameStart();  // throws for a bad server address

    void update(float) override { CheckNetworkStatus(); }
    void onPause(bool paused) override;
    void onFocus(bool focused) override;
    void onDestroy() override { connection.drop(); }

private:
    void EstablishConnection();
    void OnConnectedServer();
    void OnDisconnect();
    void AuthplayerResponse(const std::string& payload);
    void SendPing();
    void Pong(const std::string& text);
    void CheckNetworkStatus();
    void showReconnecting();
    // The result, or an ending panel: from then on nothing connects again.
    bool hasEnded() const { return params.isGameOver || ui.hasEnded(); }

    GlobalParam& params;
    const kit::GameLog& log;
    kit::Connection& connection;
    Emitter& emitter;
    UiManager& ui;
    bool hasStarted_ = false;
    double pingStartTime = 0;  // when the last ping left, on the game's clock, as the ping tells the server
    kit::RoundTrip& roundTrip_ = node().add<kit::RoundTrip>();  // from the last ping
};

}  // namespace mg::carrom
