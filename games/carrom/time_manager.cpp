#include "games/carrom/time_manager.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::carrom {

// The server counts all three down as well, so each takes the whole frame: a long one must not leave them behind it.
void TimeManager::update(float) {
    if (!params.socketConnect) return;
    const float elapsed = engine().clock().frameTime;
    if (params.WaitingTimerTime > 0) {
        params.WaitingTimerTime -= elapsed;
        waitingTimertxt.setText(formatFixed(std::max(params.WaitingTimerTime, 0.0f), 0));
    }
    if (params.preStartTime >= 0) {
        params.preStartTime -= elapsed;
        preStartTimertxt.setText(formatFixed(std::max(params.preStartTime, 0.0f), 0));
    }
    if (params.currentTurnTimer >= 0 && !params.stopTurn && seats.selectPlayer) {
        params.currentTurnTimer -= elapsed;
        const float whole = params.turnTimerDuration;
        seats.selectPlayer->showTimeLeft(whole > 0 ? params.currentTurnTimer / whole : 0);
    }
}

}  // namespace mg::carrom
