#pragma once

#include <string>

#include "platform/json/json.h"

namespace mg::kit {

// What the host configures: keys, addresses and switches. Reached as engine.shared<Settings>().
struct Settings {
    // Throws JsonError or std::invalid_argument for a key that is missing or has the wrong size.
    static Settings fromJson(const Json& json);

    // An optional setting that only one game or the launcher knows of (docs/host.md lists them all): Rummy reads
    // rummyFeedbackServerUrl, rummyBuildType and, in a development build, rummyGameMode, rummyMode, rummyPlayers and
    // rummyRoomId.
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    bool flag(std::string_view name) const;

    std::string dataKey;
    std::string dataIv;
    std::string rummyKey;
    std::string apiKey;
    std::string apiIv;  // Base64

    bool isLoggerEnabled = false;  // debug lines, in sessions that are not live
    bool SaveLogs = false;         // keeps them in memory, live or not

    // A game in developer mode reads no launch record and plays as this account.
    bool developerMode = false;
    std::string developerToken;
    std::string developerServerUrl;
    std::string developerPlayerId;
    std::string developerPlayerName;
    std::string developerJsonUrl;

    Json all;
};

}  // namespace mg::kit
