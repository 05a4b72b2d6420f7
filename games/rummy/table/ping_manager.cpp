#include "games/rummy/table/ping_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

constexpr float kSameEmit = 0.001f;  // seconds: heartbeats go a second apart

}  // namespace

void PingManager::HeartBeatSent(const HeartBeatObject& heartBeat) {
    if (sent_.size() == kSentKept) sent_.pop_front();
    sent_.push_back({heartBeat.emitTime, engine().clock().realTime});
}

void PingManager::NewPingValue(const HeartBeatObject& echo) {
    if (echo.heartBeatID != params.hearBeatID) return log.info("heartbeat id not matched");
    ++params.hearBeatID;
    const int milliseconds = truncateToInt(roundTrip(echo) * 1000);
    Enqueue(static_cast<float>(std::clamp(milliseconds, 0, kSlowest)));
}

// The game's clock stands still in the background and takes at most a third of a second from a frame, so a phone
// busy for a moment while the echo is on its way would read a slow line as a fast one, and let moves through until
// the next echo. The heartbeat still carries the game's clock; the echo is timed on the clock that does not stop,
// from the heartbeat that carried its time to when the echo came in.
double PingManager::roundTrip(const HeartBeatObject& echo) const {
    const auto sent = std::ranges::find_if(
        sent_, [&](const Sent& each) { return std::abs(each.emitTime - echo.emitTime) < kSameEmit; });
    if (sent == sent_.end()) return engine().clock().time - echo.emitTime;
    return engine().network().arrivedAt() - sent->sentAt;
}

void PingManager::Enqueue(float milliseconds) {
    window_.Enqueue(milliseconds);
    CheckAveragePing();
}

void PingManager::CheckAveragePing() {
    if (params.gameOver || !params.connectedToServer) return;
    const Color color = kit::colorOf(window_.band(), scene().color("greenColor"), scene().color("yellowColor"),
                                     scene().color("redColor"));
    const std::string readout = fmt::format("<sprite=0 color={0}><color={0}>{1}MS</color>",
                                            kit::ColorToHex(color, true), truncateToInt(window_.newest()));
    pingText.setText(readout);
    gameOverPingText.setText(readout);
    params.internetUnstable = window_.isUnstable() && params.connectedToInternet;
    internetUnstableToast.setActive(params.internetUnstable);
}

}  // namespace mg::rummy
