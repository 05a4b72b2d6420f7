#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/voice/call_types.h"

namespace mg {

class Json;
class Log;
class Network;
class WebSocket;

namespace voice {
class Media;
class Worker;
struct MediaEvent;
}  // namespace voice

// One stay in one conference room, with a connection to every other member. Made by Voice::createCall; destroying it
// leaves the room. It starts muted, and a connection is silent until it is given a volume.
class VoiceCall {
public:
    static constexpr std::size_t kMaxPeers = 7;

    VoiceCall(Network& network, Log& log, std::shared_ptr<voice::Worker> worker, CallConfig config,
              VoiceDevices devices);
    ~VoiceCall();

    void listen(const std::string& room);                   // once; opens the microphone when the room has let us in
    std::vector<CallEvent> advance();                       // once a frame
    void setVolume(ConnectionId connection, float volume);  // 0 to 1
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

private:
    struct Peer {
        bool weOffer = false;  // the later arrival of a pair offers
        bool accepted = false;
        int attempt = 0;
        int failures = 0;  // in a row
        float volume = 0;
    };
    struct Shared;

    void onSignal(const Json& message);
    void onJoined(const Json& peers);
    void onPeerSignal(const std::string& type, ConnectionId id, const Json& message);
    void onMediaEvent(const voice::MediaEvent& event);
    void openLink(ConnectionId id, std::optional<std::string> offer);
    void restart(ConnectionId id);
    void drop(ConnectionId id);
    void fail(const std::string& error);
    void sendTo(ConnectionId id, const char* type, Json message);
    void withMedia(std::function<void(voice::Media&)> job);
    void closeMedia();

    Network& network_;
    Log& log_;
    std::shared_ptr<voice::Worker> worker_;
    CallConfig config_;
    VoiceDevices devices_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<WebSocket> signalling_;
    std::map<ConnectionId, Peer> peers_;
    std::vector<CallEvent> events_;
    bool joined_ = false;
    bool muted_ = true;
};

}  // namespace mg
