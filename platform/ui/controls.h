#pragma once

#include "platform/scene/component.h"
#include "platform/scene/pointer.h"

namespace mg {

// Takes the touches that land on its node or on anything in it that does not take them itself. One that does not
// listen for drags leaves them to the nearest one above that does.
class Touchable : public Widget {
public:
    using Widget::Widget;

    bool isInteractable() const;
    void setInteractable(bool interactable);  // it still blocks what lies beneath

    Signal<const Pointer&> onPress, onRelease, onDragStart, onDrag, onDragEnd;
    Signal<> onClick;  // pressed and released on it, without a drag

    Insets margin;  // how far beyond the rectangle a touch still counts
};

// Sinks while it is pressed and fades while it is not interactable, without touching the node's own scale or alpha.
class Button : public Touchable {
public:
    using Touchable::Touchable;
};

// Shows its child "on" or its child "off".
class Toggle : public Button {
public:
    explicit Toggle(Node& node);

    bool isOn() const;
    void setOn(bool on);  // without onChange

    Signal<bool> onChange;
};

// Stretches its child "fill" and moves its child "handle"; both are optional.
class Slider : public Touchable {
public:
    explicit Slider(Node& node);

    float value() const;
    void setValue(float value);  // clamped; without onChange
    void setRange(float min, float max);
    float min() const;
    float max() const;

    Signal<float> onChange;
};

// Clips and scrolls its child "content", with inertia and elastic ends.
class ScrollView : public Touchable {
public:
    explicit ScrollView(Node& node);

    Node& content() const;
    float scrolled() const;  // 0 at the top or left, 1 at the other end
    void scrollTo(float fraction);
    bool isDragging() const;
};

}  // namespace mg
