#pragma once

#include "platform/scene/component.h"

namespace mg::kit {

// Times a keep-alive's answer on the clock that keeps going. The game's clock takes at most a third of a second from a
// frame, so an answer that comes while the phone is busy with a long frame would read faster than it was, and a slow
// line would pass for a fast one until the next answer. Only the reading changes: the pings still go by the game's
// clock.
//
// The time in the background is no part of a round trip: the game's clock stands still there, so an answer to a ping
// that went before the app was paused is read on that clock, as the time in front.
class RoundTrip : public Component {
public:
    using Component::Component;

    void sent();  // as the ping goes
    // In the answer's handler: seconds from the latest ping to when its answer came in.
    double seconds();

    void onPause(bool paused) override;

private:
    double sentAt_ = 0;  // on the clock that keeps going
    double sentOnGameClock_ = 0;
    bool spansPause_ = false;
};

}  // namespace mg::kit
