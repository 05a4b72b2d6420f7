#include "platform/motion/tween_player.h"

#include <limits>

#include "platform/scene/guarded.h"
#include "platform/scene/scene_state.h"

namespace mg {

double TweenState::length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

TweenState::Place TweenState::placeAt(double time) const {
    if (time + kTimeTolerance >= length()) return {std::max(0.0, loops - 1.0), 1, true};
    if (duration <= 0) return {0, 1, false};
    const double played = std::max(0.0, time - delay);
    const double whole = std::floor(played / duration);
    return {whole, static_cast<float>(played / duration - whole), false};
}

bool TweenState::runsBackwards(double inCycle) const {
    return backAndForth && std::fmod(inCycle, 2) == 1;
}

void TweenState::show(double inCycle, float fraction, bool withCalls) {
    const bool backwards = runsBackwards(inCycle);
    const float t = eased(ease, backwards ? 1 - fraction : fraction);
    if (apply && !guarded(log, [&] { apply(t); })) kill();
    // A sequence with an endless part has no fraction to speak of; its parts go by its age.
    const double time = std::isfinite(duration) ? t * duration : age - delay;
    for (size_t i = 0; i < parts.size() && !killed; ++i) {
        const bool playing = withCalls && !backwards;
        const Part part = parts[playing ? i : parts.size() - 1 - i];
        playing ? part.tween->playTo(time - part.start) : part.tween->pose(time - part.start);
    }
}

// Without calls, for a sequence that runs backwards. A part has its say only once the time has come back to it.
void TweenState::pose(double time) {
    if (killed || !begun || time > length() + kTimeTolerance) return;
    const Place place = placeAt(time);
    show(place.cycle, place.fraction, false);
}

void TweenState::rewind() {
    finished = false;
    cycle = 0;
    for (const Part& part : parts) part.tween->rewind();
}

void TweenState::playTo(double time) {
    if (killed || finished || time + kTimeTolerance < delay) return;
    age = time;
    if (!std::exchange(begun, true) && begin) begin();
    const Place place = placeAt(time);
    if (const double previous = std::exchange(cycle, place.cycle); previous != cycle && !parts.empty()) {
        show(previous, 1, true);
        if (!runsBackwards(cycle)) {
            for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->tween->pose(0);
            for (const Part& part : parts) part.tween->rewind();
        }
    }
    // Marked first, so that a callback which completes it again does nothing.
    finished = place.atEnd;
    if (!killed) show(place.cycle, place.fraction, true);
    if (!place.atEnd || killed) return;
    if (!nested) kill();
    // A copy, since the call may replace it.
    if (onComplete) guarded(log, std::function(onComplete));
}

void TweenState::complete() {
    if (loops < 0) loops = static_cast<int>(std::min(cycle + 1, 1e9));
    if (std::isfinite(length())) return playTo(length());
    // NOLINTNEXTLINE(modernize-loop-convert): a part's callback may add parts, which moves the vector
    for (size_t i = 0; i < parts.size(); ++i) parts[i].tween->complete();
    duration = 0;
    playTo(length());
}

void TweenState::kill() {
    killed = true;
    for (const Part& part : parts) part.tween->kill();
}

std::shared_ptr<TweenState> TweenPlayer::add(Node& node, float seconds) {
    SceneState& scene = node.scene().internals();
    auto tween = std::make_shared<TweenState>(&node, log_, ++scene.lastSerial, std::max(0.0f, seconds));
    tween->killed = node.isDestroyed() || scene.closing;
    tweens_.push_back(tween);
    return tween;
}

void TweenPlayer::advance(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a tween's callback may start more, which moves the vector
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.nested) tween.playTo(tween.age += seconds);
    }
    sweep();
}

void TweenPlayer::killIf(const std::function<bool(const TweenState&)>& chosen) {
    for (const auto& tween : tweens_) {
        if (!tween->killed && chosen(*tween)) tween->kill();
    }
}

void TweenPlayer::clear() {
    for (const auto& tween : tweens_) tween->kill();
    sweep();
}

// Callbacks are let go here rather than in kill(), which one of them may be calling. They often hold the tween's own
// handle.
void TweenPlayer::sweep() {
    // NOLINTNEXTLINE(modernize-loop-convert): letting go of a callback runs destructors, which may start a tween
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.killed) continue;
        tween.begin = tween.onComplete = nullptr;
        tween.apply = nullptr;
        tween.node = nullptr;
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->node; });
}

}  // namespace mg
