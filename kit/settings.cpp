/*
 * Builds the settings from JSON and refuses them with std::invalid_argument when a key is missing
 * or has the wrong length. fromJson() checks the keys first and then copies the optional values,
 * for which text() and flag() supply defaults.
 */
#include "kit/settings.h"

#include <fmt/core.h>
#include <algorithm>

#include "platform/cipher/cipher.h"

namespace mg::kit {
namespace {

std::string keyOf(const Settings& settings, std::string_view name, size_t size, size_t otherSize = 0) {
    std::string key = settings.text(name);
    if (key.empty()) throw std::invalid_argument(fmt::format("the setting \"{}\" is missing", name));
    // An `otherSize` of 0 means that there is no second length. It cannot match by accident, since
    // an empty key has been refused above.
    if (key.size() == size || key.size() == otherSize) return key;
    const std::string sizes = otherSize ? fmt::format("{} or {}", size, otherSize) : std::to_string(size);
    throw std::invalid_argument(fmt::format("the setting \"{}\" must have {} characters", name, sizes));
}

bool holdsAesIv(std::string_view base64) {
    try {
        return base64Decode(base64).size() == 16;
    } catch (const CipherError&) {
        // Malformed Base64 becomes a plain no, so that the caller can name the setting in its
        // error.
        return false;
    }
}

}  // namespace

Settings Settings::fromJson(const Json& json) {
    // `all` must be filled first, because keyOf(), text() and flag() look their values up in it.
    Settings settings{.all = json};
    settings.dataKey = keyOf(settings, "dataKey", 16, 24);
    settings.dataIv = keyOf(settings, "dataIv", 8);
    settings.rummyKey = keyOf(settings, "rummyKey", 16, 24);
    settings.apiKey = keyOf(settings, "apiKey", 32);
    settings.apiIv = keyOf(settings, "apiIv", 24);
    // The length alone does not settle it: 24 Base64 characters can hold 16, 17 or 18 bytes,
    // depending on the padding.
    if (!holdsAesIv(settings.apiIv)) throw std::invalid_argument("the setting \"apiIv\" must be 16 bytes in Base64");

    settings.isLoggerEnabled = settings.flag("isLoggerEnabled");
    settings.SaveLogs = settings.flag("SaveLogs");
    settings.developerMode = settings.flag("developerMode");
    settings.developerToken = settings.text("developerToken");
    settings.developerServerUrl = settings.text("developerServerUrl");
    settings.developerPlayerId = settings.text("developerPlayerId");
    settings.developerPlayerName = settings.text("developerPlayerName");
    settings.developerJsonUrl = settings.text("developerJsonUrl");
    return settings;
}

std::string Settings::text(std::string_view name, std::string_view fallback) const {
    const Json& value = all[name];
    // Only a null value gets the fallback; an empty string in the JSON is returned as it is.
    if (value.isNull()) return std::string(fallback);
    return value.asText();
}

bool Settings::flag(std::string_view name) const {
    const Json& value = all[name];
    return !value.isNull() && value.asBool();
}

}  // namespace mg::kit
