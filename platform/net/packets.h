#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading what a server sends. Both functions take any bytes at all, and throw JsonError for what is malformed.
namespace mg::net {

// The content of Engine.IO's open packet.
struct Handshake {
    std::string id;
    double silenceLimit = 0;  // seconds
    std::size_t maxPayload = 1'000'000;
    bool canUpgrade = false;
};

Handshake parseHandshake(std::string_view json);

// A Socket.IO packet.
struct Packet {
    // An acknowledgement also stands for whatever belongs to another namespace: neither is acted on.
    enum Type : char { kConnect = '0', kDisconnect, kEvent, kAck, kConnectError };

    Type type = kAck;
    std::string text;  // the socket's id, the event's argument, or the reason for a refusal
    std::string event;
};

Packet parsePacket(std::string_view packet);

}  // namespace mg::net
