/*
 * Keeps the latest ping samples in a bounded queue and sorts a reading into a colour band.
 */
#include "kit/latency/latency_window.h"

#include <fmt/core.h>
#include <stdexcept>

#include "platform/base/numbers.h"

namespace mg::kit {

PingBand PingLimits::band(float milliseconds) const {
    // With the defaults, 100 is still green, 150 is yellow and 200 is already red.
    if (milliseconds <= greenPingMaxVal) return PingBand::Green;
    return milliseconds < redPingMaxVal ? PingBand::Yellow : PingBand::Red;
}

Color colorOf(PingBand band, Color green, Color yellow, Color red) {
    return band == PingBand::Green ? green : band == PingBand::Yellow ? yellow : red;
}

std::string ColorToHex(Color color, bool includeAlpha) {
    // Expects channels from 0 to 1: kPingYellow without alpha gives "#FFEB04".
    const auto digits = [](float channel) { return fmt::format("{:02X}", roundToInt(channel * 255)); };
    return "#" + digits(color.r) + digits(color.g) + digits(color.b) + (includeAlpha ? digits(color.a) : "");
}

void LatencyWindow::Enqueue(float milliseconds) {
    // Needs a limit of at least 1; with 0 the first call would throw from Peek().
    if (Count() >= limits.averageResponseTimeCount) Dequeue();
    milliSeocndsElements.push_back(milliseconds);
}

float LatencyWindow::Dequeue() {
    const float oldest = Peek();
    milliSeocndsElements.pop_front();
    return oldest;
}

float LatencyWindow::Peek() const {
    if (IsEmpty()) throw std::out_of_range("Queue is empty");
    return milliSeocndsElements.front();
}

}  // namespace mg::kit
