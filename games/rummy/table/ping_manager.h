#pragma once

#include <deque>

#include "games/rummy/state/table_component.h"
#include "kit/latency/latency_window.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// Turns the heartbeat's echoes into the ping readout, and holds moves back while the line is slow.
class PingManager : public TableComponent {
public:
    static constexpr int kSlowest = 2000;  // milliseconds

    using TableComponent::TableComponent;

    // Before the heartbeat goes: the echo that carries its emit time is timed from this moment.
    void HeartBeatSent(const HeartBeatObject& heartBeat);
    void NewPingValue(const HeartBeatObject& echo);
    void Enqueue(float milliseconds);

private:
    struct Sent {
        float emitTime;  // as the heartbeat carries it, on the game's clock
        double sentAt;   // on the clock that keeps going through a long frame
    };
    static constexpr size_t kSentKept = 16;  // heartbeats, one a second: longer than any echo is worth waiting for

    void CheckAveragePing();
    // Seconds from the heartbeat to its echo.
    double roundTrip(const HeartBeatObject& echo) const;

    kit::LatencyWindow window_{{.maxPingValue = 550}};
    std::deque<Sent> sent_;
    Text& pingText = bind("pingText");
    Text& gameOverPingText = bind("gameOverPingText");
    Node& internetUnstableToast = bind("internetUnstableToast");
};

}  // namespace mg::rummy
