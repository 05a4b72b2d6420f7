/*
 * Turns the text that a server sends into a Handshake or a Packet. parsePacket() strips the type
 * digit, the root namespace and an acknowledgement's number, then hands the rest to the reader for
 * that type. Events take a short cut around the JSON parser where their text allows it.
 */
#include "platform/net/packets.h"

#include <algorithm>

#include "platform/json/json.h"

namespace mg::net {
namespace {

// It goes into addresses as it is.
bool isSessionId(const std::string& id) {
    return !id.empty() && std::ranges::all_of(id, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-_.~=").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

Packet eventOf(const Json& array) {
    const Json& argument = array[1];
    const bool isText = argument.isText() || argument.isNull();
    // A text loses its quotes, anything else stays JSON: ["score",7] gives the event score with
    // the text 7.
    return {Packet::kEvent, isText ? argument.asText().str() : argument.dump(), array.at(0).asText()};
}

// Nearly every event is ["name","Base64"]. With nothing escaped in it, its many kilobytes need no JSON parser.
Packet parseEvent(std::string_view json) {
    const auto isPlain = [](std::string_view text) {
        // This also turns away the space and the exclamation mark, which only costs a trip through
        // the parser.
        return std::ranges::all_of(text, [](unsigned char c) { return c > '"' && c < 0x7f && c != '\\'; });
    };
    // Four characters at least, so that the opening and closing pairs cannot overlap: ["] passes
    // both tests with three, and size() - 4 would wrap around.
    if (json.size() >= 4 && json.size() <= Json::kMaxBytes && json.starts_with("[\"") && json.ends_with("\"]")) {
        const std::string_view texts = json.substr(2, json.size() - 4);
        // In ["state","QUJD"] the 12 characters in between have their gap at 5, and the argument
        // starts at 8. A third element would leave a quote in the argument, so the parser takes
        // over.
        if (const std::size_t gap = texts.find("\",\""); gap != std::string_view::npos) {
            const std::string_view name = texts.substr(0, gap);
            const std::string_view argument = texts.substr(gap + 3);
            if (isPlain(name) && isPlain(argument)) return {Packet::kEvent, std::string(argument), std::string(name)};
        }
    }
    return eventOf(Json::parse(json));
}

Packet refusalOf(const Json& reason) {
    const Json& message = reason["message"];
    return {Packet::kConnectError, message.isText() ? message.asText().str() : "the server refused the connection"};
}

}  // namespace

Handshake parseHandshake(std::string_view json) {
    const Json fields = Json::parse(json);
    Handshake handshake{.id = fields.at("sid").asText()};
    // The server counts in milliseconds: 25000 and 20000 make 45 seconds.
    handshake.silenceLimit = (fields.at("pingInterval").asDouble() + fields.at("pingTimeout").asDouble()) / 1000;
    if (!isSessionId(handshake.id) || handshake.silenceLimit <= 0) throw JsonError("its values are out of range");
    if (const Json* limit = fields.find("maxPayload"))
        handshake.maxPayload = static_cast<std::size_t>(limit->asInt64());
    handshake.canUpgrade = std::ranges::count(fields.at("upgrades").items(), Json("websocket")) > 0;
    return handshake;
}

Packet parsePacket(std::string_view packet) {
    if (packet.empty()) throw JsonError("it is empty");
    std::string_view data = packet.substr(1);
    // The root namespace may be spelt out or left off: 2/,["a"] and 2["a"] read the same. A slash
    // that is still there belongs to another namespace.
    if (data.starts_with("/,")) data.remove_prefix(2);
    if (data.starts_with('/')) return {};
    // When nothing but digits is left, the search gives npos, and min() turns that into the whole
    // length.
    data.remove_prefix(std::min(data.find_first_not_of("0123456789"), data.size()));  // an acknowledgement's number
    switch (packet.front()) {
        case Packet::kConnect: return {Packet::kConnect, Json::parse(data).at("sid").asText()};
        case Packet::kDisconnect: return {Packet::kDisconnect};
        case Packet::kEvent: return parseEvent(data);
        case Packet::kAck: return {};
        case Packet::kConnectError: return refusalOf(Json::tryParse(data).value_or(Json()));
        default: throw JsonError("its type is not known");
    }
}

}  // namespace mg::net
