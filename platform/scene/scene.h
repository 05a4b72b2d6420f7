#pragma once

#include <functional>

#include "platform/base/color.h"
#include "platform/content/assets.h"
#include "platform/scene/component.h"
#include "platform/scene/keyboard.h"
#include "platform/scene/pointer.h"

namespace mg {

struct SceneState;

// Gives world units their meaning: the screen is 2 × `size` of them tall, with the origin in its middle. Nodes under a
// space="world" node are measured in them and turn with the camera; all others stay put on the canvas.
struct Camera {
    float size = 5;
    float rotation = 0;
};

// How canvas units map to pixels. `match` runs from 0, the canvas is as wide as the reference, to 1, as tall. Without
// it the whole reference fits and the canvas grows in the other direction.
struct CanvasScaling {
    Vec2 reference{1080, 1920};
    std::optional<float> match;
};

// The nodes of one scene file and the components that bring them to life.
class Scene {
public:
    Scene(Engine& engine, std::string name);  // scenes are made by the engine
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const;
    Engine& engine() const;
    Node& root() const;      // covers the screen
    bool isClosing() const;  // true while it is torn down, when no widget may call its listeners

    // Adds a component to the root: the place for a game's managers.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return root().add<T>(std::forward<Args>(args)...);
    }
    Node& find(std::string_view path) const { return root().find(path); }

    // From the scene's own bundle, or else from the shared one. The first three throw SceneError for an unknown name.
    Sprite sprite(std::string_view name) const;
    Clip clip(std::string_view name) const;
    Color color(std::string_view name) const;  // of the palette
    Sprite trySprite(std::string_view name) const;
    Sprite glyph(int index) const;  // what <sprite=index> shows in a text; null when there is none

    const Camera& camera() const;
    void setCamera(Camera camera);
    const CanvasScaling& scaling() const;
    void setScaling(CanvasScaling scaling);
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 point) const;

    void layOut();             // now, instead of at the end of the frame
    long layoutCount() const;  // how often a node has been fitted or has placed its children

    Node* hitTest(Vec2 pixel) const;  // the topmost node that takes or blocks touches there
    bool isPointerDown() const;
    const Pointer& pointer() const;
    // Every touch, whatever it lands on.
    Signal<const Pointer&> onPointerDown, onPointerMove, onPointerUp;

    // Sends typing to `target` and shows the keyboard, until a press lands outside the owner's node or the owner is
    // hidden or disabled. Nulls end the focus. The target that had it is told, unless the scene is closing.
    void setKeyboardFocus(Component* owner, KeyboardTarget* target);
    KeyboardTarget* keyboardFocus() const;

    // What the host sends by that method name.
    Signal<const std::string&>& onMessage(std::string_view method);

    SceneState& internals() const { return *state_; }  // for the engine layer

private:
    SceneState* const state_;
};

}  // namespace mg
