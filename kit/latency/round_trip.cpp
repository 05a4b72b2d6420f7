#include "kit/latency/round_trip.h"

#include <algorithm>

#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::kit {

void RoundTrip::sent() {
    sentAt_ = engine().clock().realTime;
    sentOnGameClock_ = engine().clock().time;
    spansPause_ = false;
}

double RoundTrip::seconds() {
    if (spansPause_) return engine().clock().time - sentOnGameClock_;
    // An answer that came in the background is stamped as it came, which may be before a ping sent in this frame.
    return std::max(0.0, engine().network().arrivedAt() - sentAt_);
}

void RoundTrip::onPause(bool paused) {
    spansPause_ |= paused;
}

}  // namespace mg::kit
