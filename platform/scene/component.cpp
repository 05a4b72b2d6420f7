/*
 * Keeps a component's state in a record of its own and turns delayed and repeating calls into
 * routines for the scene's scheduler. after and every wrap the call in a coroutine and hand it to
 * start, which refuses it once the component, its node or its scene is going away.
 */
#include "platform/scene/component.h"

#include "platform/scene/guarded.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"

namespace mg {
namespace {

Routine callAfter(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

Routine callEvery(Engine& engine, float interval, float firstAfter, std::function<void()> call) {
    const Clock& clock = engine.clock();
    // Counted from when each call was due, not from the frame that made it, so that the beat does not drift.
    for (double due = clock.time + firstAfter;; due = std::max(due + interval, clock.time)) {
        // With an interval of 1, a call due at 10 but made at 10.3 waits 0.7 for the next. Made at
        // 12.5, it is due again at once, and the other missed beats are dropped.
        const float wait = static_cast<float>(due - clock.time);
        co_await seconds(wait);
        guarded(engine.log(), call);
    }
}

}  // namespace

Component::Component(Node& node) : state_(new ComponentState{node}) {}

Component::~Component() {
    // Only a component whose constructor failed still has any.
    state_->doomed = true;
    stopRoutines();
    delete state_;
}

Node& Component::node() const {
    return state_->node;
}

Scene& Component::scene() const {
    return state_->node.scene();
}

Engine& Component::engine() const {
    return scene().engine();
}

bool Component::isEnabled() const {
    return state_->enabled;
}

void Component::setEnabled(bool enabled) {
    if (std::exchange(state_->enabled, enabled) == enabled) return;
    node().invalidateLayout();
    scene().internals().lifecycle.refresh(*this);
}

Task Component::start(Routine routine) {
    if (state_->doomed || node().isDestroyed() || scene().isClosing()) return {};
    // Set before the scheduler runs the routine's first part, which may itself call stopRoutines:
    // that does nothing while this is false.
    state_->hasRoutines = true;
    return scene().internals().scheduler.start(*this, std::move(routine));
}

Task Component::after(float seconds, std::function<void()> call) {
    return start(callAfter(seconds, std::move(call)));
}

Task Component::every(float seconds, std::function<void()> call) {
    return every(seconds, seconds, std::move(call));
}

Task Component::every(float seconds, float firstAfter, std::function<void()> call) {
    return start(callEvery(engine(), seconds, firstAfter, std::move(call)));
}

void Component::stopRoutines() {
    if (std::exchange(state_->hasRoutines, false)) scene().internals().scheduler.stopOwnedBy(*this);
}

void Component::fixedUpdate(float) {
    state_->overrides[kFixedUpdate] = false;
}

void Component::update(float) {
    state_->overrides[kUpdate] = false;
}

void Component::lateUpdate(float) {
    state_->overrides[kLateUpdate] = false;
}

}  // namespace mg
