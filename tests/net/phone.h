/*
 * Drives a network and one socket by hand for the tests, with a clock that moves only as frames
 * are run. Callbacks write to a diary, which take() returns and empties, so each check sees just
 * what happened since the last one. run() moves server and client together in simulated time,
 * while waitUntil() polls in real time.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/socket_manager.h"
#include "tests/support/stand_in.h"

namespace mg::test {

inline constexpr double kFrame = 0.02;

// A network with a clock and one socket, and a diary of that socket's callbacks.
struct Phone {
    explicit Phone(NetworkOptions options = {}) : network(log, std::move(options)) {}

    // Replaces any earlier socket. The callbacks are set before the socket opens so that none is
    // missed, and the diary is kept.
    void open(const std::string& url, SocketOptions options = {}) {
        socket = std::make_unique<SocketManager>(network, url, options);
        socket->onConnect([this] { diary.push_back("connect"); });
        socket->onDisconnect([this] { diary.push_back("disconnect"); });
        socket->onError([this](const std::string&) { diary.push_back("error"); });
        socket->on("say", [this](const std::string& payload) { diary.push_back(payload); });
        socket->open();
    }

    // Expects an empty diary and a connection within one frame.
    void connect(StandIn& server, SocketOptions options = {}) {
        open(server.url(), options);
        run(server);
        ASSERT_THAT(take(), testing::ElementsAre("connect"));
    }

    // Frames in lockstep.
    void run(StandIn& server, double seconds = kFrame) {
        // The small margin keeps rounding in the repeated sum from adding a frame: 0.2 seconds are
        // ten frames.
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
            // The server steps first, so its answers can reach the callbacks in the same frame.
            server.step(kFrame, {&network});
            network.pump(now += kFrame);
        }
    }

    // Frames in real time, with a clock that stands still unless a pace is given, so that nothing times out by chance.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double secondsPerFrame = 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // The condition is checked before each frame, so one that already holds runs none. After
        // two real minutes the wait gives up.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            network.pump(now += secondsPerFrame);
        }
        return true;
    }

    std::vector<std::string> take() { return std::exchange(diary, {}); }

    // The order counts: members are destroyed from the last to the first, so the socket goes
    // before its network, and the network before the log it writes to.
    std::vector<std::string> diary;
    std::vector<LogLine> logged;
    Log log{[this](const LogLine& line) { logged.push_back(line); }};
    Network network;
    std::unique_ptr<SocketManager> socket;
    double now = 0;
};

inline std::vector<std::string> payloads(const std::vector<WireEvent>& events) {
    std::vector<std::string> texts;
    texts.reserve(events.size());
    for (const WireEvent& event : events) texts.push_back(event.data.asText());
    return texts;
}

}  // namespace mg::test
