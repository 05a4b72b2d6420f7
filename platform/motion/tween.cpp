/*
 * Builds tweens as closures in a TweenState that the scene's player owns and advances, while
 * callers keep handles that share it. The start value is read when the tween first plays, not when
 * it is made. A sequence is itself such a state, with parts that it plays in place of the player.
 * Killing only marks a state; the player's next sweep releases its closures and clears its node.
 */
#include "platform/motion/tween.h"

#include "platform/scene/scene_state.h"

namespace mg {
namespace {

TweenPlayer& playerOf(const Node& node) {
    return node.scene().internals().tweens;
}

// Lands exactly on `to`.
template <class Value>
Value between(Value from, Value to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// `valueAt` is given the value that the tween found when it began.
template <class Value, class ValueAt>
std::shared_ptr<TweenState> animate(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), float seconds,
                                    ValueAt valueAt) {
    auto tween = playerOf(node).add(node, seconds);
    // Shared, because `begin` writes it and `apply` reads it from separate closures. As `begin`
    // runs once, each loop starts again from the same value.
    const auto from = std::make_shared<Value>();
    tween->begin = [&node, get, from] { *from = (node.*get)(); };
    tween->apply = [&node, set, from, valueAt](float t) { (node.*set)(valueAt(*from, t)); };
    return tween;
}

template <class Value>
Tween tweenTo(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), Value to, float seconds) {
    return Tween(animate(node, get, set, seconds, [to](Value from, float t) { return between(from, to, t); }));
}

Tween punch(Node& node, TweenState::Punch kind, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 amount,
            float seconds, int swings) {
    // A punch that began in mid-swing of another would settle on the wrong value.
    const auto& running = playerOf(node).all();
    // NOLINTNEXTLINE(modernize-loop-convert): a completing tween's callback may start more, which moves the vector
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& other = *running[i];
        // One that has not begun has moved nothing and will read its own start value later, so it
        // is left to run.
        if (other.node == &node && other.punch == kind && other.begun) other.complete();
    }
    // A whole number of half turns ends at the resting value. With 4 swings the first peak, near t
    // = 0.125, is about 0.875 of `amount`, and the direction changes with each swing.
    const float turns = std::numbers::pi_v<float> * static_cast<float>(std::max(1, swings));
    const auto tween = animate(node, get, set, seconds, [amount, turns](Vec2 rest, float t) {
        return rest + amount * (std::sin(t * turns) * (1 - t));
    });
    tween->punch = kind;
    // The formula already shapes the motion; the default OutQuad would crowd the swings together
    // at the start.
    return Tween(tween).ease(Ease::Linear);
}

void addPart(TweenState& sequence, const std::shared_ptr<TweenState>& part, double start) {
    // The player skips nested tweens, so a tween belongs to one sequence at most, and adding it
    // again does nothing.
    if (!part || part.get() == &sequence || std::exchange(part->nested, true)) return;
    // The part is already marked as nested, so nothing would ever play it.
    if (sequence.killed) return part->kill();
    sequence.parts.push_back({part, start});
    // The part's length is read once, here: its delay and loops must be set before it is added.
    // After then(1 s) and with(2 s) the duration is 2, which is where the next then() starts.
    sequence.duration = std::max(sequence.duration, start + part->length());
}

}  // namespace

Tween Tween::ease(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::loop(int times, bool backAndForth) {
    if (state_) {
        state_->loops = times == 0 ? 1 : times;
        state_->backAndForth = backAndForth;
    }
    return *this;
}

Tween Tween::onComplete(std::function<void()> call) {
    // On a tween that is already done the call is dropped, not run at once.
    if (!done()) state_->onComplete = std::move(call);
    return *this;
}

void Tween::kill() {
    if (state_) state_->kill();
}

void Tween::complete() {
    if (!done()) state_->complete();
}

bool Tween::done() const {
    // A nested tween is finished without being killed, so a looping sequence that rewinds it makes
    // this false again.
    return !state_ || state_->killed || state_->finished;
}

Tween tweenPosition(Node& node, Vec2 to, float seconds) {
    return tweenTo(node, &Node::position, &Node::setPosition, to, seconds);
}

Tween tweenLocalPosition(Node& node, Vec2 to, float seconds) {
    return tweenTo(node, &Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween tweenWorldPosition(Node& node, Vec2 to, float seconds) {
    return tweenTo(node, &Node::worldPosition, &Node::setWorldPosition, to, seconds);
}

Tween tweenScale(Node& node, Vec2 to, float seconds) {
    return tweenTo<Vec2>(node, &Node::scale, &Node::setScale, to, seconds);
}

Tween tweenScale(Node& node, float to, float seconds) {
    return tweenScale(node, Vec2{to, to}, seconds);
}

Tween tweenRotation(Node& node, float toDegrees, float seconds) {
    return tweenTo(node, &Node::rotation, &Node::setRotation, toDegrees, seconds);
}

Tween tweenAlpha(Node& node, float to, float seconds) {
    return tweenTo(node, &Node::alpha, &Node::setAlpha, to, seconds);
}

Tween tweenValue(Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    const auto tween = playerOf(owner).add(owner, seconds);
    tween->apply = [from, to, apply = std::move(apply)](float t) { apply(between(from, to, t)); };
    return Tween(tween);
}

Tween punchScale(Node& node, Vec2 amount, float seconds, int swings) {
    return punch(node, TweenState::Punch::Scale, &Node::scale, &Node::setScale, amount, seconds, swings);
}

// An empty sequence has no length and ends at the player's next advance, which kills it. Add its
// first parts before then, as later ones are killed on arrival. Linear easing lets the parts run
// at their own pace.
Sequence::Sequence(Node& owner) : Tween(playerOf(owner).add(owner, 0)) {
    ease(Ease::Linear);
}

Sequence& Sequence::then(Tween next) {
    addPart(*state_, next.state_, state_->duration);
    return *this;
}

Sequence& Sequence::with(Tween alongside) {
    addPart(*state_, alongside.state_, state_->parts.empty() ? 0 : state_->parts.back().start);
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    // The node is null once a killed sequence has been swept, so done() must be asked before it is
    // used.
    return done() ? *this : then(Tween(playerOf(*state_->node).add(*state_->node, seconds)));
}

Sequence& Sequence::call(std::function<void()> call) {
    return done() ? *this : then(Tween(playerOf(*state_->node).add(*state_->node, 0)).onComplete(std::move(call)));
}

void killTweens(Node& node) {
    playerOf(node).killIf([&node](const TweenState& tween) { return tween.node == &node; });
}

void killTweens(Scene& scene) {
    scene.internals().tweens.killIf([](const TweenState&) { return true; });
}

bool isTweening(const Node& node) {
    // Killed tweens stay in the list until the next sweep, hence the check of done().
    return std::ranges::any_of(playerOf(node).all(),
                               [&node](const auto& tween) { return tween->node == &node && !Tween(tween).done(); });
}

}  // namespace mg
