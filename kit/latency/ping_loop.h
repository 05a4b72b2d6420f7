#pragma once

#include "kit/latency/round_trip.h"
#include "platform/scene/component.h"

namespace mg::kit {

// Pings, waits up to two seconds for the pong, reports the round trip, and goes again at once: once a second while the
// server is prompt, every two seconds while it is not. A pong that takes more than a second counts as about 2000 ms,
// and so does one that does not come. A pong does not say which ping it answers, so one later than two seconds is taken
// for the next ping's.
//
// The waits go by the game's clock; a pong is timed on the clock that keeps going (RoundTrip), so that one that comes
// over a long frame reads as late as it was.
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
    RoundTrip& trip_ = node().add<RoundTrip>();
    bool pingReceived = false;
    double answeredIn_ = 0;  // seconds, of the latest pong
};

}  // namespace mg::kit
