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
        co_await seconds(1);
        if (!pingReceived) {
            co_await seconds(1);
            pingReceivingTime = clock.time;
        }
        onSample(static_cast<float>((pingReceivingTime - emitTime) * 1000));
        if (!loop_.running()) co_return;
    }
}

}  // namespace mg::kit
