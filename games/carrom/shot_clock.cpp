#include "games/carrom/shot_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "games/carrom/global_param.h"

namespace mg::carrom {
namespace {

// In seconds: the slowest round trip on which the game is still played (a slower one shows the unstable line).
constexpr float kUsableRoundTrip = restrictPlayerPingValue / 1000;
// In seconds: how long the news of a turn may have been on its way, so that this client's clock of that turn runs
// above the server's by as much: two of those round trips.
constexpr float kLateNews = 2 * kUsableRoundTrip;

}  // namespace

void ShotClock::stopped(const std::string& seat, float reading, double now, bool isRough) {
    if (shot_ && shot_->seat == seat) {
        if (!shot_->stop) shot_->stop = reading;
    } else if (!stop_) {
        stop_ = Shot{.seat = seat, .reading = reading, .time = now, .stop = reading, .isRough = isRough};
    }
}

void ShotClock::shot(const std::string& seat, float reading, double now, bool isRough, float roundTrip) {
    shot_ = Shot{.seat = seat, .reading = reading, .time = now, .roundTrip = roundTrip, .isRough = isRough};
    if (stop_ && stop_->seat == seat) {
        shot_->stop = stop_->stop;
        shot_->reading = std::max(reading, *stop_->stop);
        shot_->time = std::min(now, stop_->time);
        shot_->isRough = isRough || stop_->isRough;
    }
    stop_.reset();
}

void ShotClock::ended(const std::string& seat, double now) {
    for (std::optional<Shot>* last : {&shot_, &stop_}) {
        if (*last && (*last)->seat == seat && !(*last)->end) (*last)->end = now;
    }
}

void ShotClock::reported(const std::string& seat, double now) {
    if (shot_ && shot_->seat == seat && !shot_->reportedAt) shot_->reportedAt = now;
}

void ShotClock::settled() {
    if (shot_) shot_->isSettled = true;
}

bool ShotClock::isOpen(const std::string& seat) const {
    return shot_ && shot_->seat == seat && !shot_->end && !shot_->isSettled && !shot_->reportedAt;
}

bool ShotClock::hasEndedPocketing(const std::string& seat) const {
    return hasPocketed(seat) && shot_->end.has_value();
}

void ShotClock::pocketed(const std::string& seat) {
    if (shot_ && shot_->seat == seat) shot_->isPocketing = true;
}

void ShotClock::ownManFell(const std::string& seat) {
    if (!shot_ || shot_->seat != seat) return;
    shot_->isPocketing = true;
    shot_->isTurnOwed = !shot_->isFoul;
}

void ShotClock::fouled(const std::string& seat) {
    if (!shot_ || shot_->seat != seat) return;
    shot_->isFoul = true;
    shot_->isTurnOwed = false;
}

// The server's stopped reading is this client's at the news of the stop, give or take how much slower or faster that
// news came than the turn's: the news does not carry the reading. A fine one lies no further below than a turn's news
// may come late, and no higher than the clock stood at the shot; the next turn's clock reads full, or has run on below
// the stop at least while the shot rolled. Seconds written whole, here or in the news, are a second off at most. A
// clock that reads the turn's full length is new.
// `isToldEarly`: the news came before the server could have had the shot's end. A server that tells a turn then has
// decided the next one on its own reading of the shot, and has no cause to tell the stopped turn again: only the
// stopped reading itself, to the wire's precision, is taken for that, as a next turn run on from the stop may read a
// moment below it.
bool ShotClock::readsStopped(const Shot& last, float secondsLeft, bool isWhole, float duration, bool isToldEarly) {
    if (!last.stop) return false;
    const bool isFine = !isWhole && !last.isRough;
    if (secondsLeft >= duration - (isFine ? 0.02f : 0.5f)) return false;
    if (!isFine) return std::abs(secondsLeft - *last.stop) < 1;
    const float below = isToldEarly ? 0.02f : 0.25f;
    return secondsLeft >= *last.stop - below && secondsLeft <= std::max(*last.stop, last.reading) + 0.02f;
}

bool ShotClock::isShotTurn(const std::string& seat, float secondsLeft, bool isWhole, float duration, double now,
                           News news, bool isEndUnheard, bool isReportAwaited) const {
    const Shot* last = shot_ ? &*shot_ : stop_ ? &*stop_ : nullptr;
    if (!last || last->seat != seat) return false;
    // A clock in whole seconds may have been rounded either way. A finer one reads a moment below this client's, as
    // the news of the turn took that long to arrive here; or longer below, when that news came late.
    const float slack = isWhole || last->isRough ? 1 : 0.25f;
    const float above = isWhole || last->isRough ? 1 : 0.02f;
    // When a turn with these seconds left must have begun.
    const double began = now - (duration - secondsLeft);
    const float stop = last->stop.value_or(last->reading);
    const float highest = std::max(stop, last->reading);
    // A server may keep the shot turn's clock where the shot stopped it until the next turn: once it said so, a fine
    // reading just there is that clock, as a running one would pass it in a moment.
    const bool isKeptClock = last->stop && !isWhole && !last->isRough &&
                             secondsLeft >= std::min(stop, last->reading) - above && secondsLeft <= highest + above;
    const float runOn = last->reading - static_cast<float>(now - last->time);
    // The shot turn's own clock reads nothing, where the server stopped it, or what it has run down to since the shot,
    // which lies below this client's by as much as the news of the turn came late. Any other reading in a "turn" is
    // of a turn that the server began, though its clock is not full: a server may give a turn less than its length.
    const bool readsShotTurnClock = secondsLeft <= slack || secondsLeft >= std::min(stop, last->reading) - slack ||
                                    secondsLeft >= runOn - slack - kLateNews;
    // A snapshot does not say how long its turn lasts, and one turn may be shorter than the last: when it began is
    // known only as the earliest it may have, which can show a new turn but never the shot one. Only a reading that
    // the shot turn's own clock could give may be of it: nothing left, what the server said it stopped it at, or,
    // while it never said so, what it has run down to since the shot.
    const bool isSnapshot = news == News::Snapshot;
    // A server that still awaits the report keeps the clock where the shot stopped it, which is the reading here at
    // the shot, whether or not it said so: the news of the stop may have died with the link that took the report.
    // Only a fine clock tells it: in whole seconds the next turn, begun as the report came, reads the same second.
    // The server stopped it when the shot reached it, which on a slow line is below the reading here at the shot by
    // about a round trip (the news of the turn down, the shot up): as far as the line's last measure says, up to the
    // slowest line that the game still plays on.
    const float lineLag = std::clamp(last->roundTrip, 0.0f, kUsableRoundTrip);
    const bool readsAtShot = isReportAwaited && !last->end && !isWhole && !last->isRough &&
                             secondsLeft >= last->reading - slack - lineLag && secondsLeft <= last->reading + above;
    const bool readsAsShotTurn =
        secondsLeft <= slack || readsAtShot ||
        (last->stop ? secondsLeft >= std::min(stop, last->reading) - slack && secondsLeft <= highest + above
                    : std::abs(secondsLeft - runOn) <= slack);
    // A shot that pocketed a piece may win its player the next turn, and a server may let that turn's clock run on
    // from the shot turn's, or write it in whole seconds, so that no reading tells the two apart. Once the server has
    // the shot's end, the news of that player's turn is of the next one; but for a snapshot whose clock reads nothing
    // or the kept clock, as the shot turn's may in the pause before the next. A "turn" is the next one as soon as the
    // end has gone from here, unless it reads where the server stopped the shot turn's clock: the next turn's clock
    // reads full, or has run on below that reading while the shot rolled, and a turn that the server begins does not
    // stand still. In whole seconds a run-on clock whose turn began within about two seconds of the stop reads the
    // stopped second, and that next turn is taken for the shot one; a snapshot in that pause reads like the next turn.
    // So is a snapshot once the end has gone, but for one that reads nothing or where the server stopped the clock,
    // as the shot turn's does while that server still waits for an end lost on the way: a clock that runs tells the
    // shot turn from the next by nothing.
    if (last->isPocketing && !isEndUnheard) {
        const bool hasEnded = last->end || last->isSettled;
        const bool isReported = last->reportedAt.has_value();
        const bool isAfterTheEnd = hasEnded || isReported;
        constexpr double kNever = std::numeric_limits<double>::infinity();
        const bool isToldEarly = now < std::min(last->end.value_or(kNever), last->reportedAt.value_or(kNever));
        // A server that owes the player a further turn and has the shot's end tells that turn next. The news of a
        // turn that it sent once it had the end comes after the sign that it had it (its resting board, or the answer
        // to a ping sent after the report), or at least about a round trip after the report went: the report's way
        // up and the turn's way down. A copy of the shot turn that the server sent while the report was on its way
        // may come as late, on an even line, and only the ones before half of the last measured round trip are kept
        // for copies: a line faster now than at its last measure brings the owed turn early, and a turn refused is
        // lost, where a copy taken for the owed turn is overtaken by that turn within half a round trip, before a
        // player could shoot it. Before the first measure every turn after the report is the owed one.
        if (news == News::Turn && isAfterTheEnd && last->isTurnOwed) {
            const bool isSentAfterTheEnd =
                (last->end && now >= *last->end) ||
                (last->reportedAt && now >= *last->reportedAt + std::max(0.0f, last->roundTrip) / 2);
            if (isSentAfterTheEnd) return false;
        }
        if (news == News::Turn && isAfterTheEnd)
            return readsStopped(*last, secondsLeft, isWhole, duration, isToldEarly);
        if (isSnapshot && secondsLeft > slack && !isKeptClock && !readsAtShot &&
            (hasEnded || (isReported && !readsStopped(*last, secondsLeft, isWhole, duration, isToldEarly))))
            return false;
    }
    // Once the shot has ended, its turn is the one that began before the end: the next turn begins after it, and may
    // read anything near where the shot stood, but for the kept clock. In whole seconds a running clock reads as the
    // kept one for two seconds of every turn, and only when the turn began tells.
    if (last->end) {
        return isKeptClock || (began < *last->end - slack && (isSnapshot ? readsAsShotTurn : readsShotTurnClock));
    }
    if (secondsLeft > highest + above) return false;
    if (secondsLeft <= slack) return true;  // it reads nothing, or has run out
    // Also while the shot still rolls here, or its end waits to go: a server that tells a new turn then has ended the
    // shot itself.
    if (!isSnapshot && !readsShotTurnClock) return false;
    // A new turn cannot have begun before the shot: a server may end a shot as soon as it has it, while it still rolls
    // here or while this client was away.
    if (!isSnapshot && began < last->time - slack) return true;
    // A new turn may have begun since. Only a clock that still reads as it did at the shot, or as it would have run
    // on since, may be the shot turn's; and a turn announced at its full length is new.
    const bool readsAsShot = isSnapshot ? readsAsShotTurn
                                        : secondsLeft >= std::min(stop, last->reading) - slack ||
                                              (!last->stop && std::abs(secondsLeft - runOn) <= slack);
    if (!readsAsShot && !isEndUnheard) return false;
    return !(news == News::Turn && secondsLeft >= duration - (isWhole ? 0.5f : above));
}

}  // namespace mg::carrom
