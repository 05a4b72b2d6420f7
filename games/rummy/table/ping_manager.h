#pragma once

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
    void Enqueue(float milliseconds);

private:
    void CheckAveragePing();

    kit::LatencyWindow window_{{.maxPingValue = 550}};
    Text& pingText = bind("pingText");
    Text& gameOverPingText = bind("gameOverPingText");
    Node& internetUnstableToast = bind("internetUnstableToast");
};

}  // namespace mg::rummy
