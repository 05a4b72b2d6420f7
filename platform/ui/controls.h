#pragma once

#include "platform/scene/component.h"
#include "platform/scene/pointer.h"

namespace mg {

// Takes the touches that land on its node's rectangle, unless something in it takes them itself; a node without an area
// is touched through its children. One that does not listen for drags leaves them to the nearest one above that does.
class Touchable : public Widget {
public:
    using Widget::Widget;

    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);  // it still blocks what lies beneath

    Signal<const Pointer&> onPress, onRelease, onDragStart, onDrag, onDragEnd;
    Signal<> onClick;  // pressed and released on it, without a drag

    Insets margin;  // how far beyond the rectangle a touch still counts

    void copyTo(Node& clone) const override;

protected:
    friend class PointerInput;

    // For controls. Each handler runs just before the listeners of the same event.
    virtual bool covers(Vec2 pixel) const;
    virtual bool takesDrags() const;
    virtual void handlePress(const Pointer&) {}
    virtual void handleRelease(const Pointer&) {}
    virtual void handleClick() {}
    virtual void handleDragStart(const Pointer&) {}
    virtual void handleDrag(const Pointer&) {}
    virtual void handleDragEnd(const Pointer&) {}
    virtual bool handleWheel(float /*notches*/) { return false; }  // false leaves it to those above
    virtual void handleInteractable() {}
    void copySettingsTo(Touchable& copy) const;

private:
    bool interactable_ = true;
};

// Sinks while it is pressed and fades while it is not interactable, without touching the node's own scale or alpha.
class Button : public Touchable {
public:
    using Touchable::Touchable;

    void copyTo(Node& clone) const override;

protected:
    void handlePress(const Pointer&) override;
    void handleRelease(const Pointer&) override;
    void handleInteractable() override;
};

// Shows its child "on" or its child "off".
class Toggle : public Button {
public:
    explicit Toggle(Node& node);

    bool isOn() const { return on_; }
    void setOn(bool on);  // without onChange

    Signal<bool> onChange;

    void copyTo(Node& clone) const override;

protected:
    void handleClick() override;

private:
    Ref<Node> onMark_, offMark_;
    bool on_ = false;
};

// Stretches its child "fill" and moves its child "handle"; both are optional.
class Slider : public Touchable {
public:
    explicit Slider(Node& node);

    float value() const { return value_; }
    void setValue(float value);  // clamped; without onChange
    void setRange(float min, float max);
    void setWholeNumbers(bool whole);
    float min() const { return min_; }
    float max() const { return max_; }

    Signal<float> onChange;

    void copyTo(Node& clone) const override;

protected:
    bool covers(Vec2 pixel) const override;
    bool takesDrags() const override { return true; }
    void handlePress(const Pointer& pointer) override { handleDrag(pointer); }
    void handleDrag(const Pointer& pointer) override;

private:
    Ref<Node> fill_, handle_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

// Clips and scrolls its child "content", with inertia and elastic ends.
class ScrollView : public Touchable {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Node& node, Direction direction = Direction::Vertical);

    Node& content() const;
    float scrolled() const;  // 0 at the top or left, 1 at the other end
    void scrollTo(float fraction);

    void onStart() override;
    void lateUpdate(float elapsed) override;
    void onDisable() override;
    void copyTo(Node& clone) const override;

protected:
    bool takesDrags() const override { return true; }
    void handlePress(const Pointer&) override;
    void handleDragStart(const Pointer& pointer) override;
    void handleDrag(const Pointer& pointer) override;
    void handleDragEnd(const Pointer& pointer) override;
    bool handleWheel(float notches) override;

private:
    float along(Vec2 vector) const;
    float overflow() const;
    float restingPlace() const;
    float fingerAt(Vec2 pixel) const;
    void coast(float seconds);
    void place();

    Ref<Node> content_;
    Direction direction_;
    std::optional<Vec2> placedAt_;  // tells when someone else has moved the content
    float offset_ = 0;              // from the top or left end, in the node's units
    float previousOffset_ = 0;
    float velocity_ = 0;
    float grip_ = 0;  // the offset less the finger's place, during a drag
    double previousTime_ = 0;
    bool dragging_ = false;
    bool springing_ = false;
};

}  // namespace mg
