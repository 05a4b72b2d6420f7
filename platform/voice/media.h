#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/voice/call_types.h"

// What carries the sound of a call. Everything here may block, so it runs on the facility's worker.
namespace mg::voice {

// One try at connecting to one peer. News of an earlier attempt is stale.
struct LinkId {
    ConnectionId peer = 0;
    int attempt = 0;
};

struct MediaEvent {
    enum class Type { Offer, Answer, Candidate, Connected, LinkFailed, MicrophoneFailed };

    Type type;
    LinkId link;
    std::string text;  // a session description, a candidate or an error
};

struct MediaOptions {
    VoiceDevices devices;
    std::string iceServer;
    bool loopback = false;                   // the peers are on this machine
    std::function<void(MediaEvent)> report;  // called on any thread
};

// The microphone, which starts muted, and a link to each peer, which starts silent. Failures are reported, not thrown.
class Media {
public:
    virtual ~Media() = default;

    // Replaces the link to that peer. Reports the answer to `offer`, or without one an offer of its own.
    virtual void open(LinkId link, const std::optional<std::string>& offer) = 0;
    virtual void takeAnswer(ConnectionId peer, const std::string& answer) = 0;
    virtual void addCandidate(ConnectionId peer, const std::string& candidate) = 0;
    virtual void close(ConnectionId peer) = 0;
    virtual void setVolume(ConnectionId peer, float volume) = 0;
    virtual void setMuted(bool muted) = 0;
};

void startMedia();  // throws when there can be no calls
std::unique_ptr<Media> makeMedia(MediaOptions options);

}  // namespace mg::voice
