#include "games/rummy/table/ping_manager.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

void PingManager::NewPingValue(const HeartBeatObject& echo) {
    if (echo.heartBeatID != params.hearBeatID) return log.info("heartbeat id not matched");
    ++params.hearBeatID;
    const int milliseconds = truncateToInt((engine().clock().time - echo.emitTime) * 1000);
    Enqueue(static_cast<float>(std::clamp(milliseconds, 0, kSlowest)));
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
