/*
 * Turns a launch text, plain or encrypted, into a JSON object that is read by key. The constructor
 * settles the form, parses the text and registers the token with the log, so the accessors can
 * count on an object being there.
 */
#include "kit/launch/launch_record.h"

#include <fmt/core.h>

#include "kit/cipher/text_cipher.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::kit {

bool IsJson(std::string_view input) {
    const std::string_view text = trimmed(input);
    // A bare number or a quoted string is valid JSON as well, but must not count here: "123" fails
    // this test and goes on to be decrypted.
    const bool bracketed =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
    return bracketed && Json::tryParse(text);
}

std::string loggableLaunchText(std::string_view text) {
    return IsJson(text) ? std::string(text) : fmt::format("({} characters)", text.size());
}

LaunchRecord::LaunchRecord(Engine& engine, std::string_view text, Form form) : plainText_(text) {
    // A text that does not decrypt becomes an empty one, which the object check below then
    // refuses.
    if (form == Form::PlainOrEncrypted && !IsJson(text)) plainText_ = dataCipher(engine).Decrypt(text).value_or("");
    // The parser's own message would quote the text, and perhaps a piece of the token.
    json_ = Json::tryParse(plainText_).value_or(Json());
    // An array such as [1] passes IsJson() and is stopped only here.
    if (!json_.isObject()) throw JsonError("the launch record is not a JSON object");
    if (const Json& token = json_["auth_token"]; token.isText()) engine.log().addSecret(token.asText());
}

const Json& LaunchRecord::at(std::string_view key) const {
    const Json* value = &json_;
    // "player_data.user_id" steps from the root to player_data, then to user_id. A name that
    // itself holds a dot cannot be reached.
    for (const std::string& name : split(key, '.')) value = &value->at(name);
    return *value;
}

std::vector<float> LaunchRecord::numbers(std::string_view key) const {
    std::vector<float> numbers;
    for (const Json& number : at(key)) numbers.push_back(number.asFloat());
    return numbers;
}

std::string LaunchRecord::avatar(std::string_view whenNull) const {
    const WireText name = text("player_data.avatar");
    return name.valueOr(whenNull);
}

Json LaunchRecord::prizeTable() const {
    const Json& table = json_["price_breakup"];
    if (!table.isNull() && !table.isArray()) throw JsonError("price_breakup is not an array");
    return table;
}

}  // namespace mg::kit
