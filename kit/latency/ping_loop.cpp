#include "kit/latency/ping_loop.h"

#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

constexpr float kLateMilliseconds = 2000;

}  // namespace

void PingLoop::restart() {
    stop();
    loop_ = start(SendPing());
}

void PingLoop::pong() {
    pingReceived = true;
    answeredIn_ = trip_.seconds();
}

Routine PingLoop::SendPing() {
    const Clock& clock = engine().clock();
    for (;;) {
        pingReceived = false;
        const double emitTime = clock.time;
        trip_.sent();
        onPing();
        co_await seconds(1);
        // A pong that came in the first wait, but took longer than it on the clock that keeps going, came over a long
        // frame later than a second: it is as late as one that came in the second wait.
        const double firstWait = clock.time - emitTime;
        float milliseconds = kLateMilliseconds;
        if (!pingReceived) {
            co_await seconds(1);
            milliseconds = static_cast<float>((clock.time - emitTime) * 1000);
        } else if (answeredIn_ <= firstWait) {
            milliseconds = static_cast<float>(answeredIn_ * 1000);
        }
        onSample(milliseconds);
        if (!loop_.running()) co_return;
    }
}

}  // namespace mg::kit
