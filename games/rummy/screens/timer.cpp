/*
 * Shows the seconds left on the prompt and calls ClosePanel near the end, driven either by values
 * passed in or by its own countdown.
 */
#include "games/rummy/screens/timer.h"

#include "platform/base/numbers.h"

namespace mg::rummy {

void Timer::UpdateTime(int timerTime) {
    show(static_cast<float>(timerTime));
}

void Timer::StillTherPanelTimerTime(int timerTime) {
    UpdateTime(timerTime);
    if (timerTime == 1) ClosePanel();
}

Routine Timer::StartTimer(float timerTime) {
    show(timerTime);
    while (timerTime > 0) {
        // The turn is checked on each pass, so the prompt also closes early once isMyTurn is
        // false.
        if (timerTime != 1 && params.isMyTurn) {
            timerTime -= 1;
        } else {
            ClosePanel();
            timerTime = 0;
        }
        show(timerTime);
        co_await seconds(1);
    }
}

void Timer::show(float seconds) {
    countDownText.setText(formatNumber(seconds) + " sec left");
}

}  // namespace mg::rummy
