#include "kit/latency/ping_loop.h"

#include "platform/scene/engine.h"

namespace mg::kit {

void PingLoop::restart() {
    stop();
    loop_ = start(SendPing());
}

void PingLoop::pong() {
    pingReceived = true;
    pingReceivingTime = engine().clock().time;
}

Routine PingLoop::SendPing() {
    const Clock& clock = engine().clock();
    for (;;) {
        pingReceived = false;
        const double emitTime = clock.time;
        onPing();
        // A pong answers the ping that is out, however late: while none comes, no other ping goes, so that a late one
        // cannot time the next. Every two seconds without it read as lost, and after two such the ping counts as lost.
        double lostAfter = 0;
        for (int waits = 1; waits <= 2 * kWaitsOfALostPing; ++waits) {
            co_await seconds(1);
            if (waits == 2) lostAfter = clock.time - emitTime;
            if (pingReceived) {
                onSample(static_cast<float>((waits == 1 ? pingReceivingTime - emitTime : lostAfter) * 1000));
                break;
            }
            if (waits % 2 == 0) onSample(static_cast<float>(lostAfter * 1000));
        }
        if (!loop_.running()) co_return;
    }
}

}  // namespace mg::kit
