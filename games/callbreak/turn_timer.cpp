#include "games/callbreak/turn_timer.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace mg::callbreak {
namespace {

constexpr float kFullRingSeconds = 15;
constexpr float kWarningSeconds = 5;

}  // namespace

// Shows the time the news gave as it stands: the frame's update takes the frame from it.
void TurnTimer::run() {
    StartPlayerTurnTimer = true;
    TimerObj.show();
    if (!params.InBackGround) count(0);
}

void TurnTimer::ResetTurnTimer() {
    StartPlayerTurnTimer = false;
    TimerObj.hide();
    if (warns_) sound.StopSound(Sounds::timerRunningOut);
}

// The server keeps the turn's time too: a frame that ran long takes its whole length from the ring, as from the
// server's clock.
void TurnTimer::update(float) {
    if (StartPlayerTurnTimer && !params.InBackGround) count(engine().clock().frameTime);
}

void TurnTimer::count(float seconds) {
    float& remaining = params.TurntimerDuration;
    const float before = std::exchange(remaining, std::max(remaining - seconds, 0.0f));
    _loader.setFillAmount(remaining / kFullRingSeconds);
    _loader.setColor(scene().color(remaining > kWarningSeconds ? "timer" : "danger"));
    TurnTimeText.setText(formatFixed(remaining, 0));

    if (warns_ && before > kWarningSeconds && remaining <= kWarningSeconds) sound.PlaySound(Sounds::timerRunningOut);
    if (remaining <= 0) ResetTurnTimer();
}

}  // namespace mg::callbreak
