#include "games/carrom/shot_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mg::carrom {

void ShotClock::stopped(const std::string& seat, float reading, double now) {
    if (shot_ && shot_->seat == seat) {
        if (!shot_->stop) shot_->stop = reading;
    } else if (!stop_) {
        stop_ = Shot{.seat = seat, .reading = reading, .time = now, .stop = reading};
    }
}

void ShotClock::shot(const std::string& seat, float reading, double now) {
    shot_ = Shot{.seat = seat, .reading = reading, .time = now};
    if (stop_ && stop_->seat == seat) {
        shot_->stop = stop_->stop;
        shot_->reading = std::max(reading, *stop_->stop);
        shot_->time = std::min(now, stop_->time);
    }
    stop_.reset();
}

// A watcher that missed the shot itself knows of it from the stopped clock.
void ShotClock::ended(double now) {
    if (!shot_ && stop_) shot_ = std::exchange(stop_, std::nullopt);
    if (shot_ && !shot_->end) shot_->end = now;
}

bool ShotClock::isShotTurn(const std::string& seat, float secondsLeft, bool isWhole, float duration, double now,
                           News news) const {
    const Shot* last = shot_ ? &*shot_ : stop_ ? &*stop_ : nullptr;
    if (!last || last->seat != seat) return false;
    // A clock in whole seconds may have been rounded either way; a finer one is a moment behind this client's, as
    // the server's turn began before the news of it arrived here.
    const float slack = isWhole ? 1 : 0.25f;
    const float above = isWhole ? 1 : 0.02f;
    const float stop = last->stop.value_or(last->reading);
    const float runOn = last->reading - static_cast<float>(now - last->time);
    const bool readsAsShot = secondsLeft <= slack ||
                             (secondsLeft >= std::min(stop, last->reading) - slack &&
                              secondsLeft <= std::max(stop, last->reading) + above) ||
                             (!last->stop && std::abs(secondsLeft - runOn) <= slack);
    if (!readsAsShot) return false;
    // A server may end a shot as soon as it has it, while it still rolls here or while this client was away.
    const double began = now - (duration - secondsLeft);
    if (began < last->end.value_or(last->time) - slack) return true;
    // Either may be: a turn announced at its full length is new, and any other news keeps the shot taken.
    return !(news == News::Turn && secondsLeft >= duration - (isWhole ? 0.5f : above));
}

}  // namespace mg::carrom
