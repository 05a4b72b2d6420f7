/*
 * Drives the table's count-downs from update, which runs at most one of them in a frame, chosen by
 * the phase of the game. The waiting, toss and submit counts each have their own ticker, so the
 * remainder of one does not leak into another; the turn is left to turnManager. Handlers of news
 * call toldByTheNews after setting a count, and ManupulateTime settles a count after time in the
 * background.
 */
#include "games/rummy/table/timer_manager.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

// The waiting, toss, turn and submit times are the server's: a frame that ran long (a busy phone) takes its whole
// length from them, as from the server's clock. The joining watchdog is the table's own patience and keeps the game's
// clock.
void TimerManager::update(float elapsed) {
    if (params.gameOver || !params.connectedToInternet) return;
    const float frame = engine().clock().frameTime;
    if (!params.connectedToServer) {
        if (params.isJoiningRequestSend || params.isJoiningRequestReceived) return;
        return runJoiningWatchdog(elapsed, INTERNET_WORKING_BUT_NOT_CONNECTED_WITH_SERVER_REQUEST_ERROR);
    }
    if (params.reconnectionDataSet) return;

    // Tested from the latest phase back, so a flag still set from an earlier phase does no harm.
    if (params.gameStarted) return params.cardsDeclared ? runSubmit(frame) : turnManager.TurnTimer(frame);
    if (params.tossStarted) return runToss(frame);
    if (params.waitingTimerStarted && !params.waitingTimerEnded) return runWaiting(frame);
    if (params.isJoiningRequestSend && !params.isJoiningRequestReceived) {
        runJoiningWatchdog(elapsed, NOT_RECEIVED_JOINING_REQUEST_ERROR);
    }
}

void TimerManager::toldByTheNews(Count count) {
    SecondTicker& ticker = count == Count::Waiting ? waiting_ : count == Count::Toss ? toss_ : submit_;
    ticker.toldLate(engine().beforeTheNews());
}

void TimerManager::runWaiting(float elapsed) {
    // A frame of 3.4 s gives 3 ticks and takes 10 to 7. The loop stops at 0, however many ticks
    // remain.
    for (int ticks = waiting_.ticks(elapsed); ticks > 0 && params.waitingTimerCurrentSeconds > 0; --ticks) {
        --params.waitingTimerCurrentSeconds;
        UpdateWaitingTimerText();
    }
}

void TimerManager::runToss(float elapsed) {
    if (!params.tossTimerStarted || params.tossTimerDuration <= 0) return;
    for (int ticks = toss_.ticks(elapsed); ticks > 0 && params.tossTimerDuration > 0; --ticks) {
        params.tossTimerDuration -= 1;
        // From 5 the step to 4 shows nothing, and 3, 2 and 1 are written. At 0 showGameStartsIn
        // still runs, but the text keeps its 1.
        if (params.tossTimerDuration < 0 || params.tossTimerDuration >= 4) continue;
        tossManagerRef.showGameStartsIn();
        UpdateTossTimerText();
    }
}

void TimerManager::runSubmit(float elapsed) {
    for (int ticks = submit_.ticks(elapsed); ticks > 0; --ticks) {
        params.submitTimerCurrentSeconds -= 1;
        // The count itself may pass below zero; only the text stops there.
        if (params.submitTimerCurrentSeconds >= 0) UpdateSubmitTimerText();
    }
}

void TimerManager::runJoiningWatchdog(float elapsed, std::string_view errorCode) {
    // Takes one off per ticking frame, however long the frame. Testing for exactly 0 opens the
    // panel once, as later ticks go below it. Both callers draw on the same count.
    if (joining_.ticks(elapsed) && --joiningCheckMaxTimeValue == 0) panels_.OpenSomethingWentWrongPanel(errorCode);
}

void TimerManager::UpdateWaitingTimerText() {
    if (params.waitingTimerCurrentSeconds <= 0) return;
    connectingToServerText.hide();
    waitingLoaderGO.show();
    waitingTimeText.setText(std::to_string(params.waitingTimerCurrentSeconds));
}

void TimerManager::UpdateTossTimerText() {
    if (params.tossTimerDuration > 0) tossTimerText.setText(formatNumber(params.tossTimerDuration));
}

void TimerManager::UpdateSubmitTimerText() {
    if (params.declareCardPlayerName.empty()) return;
    const std::string left = formatNumber(params.submitTimerCurrentSeconds);
    cardsDeclareToastText.setText(params.cardsSubmitted
                                      ? fmt::format("<b>Waiting for other players to submit in {} seconds.</b>", left)
                                      : fmt::format("<b>{} declared the cards.Submitting in {} seconds.</b>",
                                                    params.declareCardPlayerName, left));
    cardsDeclareToastGO.show();
}

float TimerManager::ManupulateTime(float previosCurrentTime, float updatedCurrentTime, bool isTurnTime) {
    const auto away = static_cast<float>(params.backgroundEndingTime - params.backgroundStartingTime);
    // Uses up the gap, so a second call before the next pause finds zero seconds away.
    params.backgroundStartingTime = params.backgroundEndingTime;
    // A turn goes on only if it is the same turn and had time left; the other counts go on while
    // the server still reports time.
    const bool goesOn = isTurnTime ? params.previosTurnCount == params.currentTurnCount && previosCurrentTime > 0
                                   : updatedCurrentTime > 0;
    // With 20 left and 12 seconds away, a count that goes on returns 8; otherwise the server's
    // value is taken as it is.
    return goesOn ? previosCurrentTime - away : updatedCurrentTime;
}

}  // namespace mg::rummy
