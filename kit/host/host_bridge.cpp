/*
 * Wraps the calls into the host app, from plain one-line forwards to the guarded ones for
 * quitting, analytics and crash reports. Analytics data passes through two filters before it
 * leaves: texts are masked one by one, then token members are dropped, and the match id is spliced
 * into the finished JSON. Leaving goes through quitAfter(), which logs a HostError and quits all
 * the same.
 */
#include "kit/host/host_bridge.h"

#include <fmt/core.h>

#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

// Works at any depth: {"a": {"auth": 1, "b": 2}} becomes {"a": {"b": 2}}. Only these exact key
// names are dropped, and a value that is neither array nor object is returned as it is.
Json withoutTokens(const Json& data) {
    if (data.isArray()) {
        Json list = Json::array();
        for (const Json& item : data) list.push(withoutTokens(item));
        return list;
    }
    if (!data.isObject()) return data;
    Json object = Json::object();
    for (const auto& [key, value] : data.members()) {
        if (key != "authToken" && key != "auth_token" && key != "auth") object.set(key, withoutTokens(value));
    }
    return object;
}

// Text by text: masking the finished JSON could cut across its quotes.
Json withSecretsMasked(const Json& data, const Log& log) {
    if (data.isText()) return log.masked(data.asText());
    // Numbers, booleans and null start as their own copy and come back unchanged. Member names are
    // not masked, only the texts under them.
    Json masked = data.isArray() ? Json::array() : data.isObject() ? Json::object() : data;
    if (data.isArray()) {
        for (const Json& item : data) masked.push(withSecretsMasked(item, log));
    } else if (data.isObject()) {
        for (const auto& [key, value] : data.members()) masked.set(key, withSecretsMasked(value, log));
    }
    return masked;
}

}  // namespace

std::string analyticsText(std::string_view eventName, const Json& data, std::string_view matchId) {
    const Json shown = withoutTokens(data);
    // "data" has to be the last member, because the splice below counts closing braces from the
    // end of the text.
    std::string text = Json::object({{"eventName", eventName}, {"data", shown}}).dump();
    // The match id becomes the last member of the data where that is an object, and else of the record itself.
    const size_t closingBraces = shown.isObject() ? 2 : 1;
    // {"a": 1} ends the text with two braces, so the id goes in before both, after a comma. An
    // empty object takes no comma, as nothing precedes the id. Null data ends with one brace, and
    // the id follows it as a member of the record.
    const std::string_view separator = shown.isObject() && shown.empty() ? "" : ", ";
    return text.insert(text.size() - closingBraces, fmt::format("{}\"matchId\": {}", separator, Json(matchId).dump()));
}

std::optional<std::string> HostBridge::launchText() {
    return engine_.host().extra("data");
}
bool HostBridge::hasArguments() {
    return engine_.host().hasExtra("arguments");
}
void HostBridge::halvoBack() {
    engine_.host().call("halvoBack");
}
void HostBridge::halvoAddCoin() {
    engine_.host().call("halvoAddCoin");
}
void HostBridge::onBackClick() {
    engine_.host().call("onBackClick");
}
void HostBridge::setDataFromHalvo(const std::string& tournamentResponse) {
    engine_.host().call("setDataFromHalvo", {tournamentResponse});
}
void HostBridge::setHalvoViewOrder(int order) {
    engine_.host().call("setHalvoViewOrder", {order});
}
void HostBridge::initializeSocket() {
    engine_.host().call("initializeSocket");
}
void HostBridge::stopMic() {
    engine_.host().call("AudioChat.stopMic");
}
void HostBridge::Speaker() {
    engine_.host().call("AudioChat.Speaker");
}

// Only a HostError gives the fallback of 60.
float HostBridge::refreshRate() {
    try {
        return engine_.host().refreshRate();
    } catch (const HostError& error) {
        engine_.log().info(fmt::format("Error {}", error.what()));
        return 60;
    }
}

void HostBridge::returnToHost(bool developerMode) {
    quitAfter("halvoBack", developerMode);
}
void HostBridge::leaveToAddCash(bool developerMode) {
    quitAfter("halvoAddCoin", developerMode);
}

void HostBridge::quitAfter(std::string_view method, bool skipCall) {
    // Once the engine has quit, a second request neither calls the host nor quits again.
    if (engine_.hasQuit()) return;
    try {
        if (!skipCall) engine_.host().call(method);
    } catch (const HostError& error) {
        engine_.log().error(error.what());
    }
    engine_.quit();
}

void HostBridge::SendClevertapToAndroid(std::string_view eventName, const Json& data, std::string_view MatchId) {
    // This event is dropped without a log line.
    if (eventName == "add_cash") return;
    try {
        // Built inside the try, so a std::exception from preparing the data is logged just like a
        // failed call.
        const std::string text = analyticsText(eventName, withSecretsMasked(data, engine_.log()), MatchId);
        engine_.host().call("CleverTapEvent.fireCleverTapEvent", {text});
        engine_.log().info("CleverTap event fired successfully.");
    } catch (const std::exception& error) {
        engine_.log().error(fmt::format("Error in calling fireCleverTapEvent: {}", error.what()));
    }
}

// std::exchange sets the flag and returns its old value, so a nested call sees true and leaves at
// once.
void HostBridge::RecordException(std::string_view exceptionMessage) {
    // The failure line below is an error too, and would come straight back here.
    if (std::exchange(recordingException_, true)) return;
    try {
        engine_.host().call("FirebaseCrashHandle.logMessage", {engine_.log().masked(exceptionMessage)});
        engine_.log().info("FirebaseCrashHandle fired successfully.");
    } catch (const std::exception& error) {
        engine_.log().error(fmt::format("Error in calling FirebaseCrashHandle: {}", error.what()));
    }
    // Reached after success and after a caught failure alike, so the next exception is reported
    // again.
    recordingException_ = false;
}

}  // namespace mg::kit
