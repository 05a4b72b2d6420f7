/*
 * Plays the states of an Animation on a node and on others looked up from it. play() and trigger()
 * find a state and enter() it; update() then moves the time on, poses the tracks, announces
 * events, and repeats or ends the state. Setters and listeners called on the way may play or stop
 * something themselves. For that reason stop(), which enter() also calls, counts up changes_, and
 * the running methods give up once it differs from the value they noted.
 */
#include "platform/motion/animator.h"

#include <fmt/format.h>

#include "platform/motion/animation.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/image.h"

namespace mg {
namespace {

using Property = AnimationTrack::Property;

// Needs at least one key. upper_bound passes over keys at the very same time, so the division is
// not by zero. With keys of 10 at 0 s and 20 at 2 s, 0.5 s gives a fraction of 0.25, and 12.5 if
// the ease leaves that unchanged. Active is not blended, as a value in between would count as on.
float valueAt(const AnimationTrack& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &AnimationTrack::Key::time);
    if (next == track.keys.begin()) return next->value;
    const AnimationTrack::Key& last = *(next - 1);
    if (next == track.keys.end() || track.property == Property::Active) return last.value;
    return std::lerp(last.value, next->value, eased(track.ease, (time - last.time) / (next->time - last.time)));
}

void showFrame(const AnimationTrack& track, Node& node, float fraction) {
    // Of four frames, a fraction of 0.5 shows index 2; a fraction of 1 would give 4, hence the
    // limit.
    const auto index = static_cast<size_t>(fraction * static_cast<float>(track.frames.size()));
    node.get<Image>().setSprite(track.frames[std::min(index, track.frames.size() - 1)]);
}

void setProperty(Property property, Node& node, float value) {
    switch (property) {
        case Property::X: return node.setPosition({value, node.position().y});
        case Property::Y: return node.setPosition({node.position().x, value});
        case Property::Scale: return node.setScale(value);
        case Property::ScaleX: return node.setScale({value, node.scale().y});
        case Property::ScaleY: return node.setScale({node.scale().x, value});
        case Property::Rotation: return node.setRotation(value);
        case Property::Alpha: return node.setAlpha(value);
        case Property::Amount: return node.get<Image>().setFillAmount(value);
        case Property::Active: return node.setActive(value != 0);
        case Property::Frames: return;
    }
}

const AnimationState& findState(const Animator& animator, const Animation& animation, std::string AnimationState::*key,
                                std::string_view name) {
    const auto found = std::ranges::find(animation.states, name, key);
    if (found != animation.states.end()) return *found;
    throw SceneError(fmt::format("scene {}: the animator of \"{}\" knows no \"{}\"", animator.scene().name(),
                                 animator.node().id(), name));
}

}  // namespace

Animator::Animator(Node& node, std::shared_ptr<const Animation> animation)
    : Widget(node), animation_(animation ? std::move(animation) : std::make_shared<Animation>()) {}

void Animator::play(std::string_view state) {
    enter(findState(*this, *animation_, &AnimationState::name, state));
}

void Animator::trigger(std::string_view name) {
    enter(findState(*this, *animation_, &AnimationState::trigger, name));
}

void Animator::stop() {
    playing_ = nullptr;
    ++changes_;
}

std::string_view Animator::state() const {
    return playing_ ? std::string_view(playing_->name) : std::string_view();
}

void Animator::onEnable() {
    if (std::exchange(startsWhenShown_, false) && !animation_->initial.empty()) play(animation_->initial);
}

void Animator::onDisable() {
    // If isShown() still holds, the state and its time are kept.
    if (isShown()) return;
    stop();
    startsWhenShown_ = true;
}

void Animator::update(float elapsed) {
    if (!playing_) return;
    const AnimationState& current = *playing_;
    const int changes = changes_;
    time_ += std::max(0.0f, elapsed * speed);
    const bool over = time_ + kTimeTolerance >= current.seconds;
    if (over && current.loops) {
        if (!announceEvents(current.seconds)) return;
        // The overshoot is kept: 2.3 s into a state of 2 s, the next round starts at 0.3 s. The
        // tolerance can end a round slightly early, so the difference may be below zero.
        time_ = current.seconds > 0 ? std::fmod(std::max(0.0, time_ - current.seconds), current.seconds) : 0;
        nextEvent_ = 0;
    }
    const bool ends = over && !current.loops;
    const float now = ends ? current.seconds : static_cast<float>(time_);
    pose(now);
    if (changes != changes_ || !announceEvents(now) || !ends) return;
    stop();
    if (!current.next.empty()) play(current.next);
    // The listener comes last, so that what it plays replaces the next state and not the reverse.
    // The name is still valid after stop(), as it lies in animation_.
    onStateEnd(current.name);
}

void Animator::copyTo(Node& clone) const {
    Animator& copy = clone.add<Animator>(animation_);
    copy.speed = speed;
    copy.setEnabled(isEnabled());
}

void Animator::enter(const AnimationState& state) {
    stop();
    targets_.clear();
    // One entry for each track, in the same order, since pose() uses one index for both and skips
    // a target that is null.
    for (const AnimationTrack& track : state.tracks) {
        targets_.emplace_back(track.target.empty() ? &node() : node().tryFind(track.target));
    }
    playing_ = &state;
    time_ = 0;
    nextEvent_ = 0;
    startsWhenShown_ = false;
    if (isEnabled()) pose(0);
}

void Animator::pose(float seconds) {
    const AnimationState& current = *playing_;
    const int changes = changes_;
    for (size_t i = 0; i < current.tracks.size() && changes == changes_; ++i) {
        const AnimationTrack& track = current.tracks[i];
        Node* target = targets_[i].get();
        if (!target) continue;
        if (track.property == Property::Frames) {
            showFrame(track, *target, current.seconds > 0 ? seconds / current.seconds : 1);
        } else {
            setProperty(track.property, *target, valueAt(track, seconds));
        }
    }
}

// False when a listener has played or stopped something.
bool Animator::announceEvents(float upTo) {
    const auto& events = playing_->events;
    const int changes = changes_;
    while (changes == changes_ && nextEvent_ < events.size() && events[nextEvent_].time <= upTo + kTimeTolerance) {
        // The index moves on before the listener runs, so that a reset by enter() during the call
        // stands.
        onEvent(events[nextEvent_++].name);
    }
    return changes == changes_;
}

}  // namespace mg
