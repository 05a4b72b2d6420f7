#include "games/ludovorn/timer_manager.h"

#include <utility>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludovorn {

float TimerManager::fraction(float remaining, float full) {
    return full <= 0 ? 1 : std::clamp(remaining / full, 0.0f, 1.0f);
}

// Both countdowns are the server's too, so each takes the whole frame: a long one must not leave them behind it.
void TimerManager::update(float) {
    // The last half second is judged on the server's time: what the news added for this frame is no part of it.
    const float headStart = std::exchange(params.GamePlayHeadStart, 0.0f);
    if (params.IsReconnection) return;
    const float elapsed = engine().clock().frameTime;
    if (params.GameStartTime > 0 && params.connectedToServer) {
        params.GameStartTime = std::max(0.0f, params.GameStartTime - elapsed);
        TimerImage.setFillAmount(fraction(params.GameStartTime, params.MaxGameStartTime));
        StartGameTimer.setLiteral(std::to_string(roundToInt(params.GameStartTime)));
    }
    if (params.GamePlayTime > 0 && params.connectedToServer) {
        const bool open = params.GamePlayTime - headStart > kLastTapSeconds;
        ui.CashoutButton.setInteractable(open && !params.cashOutAwaited);
        ui.ContinueButton.setInteractable(open);
        params.GamePlayTime = std::max(0.0f, params.GamePlayTime - elapsed);
        const float left = fraction(params.GamePlayTime, params.MaxGamePlayTime);
        cashOutFill.setFillAmount(left);
        continueFill.setFillAmount(left);
        GamePlayRing.setFillAmount(left);
        GamePlayTimerText.setLiteral(std::to_string(roundToInt(params.GamePlayTime)));
    } else {
        GamePlayTimerText.setText("");
        if (params.GamePlayTime <= 0) {
            ui.CashoutButton.setInteractable(false);
            ui.ContinueButton.setInteractable(false);
        }
    }
}

}  // namespace mg::ludovorn
