#pragma once

#include "games/ludo/dice.h"
#include "games/ludo/emitter.h"
#include "games/ludo/ui_manager.h"
#include "kit/latency/ping_loop.h"

namespace mg::ludo {

// Pings the server, shows the round trip, and covers the dice while the connection is unstable.
class PingQ : public Component {
public:
    PingQ(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, UiManager& ui, DiceBar& bar);

    void restart();
    void stop();  // and forgets the samples
    bool isRunning() const { return loop_.isRunning(); }

private:
    void Enqueue(float milliseconds);
    void CheckAveragePing();
    void endForGood();

    GlobalParams& params;
    UiManager& ui_;
    DiceBar& bar_;
    kit::PingLoop& loop_ = node().add<kit::PingLoop>();
    kit::LatencyWindow window_{params.pingLimits};
    Node& pingGO = bind("pingGO");
    Image& gameScreenWifiImage = bind("gameScreenWifiImage");
    Text& gameScreenPingText = bind("gameScreenPingText");
};

}  // namespace mg::ludo
