#pragma once

#include <functional>

#include "platform/json/record.h"
#include "platform/scene/routine.h"

namespace mg {
class Engine;
}

namespace mg::kit {

// The "data" of a game's content JSON.
struct JsonData {
    std::string asset_bundle_file;
    std::string android_asset_bundle_file;
    std::string ios_asset_bundle_file;
    std::string asset_bundle_version;
    std::string asset_bundle_Name;
    std::string restrictPlayerPingValue;
    std::string maxPingValue;
};
MG_RECORD(JsonData, asset_bundle_file, android_asset_bundle_file, ios_asset_bundle_file, asset_bundle_version,
          asset_bundle_Name, restrictPlayerPingValue, maxPingValue)

// Fetches a content JSON into `result`. Throws when the request fails or the reply has no "data" object.
Routine fetchContentJson(Engine& engine, std::string url, JsonData& result);

// What a game takes from its content JSON.
struct ContentLimits {
    std::string version;
    float restrictPlayerPingValue = 0;
    float maxPingValue = 0;
};

// A failure is only logged.
Routine GameDataList(Engine& engine, std::string extendurl, std::function<void(const ContentLimits&)> apply);

}  // namespace mg::kit
