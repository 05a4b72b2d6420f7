/*
 * Runs one client connection of the Engine.IO protocol, starting with HTTP polling and moving to a
 * WebSocket when it can. The first poll brings the handshake; from then on one poll waits for
 * packets while one post at a time empties the outbox. If allowed, a probe tests a WebSocket
 * beside them, and the session switches once it is answered and both requests have ended. Events
 * change the state and then call advance(), which starts whatever may run next. Every ending goes
 * through abort(), which takes the session off the hub.
 */
#include "platform/net/engine_session.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/json/json.h"
#include "platform/net/packets.h"

namespace mg::net {
namespace {

// The first character of each packet; the values run on from '0', so a message starts with '4'.
enum PacketType : char { kOpen = '0', kClose, kPing, kPong, kMessage, kUpgrade, kNoop, kBinary = 'b' };

constexpr char kSeparator = '\x1e';
constexpr double kProbeSeconds = 10;

std::atomic<std::uint64_t> handshakesTagged{0};  // over every hub, since one server may serve several

}  // namespace

EngineSession::EngineSession(Hub& hub, Address endpoint, bool upgrade, std::shared_ptr<EngineGauges> gauges,
                             Listener listener)
    : hub_(hub),
      endpoint_(endpoint.with("EIO=4")),
      mayUpgrade_(upgrade),
      gauges_(std::move(gauges)),
      listener_(std::move(listener)) {}

void EngineSession::start() {
    poll();
}

void EngineSession::send(std::string message) {
    ++messagesQueued_;
    enqueue(static_cast<char>(kMessage) + std::move(message));
    advance();
}

void EngineSession::enqueue(std::string packet) {
    // Packets queued while opening wait for the handshake, as advance() does nothing before it.
    // Once the session is leaving, new ones are dropped.
    if (state_ != State::Opening && state_ != State::Open) return;
    ++sent_;
    outbox_.push_back(std::move(packet));
}

void EngineSession::leave(std::string lastMessage) {
    if (state_ == State::Opening) return abort();
    if (state_ != State::Open) return;
    // The server hands events to its listeners a moment after it reads them, and drops them if it has read the
    // disconnect by then. So the last message never shares a request or a packet with what came before it.
    if (!lastMessage.empty()) lastMessage.insert(0, 1, kMessage);
    state_ = State::Leaving;
    if (upgrade_ == Upgrade::Done) {
        channel_->close(std::move(lastMessage));
    } else {
        if (!lastMessage.empty()) farewells_.push_back(std::move(lastMessage));
        farewells_.emplace_back(1, kClose);
        abandonProbe();
    }
    // Set after abandonProbe(), which clears this same timer.
    giveUp_ = hub_.loop().after(hub_.options.flushSeconds, weakCall(this, &EngineSession::abort));
}

void EngineSession::abort() {
    if (state_ == State::Ended) return;
    // Set before the rest, so that a nested call returns at once.
    state_ = State::Ended;
    for (const auto& job : {poll_, post_}) {
        if (job) hub_.http().cancel(*job);
    }
    if (channel_) channel_->abort();
    channel_.reset();
    giveUp_.reset();
    // The pointer made here keeps the session alive until remove() has returned.
    hub_.remove(shared_from_this());
}

void EngineSession::lose(std::string reason) {
    // A session that is leaving or has ended reports no loss, so the listener hears of one at most
    // once.
    if (state_ == State::Opening || state_ == State::Open) {
        hub_.deliver([onLost = listener_.onLost, reason = std::move(reason)] { onLost(reason); });
    }
    abort();
}

// Takes whichever steps are possible now. Called after everything that happens.
void EngineSession::advance() {
    if (state_ != State::Open && state_ != State::Leaving) return;

    // The switch waits until both requests have ended, so that nothing can be overtaken. Posting goes on until the
    // last poll is back: the server takes up to 100 ms to end it.
    if (upgrade_ == Upgrade::Pausing && !poll_) {
        // No new poll is started here either; onPosted() comes back to finish the switch.
        if (post_) return;
        upgrade_ = Upgrade::Done;
        gauges_->upgraded = true;
        giveUp_.reset();
        // Goes ahead of the packets that queued up meanwhile, because the server must see the
        // upgrade before anything else on this channel.
        outbox_.emplace_front(1, kUpgrade);
    }

    if (upgrade_ == Upgrade::Done) {
        // Counted before the loop, which empties the outbox.
        framesUnwritten_ += outbox_.size();
        for (; !outbox_.empty(); outbox_.pop_front()) channel_->send(std::move(outbox_.front()));
        return;
    }
    if (!post_) postBatch();
    if (!poll_ && state_ == State::Open) poll();
}

std::shared_ptr<HttpJob> EngineSession::request(std::optional<std::string> body,
                                                void (EngineSession::*onDone)(HttpResult)) {
    auto job = std::make_shared<HttpJob>();
    Address address = endpoint_.with("transport=polling");
    // Only the opening poll is tagged; report() lists the tag until the session has an id.
    if (state_ == State::Opening && hub_.tagsHandshakes()) {
        handshakeTag_ = std::to_string(++handshakesTagged);
        address = address.with("lockstep=" + handshakeTag_);
    }
    job->url = address.httpUrl();
    job->options.maxBytes = hub_.options.maxMessageBytes;
    job->options.headers = {{"Cache-Control", "no-cache"}};
    if (body) job->options.headers.emplace_back("Content-Type", "text/plain;charset=UTF-8");
    job->postBody = std::move(body);
    job->onDone = [&loop = hub_.loop(), next = weakCall(this, onDone)](HttpResult result) {
        // Posted to the loop, so onPolled() and onPosted() run from there and not inside the HTTP
        // client's own callback.
        loop.post([next, result = std::move(result)]() mutable { next(std::move(result)); });
    };
    hub_.http().start(job);
    return job;
}

void EngineSession::poll() {
    poll_ = request(std::nullopt, &EngineSession::onPolled);
}

void EngineSession::onPolled(HttpResult result) {
    poll_.reset();
    if (state_ == State::Leaving) return;  // only the posts still matter
    if (result.failure != HttpFailure::None) return lose(std::move(result.error));
    std::string_view rest = result.body;
    // One body may carry several packets. Any of them can end the session, and the rest are then
    // ignored.
    while (state_ != State::Ended) {
        const std::size_t end = rest.find(kSeparator);
        onPacket(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    advance();
}

void EngineSession::postBatch() {
    std::string body;
    for (; !outbox_.empty(); outbox_.pop_front()) {
        const std::string& packet = outbox_.front();
        // The first packet goes in whatever its size, or one above the limit would block the
        // outbox for good. With a limit of 10 and packets of 4, two fit (4 + 1 + 4 = 9) and the
        // third waits for the next post.
        if (!body.empty() && body.size() + 1 + packet.size() > maxPayload_) break;
        if (!body.empty()) body += kSeparator;
        body += packet;
        messagesHandedOver_ += packet.front() == kMessage;
    }
    // Leaving empties the outbox first, then posts each farewell alone. When a post returns and
    // nothing is left, the session ends.
    if (body.empty() && state_ == State::Leaving) {
        if (farewells_.empty()) return abort();
        body = std::move(farewells_.front());
        farewells_.pop_front();
    }
    if (!body.empty()) post_ = request(std::move(body), &EngineSession::onPosted);
}

void EngineSession::onPosted(HttpResult result) {
    post_.reset();
    if (result.failure != HttpFailure::None) return lose(std::move(result.error));
    // Only one post is in flight at a time, so all that was handed over has now been written.
    gauges_->messagesWritten = messagesHandedOver_;
    advance();
}

void EngineSession::probe() {
    upgrade_ = Upgrade::Probing;
    probeAnswered_ = false;
    channel_ =
        hub_.dial(endpoint_.with("transport=websocket"), {.onOpen = weakCall(this, &EngineSession::onProbeOpen),
                                                          .onMessage = weakCall(this, &EngineSession::onFrame),
                                                          .onWritten = weakCall(this, &EngineSession::onFrameWritten),
                                                          .onClose = weakCall(this, &EngineSession::onChannelClosed)});
    // Stands for the probe frame sent next.
    framesUnwritten_ = 1;
    channel_->send("2probe");
    // The limit covers the pause as well as the probe, as the timer is cleared only at the switch
    // or when the probe is given up.
    giveUp_ = hub_.loop().after(kProbeSeconds, weakCall(this, &EngineSession::abandonProbe));
}

void EngineSession::abandonProbe() {
    if (channel_) channel_->abort();
    channel_.reset();
    giveUp_.reset();
    framesUnwritten_ = 0;
    upgrade_ = Upgrade::None;
    // Restarts polling if the pause had stopped it. The session then stays with polling, since
    // only the handshake starts a probe.
    advance();
}

void EngineSession::onProbeOpen() {
    probeAnswered_ = true;
}

void EngineSession::onFrame(std::string frame) {
    if (upgrade_ == Upgrade::Done) {
        onPacket(frame);
    } else if (upgrade_ == Upgrade::Probing && frame == "3probe") {
        upgrade_ = Upgrade::Pausing;
    } else {
        // Before the switch the probe's answer is the only frame expected, and just once.
        return abandonProbe();
    }
    advance();
}

void EngineSession::onFrameWritten() {
    if (state_ != State::Open) return;
    // Single frames are not matched to messages, so the gauge moves only when none is unwritten,
    // and then everything queued has gone. Before the switch, onPosted() sets it.
    if (--framesUnwritten_ == 0 && upgrade_ == Upgrade::Done) gauges_->messagesWritten = messagesQueued_;
}

void EngineSession::onChannelClosed(std::string error) {
    // Until the switch polling still carries the session, so a closed channel costs only the
    // probe.
    if (upgrade_ != Upgrade::Done) return abandonProbe();
    lose(error.empty() ? "the server closed the connection" : std::move(error));
}

void EngineSession::onPacket(std::string_view packet) {
    if (state_ == State::Leaving) return;
    // The open packet must come first and only once: a message while opening fails this test, and
    // so does a second open packet.
    if (packet.empty() || (packet.front() == kOpen) != (state_ == State::Opening)) return lose("a malformed packet");
    ++gauges_->packetsHeard;
    const std::string_view data = packet.substr(1);
    switch (packet.front()) {
        case kOpen: return onHandshake(data);
        case kClose: return lose("the server closed the connection");
        // The pong is only queued; the caller's advance() sends it.
        case kPing: ++received_; return enqueue(static_cast<char>(kPong) + std::string(data));
        case kMessage: {
            ++received_;
            // The text is copied, since `packet` is a view into a body or frame that is gone by
            // the time the callback runs.
            auto callback = [onMessage = listener_.onMessage, text = std::string(data)]() mutable {
                onMessage(std::move(text));
            };
            if (!hub_.deliverMessage(std::move(callback), data.size())) lose("too much arrived while no frames ran");
            return;
        }
        case kPong:
        case kNoop:
        case kBinary: return;
        default: return lose("a malformed packet");
    }
}

void EngineSession::onHandshake(std::string_view json) {
    Handshake handshake;
    try {
        handshake = parseHandshake(json);
    } catch (const JsonError&) {
        return lose("a malformed handshake");
    }
    id_ = handshake.id;
    maxPayload_ = handshake.maxPayload;
    gauges_->silenceLimit = handshake.silenceLimit;
    // Must come before advance(), whose requests have to carry the session's id.
    endpoint_ = endpoint_.with("sid=" + id_);
    state_ = State::Open;
    advance();
    if (handshake.canUpgrade && mayUpgrade_) probe();
}

void EngineSession::report(NetworkTraffic& traffic) const {
    if (state_ == State::Opening) {
        ++traffic.requests;
        if (!handshakeTag_.empty()) traffic.handshakes.push_back(handshakeTag_);
        return;
    }
    traffic.sessions.push_back({id_, sent_, received_});
    // A probe that the server has not yet taken waits for its answer as a handshake does: a server may hold it.
    const bool probeWaits = upgrade_ == Upgrade::Probing && !probeAnswered_;
    if (probeWaits) ++traffic.requests;
    // Its first frame waits with it, unwritten.
    const bool upgrading = (upgrade_ == Upgrade::Probing || upgrade_ == Upgrade::Pausing) && !probeWaits;
    // A waiting poll alone does not count as a change, since an idle polling session keeps one
    // open.
    traffic.changing |= state_ == State::Leaving || upgrading || post_ || (framesUnwritten_ > 0 && !probeWaits);
}

}  // namespace mg::net
