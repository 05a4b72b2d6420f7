#pragma once

#include <deque>

#include "platform/base/color.h"

namespace mg::kit {

enum class PingBand { Green, Yellow, Red };

// All in milliseconds, but the count.
struct PingLimits {
    int averageResponseTimeCount = 5;
    float greenPingMaxVal = 100;  // the slowest that is green
    float redPingMaxVal = 200;    // the fastest that is red
    float maxPingValue = 700;     // from here on the connection is unstable

    PingBand band(float milliseconds) const;
};

inline constexpr Color kPingYellow{1, 0.92156863f, 0.015686275f};
Color colorOf(PingBand band, Color green = kGreen, Color yellow = kPingYellow, Color red = kRed);
std::string ColorToHex(Color color, bool includeAlpha);

// The last few round trips, in milliseconds. It is judged on the newest.
class LatencyWindow {
public:
    explicit LatencyWindow(PingLimits limits) : limits(limits) {}

    void Enqueue(float milliseconds);  // a full window drops its oldest
    float Dequeue();                   // this and Peek() throw when it is empty
    float Peek() const;
    int Count() const { return static_cast<int>(milliSeocndsElements.size()); }
    bool IsEmpty() const { return milliSeocndsElements.empty(); }
    void EmptyQueue() { milliSeocndsElements.clear(); }

    const std::deque<float>& samples() const { return milliSeocndsElements; }
    float newest() const { return IsEmpty() ? 0 : milliSeocndsElements.back(); }
    PingBand band() const { return limits.band(newest()); }
    // A slow sample counts only once the window is full, so a connection gets a few seconds to settle.
    bool isUnstable() const { return Count() == limits.averageResponseTimeCount && newest() >= limits.maxPingValue; }

    PingLimits limits;

private:
    std::deque<float> milliSeocndsElements;
};

}  // namespace mg::kit
