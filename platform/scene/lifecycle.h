#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace mg {

class Touchable;
struct SceneState;

enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

struct ComponentState {
    Node& node;
    long serial = 0;                 // rises in the order that constructors finish
    Touchable* touchable = nullptr;  // the component itself, when it is one
    bool drawsWithinRect = false;
    bool partOfNode = false;
    bool hasRoutines = false;
    bool enabled = true;
    bool live = false;  // between onEnable and onDisable
    bool started = false;
    bool doomed = false;                                        // is freed when the frame ends
    bool farewell = false;                                      // has had its onDestroy, or is to have none
    std::array<bool, kPhaseCount> overrides{true, true, true};  // until the default callback says otherwise
    std::array<bool, kPhaseCount> listed{};
};

// Owns a scene's components and makes their callbacks. Nothing is freed before freeDoomed, so a callback may do
// anything to the scene while a list is being walked.
class Lifecycle {
public:
    explicit Lifecycle(SceneState& scene) : scene_(scene) {}

    Component& adopt(std::unique_ptr<Component> component);
    // Calls onEnable or onDisable where one is due.
    void refresh(Component& component);
    void refresh(std::vector<Component*> components);
    void startNewcomers();
    void run(Phase phase, float seconds);
    void tell(bool liveOnly, const std::function<void(Component&)>& call);

    void doom(Component& component);
    void doomAll();
    void abandonSince(long serial);
    void freeDoomed();

private:
    struct List {
        std::vector<Component*> members;
        bool sorted = true;
    };

    SceneState& scene_;
    std::vector<std::unique_ptr<Component>> all_;
    std::vector<Component*> newcomers_;
    std::array<List, kPhaseCount> lists_;  // only those that are live, so hidden nodes cost a frame nothing
    bool anyDoomed_ = false;
};

}  // namespace mg
