#pragma once

#include "platform/scene/draw_order.h"
#include "platform/scene/node.h"
#include "platform/scene/pointer.h"

namespace mg {

class Touchable;

// The node's enabled Touchable while it is shown; of several, the latest.
Touchable* touchableOf(const Node& node);

// The nodes that take or block touches, as they lie at one moment.
class TouchMap {
public:
    explicit TouchMap(const Scene& scene);

    Node* at(Vec2 pixel) const;

private:
    std::vector<Placed> list_;
};

// Turns the finger's movements into presses, clicks and drags.
class PointerInput {
public:
    explicit PointerInput(Scene& scene) : scene_(scene) {}

    void press(Vec2 pixel);
    void move(Vec2 pixel);
    void release(Vec2 pixel);
    void wheel(Vec2 pixel, float notches);
    void cancel();
    // Lets go of targets that have been hidden, destroyed or made non-interactable.
    void checkTargets();

    bool isDown() const { return down_; }
    const Pointer& pointer() const { return pointer_; }

private:
    friend class TouchMap;
    using Handler = void (Touchable::*)(const Pointer&);
    using Event = Signal<const Pointer&> Touchable::*;

    static bool covers(const Touchable& touchable, Vec2 pixel);
    void send(Touchable& target, Handler handler, Event event, bool cancelled = false);
    void announce(const Signal<const Pointer&>& signal);
    void startDrag();
    void endPress(bool cancelled);
    void endDrag(bool cancelled);

    Scene& scene_;
    Pointer pointer_;
    bool down_ = false;
    Ref<Node> origin_;  // what the press landed on, until a drag starts from it
    Ref<Touchable> pressed_, dragged_;
};

}  // namespace mg
