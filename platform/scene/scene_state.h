#pragma once

#include <map>

#include "platform/motion/tween_player.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/engine.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scheduler.h"

namespace mg {

class Trigger;

struct SceneState {
    // A live trigger, and its box in the world as of one fixed step.
    struct TriggerBox {
        Ref<Trigger> trigger;
        Transform unitSquare;
        long step = -1;
    };

    SceneState(Scene& scene, Engine& engine, std::string name);

    // After a change of screen, scaling or camera.
    void refreshView();
    void addWorldNode(Node& node);
    void freeDestroyed();
    // Ends every routine, tween and component, and leaves the nodes.
    void close();

    Engine& engine;
    const Clock& clock;
    Log& log;
    std::string name;
    bool closing = false;
    long lastSerial = 0;  // of components and tweens
    long layoutCount = 0;
    long fixedSteps = 0;

    std::shared_ptr<const Bundle> bundle, sharedBundle;  // either may be null
    SceneFile file;
    std::vector<Sprite> glyphs;
    Color background = kBlack;
    Orientation orientation = Orientation::Portrait;

    Camera camera;
    CanvasScaling scaling;
    Vec2 canvasSize;  // the screen, in canvas units
    Vec2 viewSize;    // the screen, in world units
    Transform canvasToScreen, worldToScreen, canvasToWorld;

    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> destroyedNodes;
    std::vector<Ref<Node>> worldNodes;
    std::vector<TriggerBox> triggers;
    Lifecycle lifecycle{*this};
    Scheduler scheduler{clock, log};
    TweenPlayer tweens{log};
    PointerInput input;
    std::vector<Placed> drawList;  // kept for its memory

    Ref<Component> keyboardOwner;
    KeyboardTarget* keyboardTarget = nullptr;
    std::map<std::string, Signal<const std::string&>, std::less<>> messages;
};

}  // namespace mg
