/*
 * Follows one finger from press to release and turns it into press, drag and click calls on
 * controls, beside the scene's own pointer signals. A press notes the node it hit in origin_ and
 * the control in pressed_; a move past the threshold looks upwards from origin_ for a control that
 * takes drags and keeps it in dragged_. Release or cancel ends whatever is still held. Handlers
 * can call back into this object, so state is updated before they are told.
 */
#include "platform/scene/pointer_input.h"

#include "platform/scene/guarded.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"
#include "platform/ui/controls.h"

namespace mg {
namespace {

// Of the screen's shorter side: 10 dp on a phone that is 360 dp wide.
constexpr float kDragThreshold = 10.0f / 360;

// Accepts null, so a reference's target can be passed in unchecked.
bool responds(const Touchable* touchable) {
    return touchable && touchable->internals().live && touchable->isInteractable();
}

// Offers something to the controls from `node` upwards until one takes it. A blocking node ends the search.
template <class Takes>
Touchable* firstAbove(const Node* node, Takes takes) {
    // The node's own control is asked before the blocking test, so a blocking node can still take
    // what it keeps from those above.
    for (; node; node = node->parent()) {
        Touchable* touchable = touchableOf(*node);
        if (responds(touchable) && takes(*touchable)) return touchable;
        if (node->internals().blocks) break;
    }
    return nullptr;
}

}  // namespace

Touchable* touchableOf(const Node& node) {
    Touchable* latest = nullptr;
    for (const Component* component : node.internals().components) {
        const ComponentState& state = component->internals();
        if (state.touchable && state.live) latest = state.touchable;
    }
    return latest;
}

TouchMap::TouchMap(const Scene& scene) {
    listInDrawingOrder(scene, Purpose::Touching, list_);
}

Node* TouchMap::at(Vec2 pixel) const {
    // Backwards through the drawing order, so what is drawn on top is hit first. A node without a
    // live control is tested by its own rectangle.
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        const Placed& placed = *it;
        if (!placed.clip.contains(pixel)) continue;
        const Touchable* touchable = touchableOf(*placed.node);
        if (touchable ? PointerInput::covers(*touchable, pixel) : placed.node->containsScreenPoint(pixel)) {
            return placed.node;
        }
    }
    return nullptr;
}

bool PointerInput::covers(const Touchable& touchable, Vec2 pixel) {
    return touchable.covers(pixel);
}

void PointerInput::send(Touchable& target, Handler handler, Event event, bool cancelled) {
    // Each call gets a copy, so both see the same values even if the handler starts or cancels a
    // press. They share one guarded call: a handler that throws skips the event.
    Pointer pointer = pointer_;
    pointer.cancelled = cancelled;
    guarded(scene_.engine().log(), [&] {
        (target.*handler)(pointer);
        (target.*event)(pointer);
    });
}

void PointerInput::announce(const Signal<const Pointer&>& signal) {
    guarded(scene_.engine().log(), [&] { signal(pointer_); });
}

void PointerInput::press(Vec2 pixel) {
    // A second press without a release first ends the earlier one as cancelled.
    cancel();
    const Vec2 world = scene_.screenToWorld(pixel);
    pointer_ = {pixel, world, pixel, world};
    down_ = true;
    origin_ = scene_.hitTest(pixel);
    if (const Component* editing = scene_.internals().keyboardOwner.get()) {
        // A press outside the node being edited, or on nothing, takes the keyboard away.
        if (!origin_ || !origin_->isInside(editing->node())) scene_.setKeyboardFocus(nullptr, nullptr);
    }
    announce(scene_.onPointerDown);
    // Looked up after the signal, whose listeners may have hidden the control or cancelled the
    // press.
    Touchable* target = origin_ ? touchableOf(*origin_) : nullptr;
    if (!responds(target)) return;
    pressed_ = target;
    send(*target, &Touchable::handlePress, &Touchable::onPress);
}

void PointerInput::move(Vec2 pixel) {
    // The sum is finite only if neither coordinate is infinite or NaN, so one test covers both.
    if (!down_ || pixel == pointer_.screen || !std::isfinite(pixel.x + pixel.y)) return;
    pointer_.screen = pixel;
    pointer_.world = scene_.screenToWorld(pixel);
    announce(scene_.onPointerMove);
    const Vec2 screen = scene_.engine().screenSize();
    // Measured from where the press began. On a 1080 by 1920 screen the threshold is 1080 * 10 /
    // 360 = 30 pixels.
    if (origin_ && distance(pixel, pointer_.pressScreen) >= kDragThreshold * std::min(screen.x, screen.y)) startDrag();
    checkTargets();
    if (dragged_) send(*dragged_, &Touchable::handleDrag, &Touchable::onDrag);
}

void PointerInput::startDrag() {
    Touchable* target = firstAbove(origin_.get(), [](const Touchable& touchable) { return touchable.takesDrags(); });
    if (!target) return;
    // Keeps later moves from starting another drag and the release from counting as a click.
    origin_ = {};
    // A button inside a list loses its press as cancelled when the list takes the drag; a control
    // that drags itself keeps its press.
    if (pressed_ != target) endPress(true);
    dragged_ = target;
    send(*target, &Touchable::handleDragStart, &Touchable::onDragStart);
}

void PointerInput::release(Vec2 pixel) {
    move(pixel);
    // Needed although move does it too, since move returns early when the pixel has not changed.
    checkTargets();
    if (!std::exchange(down_, false)) return;
    Touchable* const target = pressed_.get();
    // Decided before endPress clears pressed_. A click needs the finger to lift over the pressed
    // control's own node with no drag begun.
    const bool clicked = target && origin_ && scene_.hitTest(pixel) == &target->node();
    origin_ = {};
    endPress(false);
    endDrag(false);
    // Asked again, because a release handler may have hidden or disabled the control.
    if (clicked && responds(target)) {
        guarded(scene_.engine().log(), [target] {
            target->handleClick();
            target->onClick();
        });
    }
    announce(scene_.onPointerUp);
}

void PointerInput::wheel(Vec2 pixel, float notches) {
    firstAbove(scene_.hitTest(pixel), [notches](Touchable& touchable) { return touchable.handleWheel(notches); });
}

void PointerInput::cancel() {
    // Clearing down_ first makes a nested cancel from a handler return at once.
    if (!std::exchange(down_, false)) return;
    pointer_.cancelled = true;
    origin_ = {};
    endPress(true);
    endDrag(true);
    announce(scene_.onPointerUp);
}

void PointerInput::checkTargets() {
    // An empty reference fails this test as well, but endPress then has nothing to send.
    if (!responds(pressed_.get())) endPress(true);
    if (!responds(dragged_.get())) endDrag(true);
}

void PointerInput::endPress(bool cancelled) {
    // Emptied before sending, so a handler that cancels or releases cannot cause a second one.
    if (Touchable* target = std::exchange(pressed_, {}).get()) {
        send(*target, &Touchable::handleRelease, &Touchable::onRelease, cancelled);
    }
}

void PointerInput::endDrag(bool cancelled) {
    if (Touchable* target = std::exchange(dragged_, {}).get()) {
        send(*target, &Touchable::handleDragEnd, &Touchable::onDragEnd, cancelled);
    }
}

}  // namespace mg
