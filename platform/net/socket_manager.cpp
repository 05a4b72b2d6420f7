/*
 * Keeps one Socket.IO connection to a server and brings it back after a loss. SocketManager is a
 * handle; its Client holds the state, the callbacks and the timing, and makes a new EngineSession
 * for each attempt. Packets go out through hub_->tell() and come back through whileCurrent() to
 * onMessage(), which has them parsed and dispatched. What depends on time happens in tick(). State
 * is settled before callbacks run, since a callback may open, close or destroy the manager.
 */
#include "platform/net/socket_manager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/net/engine_session.h"
#include "platform/net/packets.h"

namespace mg {
namespace {

using net::EngineSession;
using net::Packet;

net::Address endpointOf(const std::string& url) {
    net::Address address = net::Address::parse(url);
    // The path /game becomes /game/socket.io/, and one that ends in /socket.io gets only its
    // slash.
    if (!address.path.ends_with('/')) address.path += '/';
    if (!address.path.ends_with("/socket.io/")) address.path += "socket.io/";
    return address;
}

std::string eventPacket(std::string_view event, const Json& argument) {
    // The type digit stands right before the JSON array: the event move with 7 becomes
    // 2["move",7].
    return static_cast<char>(Packet::kEvent) + Json::array({event, argument}).dump();
}

}  // namespace

// The Socket.IO protocol and the reconnecting, on the main thread. Callbacks keep it alive while they run.
class SocketManager::Client final : public net::Ticker, public std::enable_shared_from_this<Client> {
public:
    enum class State { Closed, Connecting, Connected, Waiting };
    template <class... Args>
    using Handlers = std::vector<std::function<void(Args...)>>;

    Client(std::shared_ptr<net::Hub> hub, net::Address endpoint, SocketOptions options)
        : hub_(std::move(hub)), endpoint_(std::move(endpoint)), options_(options) {}

    State state = State::Closed;
    std::string id;
    Handlers<> connectHandlers;
    Handlers<> disconnectHandlers;
    Handlers<const std::string&> errorHandlers;
    std::map<std::string, Handlers<const std::string&>, std::less<>> eventHandlers;
    bool dropped = false;  // its manager is gone

    // The state is tested first, as gauges_ is null until the first attempt.
    bool upgraded() const { return state == State::Connected && gauges_->upgraded; }

    void open() {
        if (state != State::Closed) return;
        failures_ = 0;
        attempt();
    }

    void close() {
        // Read before leave(), which resets the state. A close() from within a disconnect callback
        // finds Closed and announces nothing more.
        const bool wasConnected = state == State::Connected;
        leave(wasConnected ? std::string(1, Packet::kDisconnect) : std::string());
        if (wasConnected) announce(disconnectHandlers);
    }

    bool emit(std::string packet) {
        if (state != State::Connected) return false;
        send(std::move(packet));
        return true;
    }

    void hurry() {
        // While connecting or connected this only resets the count, so that the next loss starts
        // from the shortest delay.
        failures_ = 0;
        if (state == State::Waiting) countdown_.start(nextDelay());
    }

    void emitVolatile(std::string packet) {
        if (state == State::Connected && !congested_) send(std::move(packet));
    }

    void tick(double now) override {
        if (state == State::Connected) {
            // Congested means that messages handed over by the previous tick are still unwritten:
            // with 5 sent by then and 4 written, volatile events are held back. Those sent since
            // then do not count yet.
            congested_ = gauges_->messagesWritten < std::exchange(sentByLastTick_, sent_);
            const std::uint64_t heard = gauges_->packetsHeard;
            // Anything heard renews the patience. heardByLastTick_ stays 0 while connecting, so
            // packets heard in that time make the first connected tick replace the connect timeout
            // with the silence limit.
            if (heard != std::exchange(heardByLastTick_, heard)) countdown_.start(gauges_->silenceLimit);
        }
        if (!countdown_.expired(now)) return;
        if (state == State::Waiting) return attempt();
        onLost(state == State::Connected ? "the server fell silent" : "connecting timed out");
    }

private:
    // For the current session only: what an earlier one still had on its way is dropped.
    std::function<void(std::string)> whileCurrent(void (Client::*method)(std::string)) {
        // The generation is copied now and compared on delivery. forgetSession() raises it, which
        // cuts off the old session at once, even if its messages are already on their way.
        return [weak = weak_from_this(), method, generation = generation_](std::string text) {
            const auto self = weak.lock();
            if (self && self->generation_ == generation) (*self.*method)(std::move(text));
        };
    }

    void attempt() {
        state = State::Connecting;
        countdown_.start(options_.connectTimeout);
        // Fresh gauges for each attempt, so that an old session still winding down cannot add to
        // the new one's counts.
        gauges_ = std::make_shared<net::EngineGauges>();
        sent_ = sentByLastTick_ = heardByLastTick_ = 0;
        congested_ = false;
        auto session = std::make_shared<EngineSession>(
            *hub_, endpoint_, options_.upgrade, gauges_,
            EngineSession::Listener{whileCurrent(&Client::onMessage), whileCurrent(&Client::onLost)});
        session_ = session;
        // The client keeps only a weak reference and gives its strong one to the hub. The connect
        // packet follows at once and comes before any event, since emit() refuses until the server
        // has answered.
        hub_->open(std::move(session));
        send(std::string(1, Packet::kConnect));
    }

    void send(std::string packet) {
        ++sent_;
        hub_->tell(session_, &EngineSession::send, std::move(packet));
    }

    void forgetSession() {
        ++generation_;
        state = State::Closed;
        id.clear();
        session_.reset();
        countdown_.stop();
    }

    void leave(std::string lastPacket) {
        if (!session_.expired()) hub_->tell(session_, &EngineSession::leave, std::move(lastPacket));
        forgetSession();
    }

    void onLost(std::string reason) {
        // The retry is set up before any callback runs, so an error callback that calls close()
        // stops it. That close() finds Waiting, not Connected, and so does not announce the
        // disconnect a second time.
        const bool wasConnected = state == State::Connected;
        hub_->tell(session_, &EngineSession::abort);
        forgetSession();
        tryAgainLater();
        announce(errorHandlers, reason);
        if (wasConnected) announce(disconnectHandlers);
    }

    void tryAgainLater() {
        if (!options_.reconnection) return;
        state = State::Waiting;
        countdown_.start(nextDelay());
    }

    double nextDelay() {
        // With the default options the base is 1, 2, 4, then 8 seconds. A random 0.25 gives a
        // spread of 0.5 * -0.5 = -0.25, so the third delay is 3 seconds. The maximum comes last
        // and cuts the fourth from 6 to 5. The exponent stops at 20, which keeps the power finite
        // through a long outage.
        const double delay = std::ldexp(options_.reconnectionDelay, std::min(failures_++, 20));
        const double spread = options_.randomizationFactor * (2 * hub_->random() - 1);
        return std::min(delay * (1 + spread), options_.reconnectionDelayMax);
    }

    void onMessage(std::string packet) {
        try {
            onPacket(net::parsePacket(packet));
        } catch (const JsonError& error) {
            // Reconnecting would not help: the server would only say the same again.
            hub_->warn(fmt::format("Skipped a malformed Socket.IO packet: {}", error.what()));
        }
    }

    void onPacket(const Packet& packet) {
        switch (packet.type) {
            case Packet::kConnect: return onConnected(packet.text);
            case Packet::kEvent: return onEvent(packet.event, packet.text);
            case Packet::kDisconnect: return onSentAway();
            case Packet::kConnectError: return onRefused(packet.text);
            case Packet::kAck: return;
        }
    }

    void onConnected(std::string socketId) {
        if (state != State::Connecting) return;
        state = State::Connected;
        id = std::move(socketId);
        // Reset here and not when the session opens, so that a server which takes the session but
        // refuses the socket still meets growing delays.
        failures_ = 0;
        announce(connectHandlers);
    }

    void onEvent(const std::string& event, const std::string& payload) {
        const auto found = eventHandlers.find(event);
        if (state != State::Connected || found == eventHandlers.end()) return;
        const int generation = generation_;
        // A copy, because a handler may add or remove handlers for this event. The generation
        // stops the rest once one of them has closed the connection.
        for (const auto& handler : std::vector(found->second)) {
            if (generation_ == generation) hub_->call([&] { handler(payload); });
        }
    }

    // A server that hangs up, or turns an attempt away, may take the player back a moment later: the game cannot
    // tell either from a lost connection, and must not be left without one.
    void onSentAway() {
        const bool wasConnected = state == State::Connected;
        leave({});
        tryAgainLater();
        if (wasConnected) announce(disconnectHandlers);
    }

    void onRefused(const std::string& message) {
        if (state != State::Connecting) return;
        leave({});
        tryAgainLater();
        announce(errorHandlers, message);
    }

    // From a copy: a handler may add others.
    template <class Handler, class... Args>
    void announce(std::vector<Handler> handlers, const Args&... args) {
        for (const Handler& handler : handlers) {
            // Tested before each handler, since any of them may destroy the manager, and none may
            // run after that.
            if (!dropped) hub_->call([&] { handler(args...); });
        }
    }

    const std::shared_ptr<net::Hub> hub_;
    const net::Address endpoint_;
    const SocketOptions options_;

    std::weak_ptr<EngineSession> session_;  // locked only on the I/O thread
    std::shared_ptr<net::EngineGauges> gauges_;
    // Raised whenever a session is given up; what was bound to an older value does nothing.
    int generation_ = 0;
    int failures_ = 0;
    net::Countdown countdown_;  // to the connect timeout, the end of patience with silence, or the next attempt
    std::uint64_t sent_ = 0;
    std::uint64_t sentByLastTick_ = 0;
    std::uint64_t heardByLastTick_ = 0;
    bool congested_ = false;
};

SocketManager::SocketManager(Network& network, const std::string& url, SocketOptions options)
    : client_(std::make_shared<Client>(network.hub_, endpointOf(url), options)) {
    network.hub_->add(client_);
}

SocketManager::~SocketManager() {
    // Set first, so that close() runs no callbacks; it still sends the disconnect packet if
    // connected.
    client_->dropped = true;
    client_->close();
}

void SocketManager::open() {
    client_->open();
}

void SocketManager::close() {
    const auto client = client_;  // a disconnect callback may destroy this
    client->close();
}

void SocketManager::hurry() {
    client_->hurry();
}

bool SocketManager::connected() const {
    return client_->state == Client::State::Connected;
}

bool SocketManager::active() const {
    return client_->state != Client::State::Closed;
}

const std::string& SocketManager::id() const {
    return client_->id;
}

bool SocketManager::upgraded() const {
    return client_->upgraded();
}

void SocketManager::onConnect(std::function<void()> handler) {
    client_->connectHandlers.push_back(std::move(handler));
}

void SocketManager::onDisconnect(std::function<void()> handler) {
    client_->disconnectHandlers.push_back(std::move(handler));
}

void SocketManager::onError(std::function<void(const std::string&)> handler) {
    client_->errorHandlers.push_back(std::move(handler));
}

void SocketManager::on(std::string_view event, EventHandler handler) {
    client_->eventHandlers[std::string(event)].push_back(std::move(handler));
}

void SocketManager::off(std::string_view event) {
    client_->eventHandlers.erase(std::string(event));
}

bool SocketManager::emit(std::string_view event, const Json& argument) {
    return client_->emit(eventPacket(event, argument));
}

void SocketManager::emitVolatile(std::string_view event, const Json& argument) {
    client_->emitVolatile(eventPacket(event, argument));
}

}  // namespace mg
