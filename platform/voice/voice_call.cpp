/*
 * Runs one member's side of a conference. listen() opens the signalling socket, the "joined" reply
 * creates the media and a link to each listed member, and later messages change the peer table and
 * post jobs to the worker. Media is touched in worker jobs alone; its events come back through an
 * inbox under a mutex, which advance() empties. Each link carries an attempt number, by which
 * messages and events from a link since replaced are told apart and dropped.
 */
#include "platform/voice/voice_call.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/json/json.h"
#include "platform/net/websocket.h"
#include "platform/voice/media.h"
#include "platform/voice/worker.h"

namespace mg {
namespace {

using voice::Media;
using voice::MediaEvent;

bool isLoopback(std::string_view url) {
    url.remove_prefix(std::min(url.size(), url.find("://") + 3));
    const std::string_view host = url.substr(0, url.find_first_of(":/"));
    return host == "127.0.0.1" || host == "localhost";
}

std::string textOf(const Json& message, std::string_view key) {
    return message.at(key).asText();
}

}  // namespace

// Outlives the call until the worker has closed the media.
struct VoiceCall::Shared {
    std::mutex mutex;
    std::vector<MediaEvent> inbox;
    // Declared last, so it is destroyed before the mutex and inbox that its reporter writes to.
    std::unique_ptr<Media> media;  // the worker's alone
};

VoiceCall::VoiceCall(Network& network, Log& log, std::shared_ptr<voice::Worker> worker, CallConfig config,
                     VoiceDevices devices)
    : network_(network),
      log_(log),
      worker_(std::move(worker)),
      config_(std::move(config)),
      devices_(std::move(devices)),
      shared_(std::make_shared<Shared>()) {}

VoiceCall::~VoiceCall() {
    closeMedia();
}

void VoiceCall::listen(const std::string& room) {
    WebSocket::Handlers handlers{
        .onOpen = [] {},
        .onMessage =
            [this](const std::string& text) {
                // A JsonError, from the parsing or from a field that onSignal() reads, costs this
                // one message and not the call.
                try {
                    onSignal(Json::parse(text));
                } catch (const JsonError& error) {
                    log_.warning(fmt::format("Voice: ignored a bad signalling message: {}", error.what()));
                }
            },
        .onClose = [this](const std::string& error) { fail(error.empty() ? "the signalling server left" : error); },
    };
    try {
        signalling_ = std::make_unique<WebSocket>(network_, config_.signallingUrl, std::move(handlers));
        signalling_->send(Json::object({{"type", "join"}, {"room", room}}).dump());
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

std::vector<CallEvent> VoiceCall::advance() {
    std::vector<MediaEvent> arrived;
    {
        const std::lock_guard lock(shared_->mutex);
        // Swapped out so that the lock is not held while the events are handled, and the media can
        // go on reporting.
        arrived.swap(shared_->inbox);
    }
    for (const MediaEvent& event : arrived) onMediaEvent(event);
    // Taken after the inbox is handled, since that adds to events_; what signalling has raised
    // since the last call goes out with it.
    return std::exchange(events_, {});
}

void VoiceCall::setVolume(ConnectionId connection, float volume) {
    const auto found = peers_.find(connection);
    if (found == peers_.end()) return;
    // The clamped volume is kept in the peer as well, because openLink() must give it to the new
    // link after a restart.
    volume = found->second.volume = std::clamp(volume, 0.0f, 1.0f);
    withMedia([=](Media& media) { media.setVolume(connection, volume); });
}

void VoiceCall::setMuted(bool muted) {
    muted_ = muted;
    // Before the room has let us in there is no media and this job does nothing, so onJoined()
    // calls setMuted() again.
    withMedia([=](Media& media) { media.setMuted(muted); });
}

void VoiceCall::onSignal(const Json& message) {
    const std::string type = textOf(message, "type");
    // Tested before joined_, as a refusal ends the call at any stage. Until "joined" comes, all
    // other types are ignored.
    if (type == "refused") return fail(textOf(message, "reason"));
    if (!joined_) {
        if (type == "joined") onJoined(message.at("peers"));
    } else if (type == "left") {
        drop(message.at("id").asInt());
    } else if (message.contains("from")) {
        onPeerSignal(type, message.at("from").asInt(), message);
    }
}

void VoiceCall::onJoined(const Json& peers) {
    joined_ = true;
    voice::MediaOptions options{
        .devices = devices_,
        .iceServer = config_.iceServer,
        .loopback = isLoopback(config_.signallingUrl),
        .report =
            [&shared = *shared_](MediaEvent event) {
                const std::lock_guard lock(shared.mutex);
                shared.inbox.push_back(std::move(event));
            },
    };
    // Posted ahead of the links below; jobs run in order, so each of them finds the media made.
    worker_->post([shared = shared_, options = std::move(options)] { shared->media = voice::makeMedia(options); });
    setMuted(muted_);
    for (const Json& peer : peers) {
        const ConnectionId id = peer.asInt();
        // Members beyond kMaxPeers and repeated ids are passed over: of nine different ids, the
        // first seven get a link.
        if (peers_.size() < kMaxPeers && peers_.try_emplace(id, Peer{.weOffer = true}).second) openLink(id, {});
    }
}

void VoiceCall::onPeerSignal(const std::string& type, ConnectionId id, const Json& message) {
    if (type == "bye") return drop(id);
    const auto found = peers_.find(id);
    if (type == "offer") {
        // Both fields are read before the table changes, so a message that lacks one throws
        // without leaving a half-made peer.
        const int attempt = message.at("attempt").asInt();
        std::string offer = textOf(message, "sdp");
        // A newcomer needs a free place. A known peer may offer again, which is how its restart
        // arrives, but not where the offering is ours.
        if (found == peers_.end() ? peers_.size() >= kMaxPeers : found->second.weOffer) return;
        peers_[id].attempt = attempt;
        return openLink(id, std::move(offer));
    }
    if (found == peers_.end() || message["attempt"] != found->second.attempt) return;
    if (type == "candidate") {
        withMedia([id, text = textOf(message, "candidate")](Media& media) { media.addCandidate(id, text); });
    } else if (type == "answer" && found->second.weOffer) {
        withMedia([id, text = textOf(message, "sdp")](Media& media) { media.takeAnswer(id, text); });
    } else if (type == "restart" && found->second.weOffer) {
        restart(id);
    }
}

void VoiceCall::onMediaEvent(const MediaEvent& event) {
    using Type = MediaEvent::Type;
    if (event.type == Type::MicrophoneFailed) return log_.warning("Voice: no microphone: " + event.text);

    const auto [id, attempt] = event.link;
    const auto found = peers_.find(id);
    // Once a restart has raised the attempt from 0 to 1, events still queued for attempt 0 stop
    // here.
    if (found == peers_.end() || found->second.attempt != attempt) return;
    Peer& peer = found->second;
    if (event.type == Type::Offer || event.type == Type::Answer) {
        sendTo(id, event.type == Type::Offer ? "offer" : "answer", Json::object({{"sdp", event.text}}));
    } else if (event.type == Type::Candidate) {
        sendTo(id, "candidate", Json::object({{"candidate", event.text}}));
    } else if (event.type == Type::Connected) {
        peer.failures = 0;
        // Accepted is raised at the first connection only; a link that comes back after a restart
        // raises nothing.
        if (!std::exchange(peer.accepted, true)) events_.push_back({CallEvent::Type::Accepted, id});
    } else {
        log_.warning(fmt::format("Voice: connection {} failed: {}", id, event.text));
        // Only the offering side restarts a link. The other side asks for it, so that the two do
        // not offer at once.
        if (peer.weOffer) return restart(id);
        sendTo(id, "restart", {});
    }
}

void VoiceCall::openLink(ConnectionId id, std::optional<std::string> offer) {
    // The peer is copied into the job, since the table may have changed by the time the worker
    // runs it.
    withMedia([id, peer = peers_.at(id), offer = std::move(offer)](Media& media) {
        media.open({id, peer.attempt}, offer);
        media.setVolume(id, peer.volume);
    });
}

void VoiceCall::restart(ConnectionId id) {
    Peer& peer = peers_.at(id);
    // With maxIceRestarts at 2, the first two failures in a row restart the link and the third
    // gives it up. The "bye" goes before drop(), as sendTo() looks the peer up.
    if (++peer.failures > config_.maxIceRestarts) {
        sendTo(id, "bye", {});
        return drop(id);
    }
    ++peer.attempt;
    openLink(id, {});
}

void VoiceCall::drop(ConnectionId id) {
    const auto peer = peers_.extract(id);
    // An unknown id is ignored, so a "bye" followed by "left" raises Ended once, and only for a
    // peer that was accepted.
    if (!peer) return;
    withMedia([id](Media& media) { media.close(id); });
    if (peer.mapped().accepted) events_.push_back({CallEvent::Type::Ended, id});
}

void VoiceCall::fail(const std::string& error) {
    // This one event stands for the whole call: the peers cleared below raise no Ended.
    events_.push_back({joined_ ? CallEvent::Type::ConnectionFailed : CallEvent::Type::ListeningFailed, 0, error});
    peers_.clear();
    closeMedia();
    if (signalling_) signalling_->close();
}

void VoiceCall::sendTo(ConnectionId id, const char* type, Json message) {
    // The id must still be in peers_, or at() throws.
    signalling_->send(message.set("type", type).set("to", id).set("attempt", peers_.at(id).attempt).dump());
}

void VoiceCall::withMedia(std::function<void(Media&)> job) {
    worker_->post([shared = shared_, job = std::move(job)] {
        if (shared->media) job(*shared->media);
    });
}

void VoiceCall::closeMedia() {
    // The job holds its own reference to Shared, so the call can be destroyed without waiting for
    // it.
    worker_->post([shared = shared_] { shared->media.reset(); });
}

}  // namespace mg
