#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace mg {
class Engine;
}

namespace mg::kit {

// Every call from the module into the host app. Reached as engine.shared<HostBridge>(). Unless one says otherwise, a
// call that fails throws HostError.
class HostBridge {
public:
    explicit HostBridge(Engine& engine) : engine_(engine) {}

    std::optional<std::string> launchText();  // the intent's extra "data"
    bool hasArguments();

    void halvoBack();
    void halvoAddCoin();
    void onBackClick();
    void setDataFromHalvo(const std::string& tournamentResponse);
    void setHalvoViewOrder(int order);
    void initializeSocket();
    void stopMic();
    void Speaker();
    float refreshRate();  // 60 when the display does not tell

    // halvoBack(), then quit. The module quits even when the host call fails; in developer mode it only quits.
    void returnToHost(bool developerMode = false);
    // The same with halvoAddCoin().
    void leaveToAddCash(bool developerMode = false);

    // These two never throw. `data` may be null; tokens in it are left out.
    void SendClevertapToAndroid(std::string_view eventName, const Json& data, std::string_view MatchId);
    void RecordException(std::string_view exceptionMessage);

private:
    void quitAfter(std::string_view method, bool skipCall);

    Engine& engine_;
    bool recordingException_ = false;
};

// The text that the host's analytics class gets.
std::string analyticsText(std::string_view eventName, const Json& data, std::string_view matchId);

// The data of the analytics events that only say who.
inline Json playerIdRecord(std::string_view playerID) {
    return Json::object({{"playerID", playerID}});
}

}  // namespace mg::kit
