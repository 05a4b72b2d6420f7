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

// What a game takes from its content JSON: the version first, then the two latency limits, read as decimals.
struct ContentTakers {
    std::function<void(const std::string& version)> version;
    std::function<void(float restrictPlayerPingValue, float maxPingValue)> limits;
};

// A failure, a limit that is no number among them, is only logged; what was taken before it stays.
Routine GameDataList(Engine& engine, std::string extendurl, ContentTakers take);

}  // namespace mg::kit
