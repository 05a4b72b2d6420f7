#pragma once

#include "platform/scene/component.h"

namespace mg::kit {

// Pings, waits up to two seconds for the pong, reports the round trip, and goes again at once: once a second while the
// server is prompt, every two seconds while it is not. A pong that takes more than a second counts as about 2000 ms,
// and so does one that does not come. A pong does not say which ping it answers, so one later than two seconds is taken
// for the next ping's.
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

    Task loop_;
    bool pingReceived = false;
    double pingReceivingTime = 0;
};

}  // namespace mg::kit
