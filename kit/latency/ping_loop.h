#pragma once

#include "platform/scene/component.h"

namespace mg::kit {

// Pings, waits up to two seconds for the pong, reports the round trip, and goes again: once a second while the server
// is prompt. A pong that takes more than a second counts as lost, and a lost one as about 2000 ms. The pong of a ping
// is awaited a while longer before the next ping goes, so that a late one is not taken for the next one's.
class PingLoop : public Component {
public:
    using Component::Component;

    void restart();
    void stop() { loop_.stop(); }
    bool isRunning() const { return loop_.running(); }
    void pong();

    Signal<> onPing;         // emit the game's ping here
    Signal<float> onSample;  // milliseconds

private:
    Routine SendPing();

    static constexpr int kWaitsOfALostPing = 2;  // two-second waits

    Task loop_;
    bool pingReceived = false;
    double pingReceivingTime = 0;
};

}  // namespace mg::kit
