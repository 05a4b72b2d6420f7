/*
 * Carries a record's fields to or from a JSON object, one Field at a time, through the functions
 * that each Field holds.
 */
#include "platform/json/record.h"

namespace mg::record {

void Pass::operator()(std::initializer_list<Field> fields) {
    if (source && !source->isObject()) throw JsonError("a record must be a JSON object");
    for (const Field& field : fields) {
        std::string_view key = field.name;
        if (key.ends_with('_')) key.remove_suffix(1);
        try {
            if (!source) {
                target.set(key, field.write(field.member));
            } else if (const Json* value = source->find(key)) {
                field.read(*value, field.member);
            }
        } catch (const JsonError& error) {
            // Each nested record puts its key in front, as in "player: level: the number is out of
            // range".
            throw JsonError(fmt::format("{}: {}", key, error.what()));
        }
    }
}

void failOutOfRange() {
    throw JsonError("the number is out of range");
}

Json parsePayload(std::string_view text) {
    Json json = Json::parse(text);
    // Reading would otherwise turn null into a record of defaults.
    if (json.isNull()) throw JsonError("the payload is null");
    return json;
}

}  // namespace mg::record
