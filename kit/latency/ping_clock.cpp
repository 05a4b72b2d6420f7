/*
 * Decides at each tick whether to send a ping, and turns answers or silence into a reading in
 * milliseconds.
 */
#include "kit/latency/ping_clock.h"

namespace mg::kit {

namespace {
float millisecondsBetween(double from, double to) {
    return static_cast<float>((to - from) * 1000);
}
}  // namespace

PingClock::Tick PingClock::tick(double now) {
    Tick tick;
    if (sentAt_) {
        if (const float silence = millisecondsBetween(*silentSince_, now); silence > reading_) {
            tick.silence = reading_ = silence;
        }
        if (now - *sentAt_ < kLostAfter) return tick;
    }
    sentAt_ = now;
    // Kept across resends: with pings at 0 and 4, a tick at 5 reads 5000 ms of silence, but an
    // answer at 5.5 reads 1500.
    if (!silentSince_) silentSince_ = now;
    tick.sends = true;
    return tick;
}

std::optional<float> PingClock::answer(double now) {
    if (!sentAt_) return std::nullopt;
    reading_ = millisecondsBetween(*sentAt_, now);
    sentAt_.reset();
    silentSince_.reset();
    return reading_;
}

void PingClock::reset() {
    sentAt_.reset();
    silentSince_.reset();
    reading_ = 0;
}

}  // namespace mg::kit
