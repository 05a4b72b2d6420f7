#pragma once

#include "games/nimbar/dialogs.h"
#include "kit/latency/latency_window.h"

namespace mg::nimbar {

// Shows the round trip, warns of a poor connection, and gives up on one that stays so.
class PingQ : public Component {
public:
    PingQ(Node& root, Services& game, Dialogs& dialogs);

    void Enqueue(float milliseconds);
    void EmptyQueue() { window_.EmptyQueue(); }

    void update(float elapsed) override;

    Signal<> onKick;

private:
    static constexpr float kAllowance = 2.5f;  // seconds; a red sample uses up one frame's time of it

    void CheckAveragePing();

    Services& game;
    Dialogs& dialogs;
    Text& pingTxt = bind("pingTxt");
    Image& PingIcon = bind("PingIcon");
    kit::LatencyWindow window_{{.maxPingValue = 2050}};
    float waitTimeOut = kAllowance;
    float lastPingTime = 0;
};

}  // namespace mg::nimbar
