#pragma once

#include <optional>

#include "games/rummy/state/table_component.h"
#include "kit/latency/latency_window.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// Turns the heartbeat's echoes into the ping readout, and holds moves back while the line is slow.
class PingManager : public TableComponent {
public:
    static constexpr int kSlowest = 2000;  // milliseconds

    using TableComponent::TableComponent;

    void NewPingValue(const HeartBeatObject& echo);
    // A heartbeat with the expected id is going out. It goes again under that id until it is echoed, so a silent line
    // counts from the first: every later one reads the silence so far, up to the slowest reading.
    void beat(double now);
    void Enqueue(float milliseconds);

private:
    void CheckAveragePing();

    kit::LatencyWindow window_{{.maxPingValue = 550}};
    std::optional<double> unansweredSince_;  // when the first heartbeat of the expected id went out
    int unansweredId_ = 0;
    Text& pingText = bind("pingText");
    Text& gameOverPingText = bind("gameOverPingText");
    Node& internetUnstableToast = bind("internetUnstableToast");
};

}  // namespace mg::rummy
