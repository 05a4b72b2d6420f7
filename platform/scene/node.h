#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/base/signal.h"

namespace mg {

class Component;
class Node;
class Scene;
struct NodeState;

// A scene file that cannot be read, or lacks what the code asks for. The text names the scene and the id.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A node that was looked up by id; it turns into the node or into any of its components.
struct Binding {
    Node& node;
    operator Node&() const { return node; }
    template <std::derived_from<Component> T>
    operator T&() const;
};

// A rectangle in a tree. Lengths are in the parent's units, y runs up, and angles are degrees counter-clockwise.
class Node final : public Lifetime {
public:
    explicit Node(Scene& scene);  // nodes are made by addChild, instantiate and clone
    ~Node();

    const std::string& id() const;
    void setId(std::string id);
    Scene& scene() const;

    // Tree

    Node* parent() const;
    const std::vector<Node*>& children() const;  // in drawing order; copy it to re-parent or add while walking
    Node& child(int index) const;                // throws SceneError when out of range
    int childCount() const;
    int index() const;
    void setIndex(int index);                   // clamped
    void setParent(Node& parent);               // becomes the last child and keeps its local values
    void setParentKeepingPlace(Node& parent);   // stays where it is on the screen
    bool isInside(const Node& ancestor) const;  // true for the node itself too

    Node& addChild(std::string id = {});
    Node& instantiate(std::string_view templateName);  // a new last child
    Node& clone(Node& parent) const;                   // with its children and built-in widgets, without listeners
    // Leaves its parent's children and the screen at once; it is freed, and handles go empty, when the frame ends.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const;

    // The nearest node below with that id, breadth first; "seat/name" looks for "name" below "seat".
    Node* tryFind(std::string_view path) const;
    Node& find(std::string_view path) const;  // throws SceneError
    template <class T>
    T& find(std::string_view path) const {
        return find(path).get<T>();
    }
    std::vector<Node*> findAll(std::string_view id) const;  // in drawing order
    Binding bind(std::string_view path) const { return {find(path)}; }

    // Values that the scene file gives as data-<name>. Throws SceneError when there is none.
    const std::string& data(std::string_view name) const;
    bool hasData(std::string_view name) const;

    // Components

    // When the constructor throws, the components that it added go with it.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        const long mark = componentMark();
        std::unique_ptr<T> made;
        try {
            made = std::make_unique<T>(*this, std::forward<Args>(args)...);
        } catch (...) {
            abandonComponentsSince(mark);
            throw;
        }
        return static_cast<T&>(adopt(std::move(made)));
    }
    template <class T>
    T* tryGet() const {
        for (Component* component : components()) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& get() const {
        if (T* found = tryGet<T>()) return *found;
        throwMissing(typeid(T));
    }
    const std::vector<Component*>& components() const;

    // Visibility

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool isActive() const;  // its own flag
    bool isShown() const;   // active, and so is everything above it
    float alpha() const;    // multiplies everything below
    void setAlpha(float alpha);
    void setTouchable(bool touchable);  // false lets every touch pass through this node and all below it
    bool isTouchable() const;
    // Higher orders draw later, wherever the node is in the tree. Zero takes the parent's.
    int sortingOrder() const;
    void setSortingOrder(int order);
    void setClipsChildren(bool clips);

    // Placement. Anchors and pivot are fractions; where the anchors are apart, the node stretches with its parent.

    Vec2 position() const;  // of the pivot, from the anchor
    void setPosition(Vec2 position);
    Vec2 localPosition() const;  // of the pivot, from the parent's pivot
    void setLocalPosition(Vec2 position);
    Vec2 size() const;
    void setSize(Vec2 size);
    Vec2 sizeDelta() const;  // the size less the distance between the anchors
    void setSizeDelta(Vec2 delta);
    Rect anchors() const;
    void setAnchors(Rect anchors);
    Vec2 pivot() const;
    void setPivot(Vec2 pivot);
    Vec2 scale() const;
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2{scale, scale}); }
    float rotation() const;
    void setRotation(float degrees);
    Rect rect() const;  // in its own space, whose origin is the pivot

    // World units are the camera's; see Camera.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    float worldRotation() const;
    void setWorldRotation(float degrees);
    Transform toWorld() const;
    Transform toScreen() const;
    Rect worldBounds() const;
    Rect screenBounds() const;
    bool containsScreenPoint(Vec2 pixel) const;

    // For a widget whose preferred size has changed.
    void invalidateLayout();

    NodeState& internals() const { return *state_; }  // for the engine layer

private:
    long componentMark() const;
    void abandonComponentsSince(long mark);
    Component& adopt(std::unique_ptr<Component> component);
    [[noreturn]] void throwMissing(const std::type_info& component) const;

    NodeState* const state_;
};

template <std::derived_from<Component> T>
Binding::operator T&() const {
    return node.get<T>();
}

}  // namespace mg
