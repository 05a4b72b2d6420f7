/*
 * Downloads a game's content and hands it over through callbacks. GameDataList awaits
 * fetchContentJson, which fills a record living in the waiting coroutine, and logs a standard
 * exception from the fetch, the parsing or a callback instead of passing it on.
 */
#include "kit/launch/content_json.h"

#include "platform/base/numbers.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::kit {

Routine fetchContentJson(Engine& engine, std::string url, JsonData& result) {
    auto request = engine.network().get(url, {.headers = {{"Content-Type", "application/json"}}});
    co_await request;
    if (!request.ok()) throw NetError(request.error());
    const std::string data = Json::parse(request.body()).at("data").dump();
    engine.log().info(data);
    result = parseRecord<JsonData>(data);
}

Routine GameDataList(Engine& engine, std::string extendurl, ContentTakers take) {
    try {
        JsonData content;
        auto fetch = fetchContentJson(engine, extendurl, content);
        co_await fetch;
        take.version(content.asset_bundle_version);
        // Both limits are parsed before the call is made, so one unreadable number withholds the
        // pair.
        take.limits(parseFloat(content.restrictPlayerPingValue), parseFloat(content.maxPingValue));
    } catch (const std::exception& error) {
        engine.log().info(std::string("Error Json url ") + error.what());
    }
}

}  // namespace mg::kit
