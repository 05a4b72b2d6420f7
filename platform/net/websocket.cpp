/*
 * Splits a connection into two halves: Client keeps the caller's handlers and the state on the
 * main thread, and ChannelLink keeps the channel on the I/O thread. Calls on WebSocket pass
 * through Client and hub_->tell() to the link; events return through hub_.deliver() to Client,
 * which checks its state before it runs a handler. Client refers to its link weakly, so a closing
 * link can outlive it and still send what is queued.
 */
#include "platform/net/websocket.h"

#include <utility>

#include "platform/net/hub.h"

namespace mg {
namespace {

// The I/O thread's side: passes what the channel says on to the main thread.
class ChannelLink final : public net::Link, public std::enable_shared_from_this<ChannelLink> {
public:
    ChannelLink(net::Hub& hub, net::Address address, net::WebChannel::Handlers owner)
        : hub_(hub), address_(std::move(address)), owner_(std::move(owner)) {}

    // The analyzer loses track of a std::function once it is a member of the handlers, and calls it a leak.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    void start() override {
        channel_ = hub_.dial(address_, {.onOpen = net::weakCall(this, &ChannelLink::onOpen),
                                        .onMessage = net::weakCall(this, &ChannelLink::onMessage),
                                        .onWritten = [] {},
                                        .onClose = net::weakCall(this, &ChannelLink::end)});
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

    void send(std::string message) {
        if (channel_) channel_->send(std::move(message));
    }

    void close() override {
        // A repeated call changes nothing while the timer is set. A link that is not open yet is
        // aborted, which drops the messages queued so far.
        if (!channel_ || giveUp_) return;
        if (!open_) return abort();
        channel_->close({});
        // The channel waits for its peer, which may never answer, so abort() ends that wait after
        // flushSeconds.
        giveUp_ = hub_.loop().after(hub_.options.flushSeconds, net::weakCall(this, &ChannelLink::abort));
    }

private:
    void onOpen() {
        open_ = true;
        hub_.deliver(owner_.onOpen);
    }

    void onMessage(std::string message) {
        // Read first, because the move below empties the string.
        const std::size_t bytes = message.size();
        // A refused message ends the whole connection: the owner gets an error instead of an
        // unnoticed gap.
        if (!hub_.deliverMessage(std::bind(owner_.onMessage, std::move(message)), bytes)) {
            end("too much arrived while no frames ran");
        }
    }

    void end(std::string error) {
        hub_.deliver(std::bind(owner_.onClose, std::move(error)));
        abort();
    }

    void abort() {
        // With channel_ empty, a send() or close() that arrives later does nothing.
        if (channel_) std::exchange(channel_, nullptr)->abort();
        giveUp_.reset();
        // The temporary pointer keeps the link alive during this call but not after it, so no
        // member may be used from here on, nor in end() after abort().
        hub_.remove(shared_from_this());
    }

    net::Hub& hub_;
    const net::Address address_;
    const net::WebChannel::Handlers owner_;
    std::shared_ptr<net::WebChannel> channel_;
    net::IoLoop::Timer giveUp_;
    bool open_ = false;
};

}  // namespace

class WebSocket::Client final : public net::Ticker, public std::enable_shared_from_this<Client> {
public:
    enum class State { Connecting, Open, Closed };

    Client(std::shared_ptr<net::Hub> hub, Handlers handlers) : hub_(std::move(hub)), handlers_(std::move(handlers)) {}

    // Moves forward only, from Connecting to Open to Closed or straight to Closed, which is final.
    State state = State::Connecting;

    void connect(net::Address address, double timeoutSeconds) {
        auto link = std::make_shared<ChannelLink>(
            *hub_, std::move(address),
            net::WebChannel::Handlers{.onOpen = net::weakCall(this, &Client::onOpen),
                                      .onMessage = net::weakCall(this, &Client::onMessage),
                                      .onClose = net::weakCall(this, &Client::onClose)});
        // Copied before the hub takes over the pointer below.
        link_ = link;
        timeout_.start(timeoutSeconds);
        hub_->add(weak_from_this());
        hub_->open(std::move(link));
    }

    void send(std::string message) {
        if (state != State::Closed) hub_->tell(link_, &ChannelLink::send, std::move(message));
    }

    void close() {
        // Closed is set at once, not when the link has finished, so events already on their way
        // find it and are ignored.
        if (std::exchange(state, State::Closed) != State::Closed) hub_->tell(link_, &ChannelLink::close);
    }

    void tick(double now) override {
        if (state == State::Connecting && timeout_.expired(now)) hub_->call([&] { onClose("connecting timed out"); });
    }

private:
    void onOpen() {
        if (state != State::Connecting) return;
        state = State::Open;
        if (handlers_.onOpen) handlers_.onOpen();
    }

    void onMessage(std::string message) {
        if (state == State::Open && handlers_.onMessage) handlers_.onMessage(message);
    }

    void onClose(std::string error) {
        if (state == State::Closed) return;
        // Comes before the handler, which may call close() or destroy the WebSocket and then finds
        // nothing left to do.
        close();
        if (handlers_.onClose) handlers_.onClose(error);
    }

    const std::shared_ptr<net::Hub> hub_;
    const Handlers handlers_;
    std::weak_ptr<ChannelLink> link_;  // locked only on the I/O thread
    net::Countdown timeout_;
};

WebSocket::WebSocket(Network& network, const std::string& url, Handlers handlers, double connectTimeoutSeconds)
    : client_(std::make_shared<Client>(network.hub_, std::move(handlers))) {
    // A URL that cannot be parsed throws before connect() has registered anything with the hub.
    client_->connect(net::Address::parse(url), connectTimeoutSeconds);
}

WebSocket::~WebSocket() {
    close();
}

bool WebSocket::isOpen() const {
    return client_->state == Client::State::Open;
}

void WebSocket::send(std::string message) {
    client_->send(std::move(message));
}

void WebSocket::close() {
    client_->close();
}

}  // namespace mg
