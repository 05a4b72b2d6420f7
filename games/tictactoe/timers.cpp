#include "games/tictactoe/timers.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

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

// The clock starts for any time left but exactly six seconds, which leaves it stopped at 0 as no time left does.
void TurnClock::resume(float secondsLeft) {
    const bool runs = secondsLeft > 0 && secondsLeft != kRingSeconds + 1;
    params.CurrentTurntimerDuration = runs ? std::min(secondsLeft - 1, kRingSeconds) : 0;
    if (runs) run();
}

bool TurnClock::isAlmostOver() const {
    return params.CurrentTurntimerDuration < kLastTapSeconds;
}

// The server keeps the turn's time too: the clock counts the whole frame, so a frame that ran long (a busy phone) takes
// as long from it as from the server's, and the board shuts when the server's time is about to run out.
void TurnClock::update(float) {
    if (params.InBackGround) return;
    _loader.setActive(!params.internetUnstable);
    TurnTimeText.setActive(!params.internetUnstable);
    if (!StartPlayerTurnTimer) return;

    float& left = params.CurrentTurntimerDuration;
    left = std::max(left - engine().clock().frameTime, 0.0f);
    _loader.setFillAmount(left / kRingSeconds);
    TurnTimeText.setText(formatFixed(left, 0));
    StartPlayerTurnTimer = left > 0;
    if (isAlmostOver()) onLastSecond();
}

// The server counts down to the first turn too: the whole frame comes off, as from the turn clock.
void PreGameStart::update(float) {
    if (params.gameStartingTime < 0) return;
    params.gameStartingTime -= engine().clock().frameTime;
    _searchingTimer.setText(
        formatFixed(std::max(params.gameStartingTime, 0.0f), 0));  // a long last frame leaves no minus
}

}  // namespace mg::tictactoe
