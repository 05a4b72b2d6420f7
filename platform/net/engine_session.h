#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/hub.h"

namespace mg::net {

// What the main thread may read of a session at any time.
struct EngineGauges {
    std::atomic<std::uint64_t> packetsHeard = 0;
    std::atomic<std::uint64_t> messagesWritten = 0;
    std::atomic<double> silenceLimit = 0;  // seconds; known after the handshake
    std::atomic<bool> upgraded = false;
};

// One Engine.IO 4 session, on the I/O thread: long-polling first, then WebSocket where that works. It answers pings but
// keeps no time; its owner decides when the server has been silent too long.
class EngineSession final : public Link, public std::enable_shared_from_this<EngineSession> {
public:
    // Both run in a pump. onLost comes at most once, and not after leave() or abort().
    struct Listener {
        std::function<void(std::string message)> onMessage;
        std::function<void(std::string reason)> onLost;
    };

    EngineSession(Hub& hub, Address endpoint, bool upgrade, std::shared_ptr<EngineGauges> gauges, Listener listener);

    void start() override;
    void close() override { leave({}); }
    void report(NetworkTraffic& traffic) const override;

    void send(std::string message);
    // Sends what is queued, then the last message if there is one, then closes.
    void leave(std::string lastMessage);
    void abort();

private:
    enum class State { Opening, Open, Leaving, Ended };
    enum class Upgrade { None, Probing, Pausing, Done };

    std::shared_ptr<HttpJob> request(std::optional<std::string> body, void (EngineSession::*onDone)(HttpResult));
    void poll();
    void onPolled(HttpResult result);
    void postBatch();
    void onPosted(HttpResult result);

    void probe();
    void abandonProbe();
    void onProbeOpen();
    void onFrame(std::string frame);
    void onFrameWritten();
    void onChannelClosed(std::string error);

    void onPacket(std::string_view packet);
    void onHandshake(std::string_view json);
    void enqueue(std::string packet);
    void advance();
    void lose(std::string reason);

    Hub& hub_;
    Address endpoint_;
    const bool mayUpgrade_;
    const std::shared_ptr<EngineGauges> gauges_;
    const Listener listener_;

    State state_ = State::Opening;
    Upgrade upgrade_ = Upgrade::None;
    std::string id_;
    std::string handshakeTag_;  // in lockstep, while the handshake waits
    std::size_t maxPayload_ = 0;
    std::deque<std::string> outbox_;
    std::deque<std::string> farewells_;  // each goes alone, once everything before it has been read
    std::shared_ptr<HttpJob> poll_;
    std::shared_ptr<HttpJob> post_;
    std::shared_ptr<WebChannel> channel_;
    std::size_t framesUnwritten_ = 0;
    bool probeAnswered_ = false;  // the server has taken the WebSocket of the probe
    IoLoop::Timer giveUp_;        // on the probe, or on leaving

    std::uint64_t messagesQueued_ = 0;
    std::uint64_t messagesHandedOver_ = 0;
    std::uint64_t sent_ = 0;  // messages and heartbeats
    std::uint64_t received_ = 0;
};

}  // namespace mg::net
