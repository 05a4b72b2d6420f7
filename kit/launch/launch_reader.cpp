/*
 * Takes a launch text from either host down one shared path, and runs the splash bar. Both entry
 * points end in read(), which announces the text and then reports it missing or gives it to
 * fetchData(); a standard exception on the way ends in onUnreadable(). MoveSlider stands apart and
 * only watches two flags.
 */
#include "kit/launch/launch_reader.h"

#include <fmt/core.h>

#include "kit/host/host_bridge.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

constexpr float connectionWaitingMaxTime = 5;
constexpr float kPollSeconds = 0.5f;

Routine waitBrieflyFor(const bool& flag, const GameLog* log = nullptr) {
    // A flag that is already set costs no wait. The bound is included: `waited` runs 0, 0.5 and so
    // on to 5, which makes 11 waits at most.
    for (float waited = 0; !flag && waited <= connectionWaitingMaxTime; waited += kPollSeconds) {
        co_await seconds(kPollSeconds);
        if (log) log->MyLog(fmt::format("connectionWaitCurrentTime {}", waited + kPollSeconds));
    }
}

}  // namespace

LaunchReader::LaunchReader(Node& node) : Component(node) {
    scene().onMessage("FetchDataForIosApp").add(*this, [this](const std::string& text) { FetchDataForIosApp(text); });
}

void LaunchReader::fatchAndroidData() {
    try {
        read(engine().shared<HostBridge>().launchText().value_or(""), Source::Android);
    } catch (const std::exception& error) {
        onUnreadable(error);
    }
}

void LaunchReader::FetchDataForIosApp(const std::string& gameData) {
    try {
        // Inside the try, so that a reset that throws is reported too, and the new text is then
        // not read.
        resetGame();
        read(gameData, Source::Ios);
    } catch (const std::exception& error) {
        onUnreadable(error);
    }
}

void LaunchReader::read(const std::string& data, Source source) {
    onReceived(data, source);
    if (data.empty()) return onMissing(source);
    fetchData(data);
}

void LaunchReader::onMissing(Source) {
    onUnreadable(std::runtime_error("there is no launch record"));
}

Routine MoveSlider(Slider& progressBar, const bool& connectedToInternet, const bool& connectedToServer,
                   const GameLog* log) {
    co_await seconds(0.2f);
    progressBar.setValue(0.2f);
    auto internet = waitBrieflyFor(connectedToInternet, log);
    co_await internet;
    // The wait ends alike on the flag and on the time limit, so the flag tells which it was.
    if (connectedToInternet) {
        progressBar.setValue(0.6f);
        auto server = waitBrieflyFor(connectedToServer);
        co_await server;
        if (log && !connectedToServer) log->MyLog("Not Connected to the server");
    } else if (log) {
        log->MyLog("Inside not connectedToInternet");
    }
    progressBar.setValue(1);
    co_await seconds(0.2f);
}

}  // namespace mg::kit
