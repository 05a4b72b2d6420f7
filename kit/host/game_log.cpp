/*
 * Stamps debug lines with a time, keeps them in memory where the options ask for it, and passes
 * them to the engine's log while logging is on.
 */
#include "kit/host/game_log.h"

#include <fmt/core.h>

#include "kit/host/local_time.h"
#include "platform/scene/engine.h"

namespace mg::kit {

void LogGenerator::AddLogs(std::string_view message) {
    // Masked before it is stored, so allLogs holds no unmasked message.
    allLogs.push_back({localTime(engine_, "%m/%d/%Y %H:%M:%S"), engine_.log().masked(message)});
}

void GameLog::MyLog(std::string_view text) const {
    if (!admit(text)) return;
    const auto unixSeconds = static_cast<int64_t>(engine_.clock().unixTime);
    engine_.log().info(options_.stampsTime ? fmt::format("{}  {}", unixSeconds, text) : std::string(text));
}

void GameLog::MyLogWarning(std::string_view text) const {
    if (admit(text)) engine_.log().warning(withTimeOfDay(text));
}

void GameLog::MyLogError(std::string_view text) const {
    if (admit(text)) engine_.log().error(withTimeOfDay(text));
}

// Keeps the line before asking isOn(), so a game with logging off still collects it.
bool GameLog::admit(std::string_view text) const {
    if (options_.keepsLines) engine_.shared<LogGenerator>().AddLogs(text);
    return isOn();
}

std::string GameLog::withTimeOfDay(std::string_view text) const {
    return options_.stampsTime ? fmt::format("{}  {}", localTime(engine_, "%H:%M:%S"), text) : std::string(text);
}

}  // namespace mg::kit
