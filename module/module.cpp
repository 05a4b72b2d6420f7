/*
 * Builds a session from its JSON settings: they are parsed and shared through the engine, then the
 * games are registered and the launcher opens last. checkSettings() runs the same parsing and
 * drops the result.
 */
#include "module/module.h"

#include "kit/settings.h"
#include "module/games.h"
#include "shell/shell.h"

namespace mg {
namespace {

kit::Settings readSettings(std::string_view text) {
    // The parser's own message could quote a key.
    const Json json = Json::tryParse(text).value_or(Json());
    if (!json.isObject()) throw std::invalid_argument("the settings are not a JSON object");
    return kit::Settings::fromJson(json);
}

}  // namespace

Module::Module(Host& host, EngineOptions options, std::string_view settings) : engine_(host, std::move(options)) {
    const kit::Settings& kept = engine_.shared<kit::Settings>() = readSettings(settings);
    for (const auto& secret :
         {kept.dataKey, kept.dataIv, kept.rummyKey, kept.apiKey, kept.apiIv, kept.developerToken}) {
        // Done before the games are registered and the launcher opens, so the log knows these
        // values by the time they run.
        engine_.log().addSecret(secret);
    }
    registerGames(engine_);
    shell::openLauncher(engine_);
}

void Module::checkSettings(std::string_view settings) {
    readSettings(settings);
}

}  // namespace mg
