#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace mg {

// Another member of the room, as the signalling server numbers them.
using ConnectionId = int;

struct CallConfig {
    std::string signallingUrl;
    std::string iceServer;   // stun://host:port or turn(s)://user:password@host:port; empty: direct routes only
    int maxIceRestarts = 0;  // how often in a row a broken connection is made anew before it counts as ended
};

struct CallEvent {
    // After either failure the call does nothing more.
    enum class Type { Accepted, Ended, ConnectionFailed, ListeningFailed };

    Type type;
    ConnectionId connection = 0;
    std::string error;
};

// Where sound comes from and goes to, as GStreamer pipeline descriptions.
struct VoiceDevices {
    static constexpr int kSampleRate = 48000;

    std::string microphone;
    std::string speaker;
    // Gets every block of mono sound on its way to the speaker, on that connection's own thread.
    std::function<void(std::span<const std::int16_t>)> onPlayed;
};

}  // namespace mg
