#include "games/tictactoe/timers.h"

#include "platform/base/numbers.h"

namespace mg::tictactoe {
namespace {

constexpr float kRingSeconds = 5;
constexpr float kLastTapSeconds = 1;

}  // namespace

void TurnClock::stop() {
    StartPlayerTurnTimer = false;
    _loader.setFillAmount(0);
    TurnTimeText.setText("");
}

void TurnClock::resume(float secondsLeft) {
    params.CurrentTurntimerDuration = secondsLeft > 0 ? std::min(secondsLeft - 1, kRingSeconds) : 0;
    if (secondsLeft > 0) run();
}

bool TurnClock::isAlmostOver() const {
    return params.CurrentTurntimerDuration < kLastTapSeconds;
}

void TurnClock::update(float elapsed) {
    if (params.InBackGround) return;
    _loader.setActive(!params.internetUnstable);
    TurnTimeText.setActive(!params.internetUnstable);
    if (!StartPlayerTurnTimer) return;

    float& left = params.CurrentTurntimerDuration;
    left = std::max(left - elapsed, 0.0f);
    _loader.setFillAmount(left / kRingSeconds);
    TurnTimeText.setText(formatFixed(left, 0));
    StartPlayerTurnTimer = left > 0;
    if (isAlmostOver()) onLastSecond();
}

void PreGameStart::update(float elapsed) {
    if (params.gameStartingTime < 0) return;
    params.gameStartingTime -= elapsed;
    _searchingTimer.setText(formatFixed(params.gameStartingTime, 0));
}

}  // namespace mg::tictactoe
