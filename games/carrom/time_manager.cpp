#include "games/carrom/time_manager.h"

#include "platform/base/numbers.h"

namespace mg::carrom {

void TimeManager::update(float elapsed) {
    if (!params.socketConnect) return;
    if (params.WaitingTimerTime > 0) {
        params.WaitingTimerTime -= elapsed;
        waitingTimertxt.setText(formatFixed(params.WaitingTimerTime, 0));
    }
    if (params.preStartTime >= 0) {
        params.preStartTime -= elapsed;
        preStartTimertxt.setText(formatFixed(params.preStartTime, 0));
    }
    if (params.currentTurnTimer >= 0 && !params.stopTurn && seats.selectPlayer) {
        params.currentTurnTimer -= elapsed;
        const float whole = params.turnTimerDuration;
        seats.selectPlayer->showTimeLeft(whole > 0 ? params.currentTurnTimer / whole : 0);
    }
}

}  // namespace mg::carrom
