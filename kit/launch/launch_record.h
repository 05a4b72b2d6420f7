#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace mg {
class Engine;
}

namespace mg::kit {

// Whether the text is a JSON object or array, and so needs no decrypting.
bool IsJson(std::string_view input);

// A launch text as it may be logged: an encrypted one by its length only. The log itself masks a plain one's token.
std::string loggableLaunchText(std::string_view text);

// The host's description of a session. A key may be a path, "player_data.user_id". Reading a key that is missing, or
// cannot be converted, throws.
class LaunchRecord {
public:
    enum class Form { PlainOrEncrypted, PlainOnly };

    // Throws JsonError unless the text holds a JSON object. From here on the log masks the record's token.
    LaunchRecord(Engine& engine, std::string_view text, Form form = Form::PlainOrEncrypted);

    const std::string& plainText() const { return plainText_; }
    bool has(std::string_view key) const { return json_.contains(key); }
    const Json& at(std::string_view key) const;

    WireText text(std::string_view key) const { return at(key).asText(); }
    int integer(std::string_view key) const { return at(key).asInt(); }
    bool flag(std::string_view key) const { return at(key).asBool(); }
    std::vector<float> numbers(std::string_view key) const;

    std::string avatar(std::string_view whenNull = "dummy") const;
    Json prizeTable() const;  // null when the record has none

private:
    std::string plainText_;
    Json json_;
};

// Where a game server answers whether it can be reached.
inline std::string reachabilityUrl(const std::string& serverUrl) {
    return serverUrl + "test/check-internet";
}

}  // namespace mg::kit
