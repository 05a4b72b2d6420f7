#pragma once

#include <functional>
#include <optional>

#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace mg {

class Engine;
class Painter;
struct ComponentState;

// Behaviour attached to a node. A component binds what it needs as it is constructed:
//
//     Text& message = bind("message");
//
// Callbacks come in this order: the constructor; onEnable, whenever it becomes enabled on a shown node; onStart, once,
// before its first frame; then each frame fixedUpdate (every 0.02 s), update and lateUpdate; onDisable; onDestroy,
// while everything else in the scene is still whole. Components are called in the order they were added, and destroyed
// in the reverse. An exception that leaves a callback, routine or listener is logged, and the frame goes on.
class Component : public Lifetime {
public:
    explicit Component(Node& node);
    virtual ~Component();

    Node& node() const;
    Scene& scene() const;
    Engine& engine() const;
    bool isEnabled() const;
    void setEnabled(bool enabled);

    // Runs the routine up to its first wait. It goes on, shown or not, until it ends, is stopped or the component dies.
    Task start(Routine routine);
    Task after(float seconds, std::function<void()> call);
    Task every(float seconds, std::function<void()> call);  // first after one interval
    Task every(float seconds, float firstAfter, std::function<void()> call);
    void stopRoutines();  // delayed and repeating calls too

    virtual void onEnable() {}
    virtual void onStart() {}
    // The defaults take the component off that list, so an override must not call them.
    virtual void fixedUpdate(float step);
    virtual void update(float elapsed);
    virtual void lateUpdate(float elapsed);
    virtual void onFocus(bool /*focused*/) {}  // lost before the pause, gained before the resume
    virtual void onPause(bool /*paused*/) {}
    virtual void onScreenResized() {}  // shown or not
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // For widgets.
    virtual void draw(Painter&) {}
    virtual std::optional<Vec2> preferredSize(float /*widthLimit*/) { return {}; }
    virtual void copyTo(Node& /*clone*/) const {}

    ComponentState& internals() const { return *state_; }  // for the engine layer

protected:
    Binding bind(std::string_view path) const { return node().bind(path); }

private:
    ComponentState* const state_;
};

// A component that stands for its node on the screen.
class Widget : public Component {
public:
    using Component::Component;

    void setActive(bool active) { node().setActive(active); }
    void show() { node().show(); }
    void hide() { node().hide(); }
    bool isActive() const { return node().isActive(); }
    bool isShown() const { return node().isShown(); }
};

}  // namespace mg
