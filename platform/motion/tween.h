#pragma once

#include <functional>
#include <memory>

#include "platform/base/geometry.h"

namespace mg {

class Node;
class Scene;
struct TweenState;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

float eased(Ease ease, float t);

// A handle to a change over time. It starts from the value that it finds when its delay is over, eases with OutQuad,
// and dies with its node. A routine can await it.
class Tween {
public:
    Tween() = default;  // already done
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween ease(Ease ease);
    Tween delay(float seconds);
    Tween loop(int times = -1, bool backAndForth = false);  // -1 is for ever
    Tween onComplete(std::function<void()> call);

    void kill();      // stops where it is, without onComplete
    void complete();  // jumps to the end, with it
    bool done() const;

private:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

Tween tweenPosition(Node& node, Vec2 to, float seconds);
Tween tweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween tweenWorldPosition(Node& node, Vec2 to, float seconds);
Tween tweenScale(Node& node, Vec2 to, float seconds);
Tween tweenScale(Node& node, float to, float seconds);
Tween tweenRotation(Node& node, float toDegrees, float seconds);
Tween tweenAlpha(Node& node, float to, float seconds);
Tween tweenValue(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
// Swings out by `amount` and settles back.
Tween punchScale(Node& node, Vec2 amount, float seconds, int swings = 4);

// Tweens one after another, or side by side.
class Sequence : public Tween {
public:
    explicit Sequence(Node& owner);

    Sequence& then(Tween next);
    Sequence& with(Tween alongside);  // starts with the one before
    Sequence& wait(float seconds);
    Sequence& call(std::function<void()> call);
};

void killTweens(Node& node);
void killTweens(Scene& scene);
bool isTweening(const Node& node);

}  // namespace mg
