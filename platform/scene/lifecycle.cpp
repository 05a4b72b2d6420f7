/*
 * Holds components from adoption to deletion and makes their callbacks through guarded, so one
 * that throws does not keep the others from running. refresh compares whether a component should
 * be live with whether it is, and the phase lists that run walks are fed from there. Removal takes
 * two steps: doom only sets a flag, and freeDoomed later says farewell and deletes. Callbacks can
 * add components in the middle of a walk, so the walks go by index or over a copy.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>

#include "platform/scene/guarded.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg {
namespace {

void sortBySerial(std::vector<Component*>& components) {
    std::sort(components.begin(), components.end(),
              [](Component* a, Component* b) { return a->internals().serial < b->internals().serial; });
}

bool isDoomed(const Component* component) {
    return component->internals().doomed;
}

}  // namespace

Component& Lifecycle::adopt(std::unique_ptr<Component> owned) {
    Component& component = *all_.emplace_back(std::move(owned));
    ComponentState& state = component.internals();
    state.serial = ++scene_.lastSerial;
    state.touchable = dynamic_cast<Touchable*>(&component);
    state.drawsWithinRect = dynamic_cast<Image*>(&component) || dynamic_cast<Text*>(&component);
    state.node.internals().components.push_back(&component);
    // Comes before refresh, so that a component added to a destroyed node or a closing scene never
    // goes live; freeDoomed then collects it.
    if (state.node.isDestroyed() || scene_.closing) doom(component);
    state.node.invalidateLayout();
    refresh(component);
    return component;
}

void Lifecycle::refresh(Component& component) {
    ComponentState& state = component.internals();
    // Serial 0 means not adopted yet, so a refresh during construction enables nothing.
    const bool live = state.serial != 0 && state.enabled && !state.doomed && state.node.isShown();
    if (live == state.live) return;
    // Set before the callback, so that a refresh from inside it sees the new state and does not
    // call again.
    state.live = live;
    if (!live) {
        guarded(scene_.log, [&] { component.onDisable(); });
        if (scene_.keyboardOwner == &component) component.scene().setKeyboardFocus(nullptr, nullptr);
        return;
    }
    if (!state.started) newcomers_.push_back(&component);
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        // `listed` outlives a disable until the next run, so a component switched off and on
        // between two runs is not entered twice.
        if (!state.overrides[phase] || std::exchange(state.listed[phase], true)) continue;
        lists_[phase].members.push_back(&component);
        lists_[phase].sorted = false;
    }
    guarded(scene_.log, [&] { component.onEnable(); });
}

// Takes its own copy, as callbacks may change the nodes' component lists, and orders it so that
// callbacks come in order of creation, not of place in the tree.
void Lifecycle::refresh(std::vector<Component*> components) {
    sortBySerial(components);
    for (Component* component : components) refresh(*component);
}

void Lifecycle::startNewcomers() {
    // An onStart may bring more newcomers, which form the next batch. One hidden before its turn
    // stays unstarted and is queued again by refresh when it goes live.
    while (!newcomers_.empty()) {
        std::vector<Component*> batch = std::exchange(newcomers_, {});
        sortBySerial(batch);
        for (Component* component : batch) {
            ComponentState& state = component->internals();
            if (state.live && !std::exchange(state.started, true)) guarded(scene_.log, [&] { component->onStart(); });
        }
    }
}

void Lifecycle::run(Phase phase, float seconds) {
    static constexpr std::array kCallbacks = {&Component::fixedUpdate, &Component::update, &Component::lateUpdate};
    startNewcomers();
    auto& [members, sorted] = lists_[phase];
    if (!std::exchange(sorted, true)) sortBySerial(members);
    // Fixed before the walk: components that a callback adds land behind it and wait for the next
    // run.
    const size_t count = members.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = members[i];
        ComponentState& state = component->internals();
        if (state.live && state.started) guarded(scene_.log, [&] { (component->*kCallbacks[phase])(seconds); });
        state.listed[phase] = state.live && state.overrides[phase];
        // Closes the gaps while walking: of A, B, C with B hidden, C moves to the second place and
        // one entry is erased. The erase stops at `count` to spare those added meanwhile.
        if (state.listed[phase]) members[kept++] = component;
    }
    members.erase(members.begin() + kept, members.begin() + count);
}

void Lifecycle::tell(bool liveOnly, const std::function<void(Component&)>& call) {
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may add components, which moves the vector
    for (size_t i = 0, count = all_.size(); i < count; ++i) {
        Component& component = *all_[i];
        if (liveOnly ? component.internals().live : !isDoomed(&component))
            guarded(scene_.log, [&] { call(component); });
    }
}

void Lifecycle::doom(Component& component) {
    component.internals().doomed = true;
    anyDoomed_ = true;
}

void Lifecycle::doomAll() {
    // All are flagged before the first onDisable runs, so each of them sees the others as doomed
    // already.
    for (const auto& component : all_) doom(*component);
    scene_.scheduler.stopDoomed();
    // NOLINTNEXTLINE(modernize-loop-convert): an onDisable may add components, which moves the vector
    for (size_t i = 0; i < all_.size(); ++i) refresh(*all_[i]);
}

// They may refer to the component whose constructor failed, so they get no further callback.
void Lifecycle::abandonSince(long serial) {
    // adopt appends with rising serials, so going backwards can stop at the first one that is old
    // enough.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) {
        const auto& component = *it;
        ComponentState& state = component->internals();
        if (state.serial <= serial) break;
        if (state.partOfNode) continue;
        doom(*component);
        // Cleared directly instead of through refresh, which would call onDisable. The memory
        // itself stays until freeDoomed.
        state.live = false;
        state.farewell = true;
        std::erase(state.node.internals().components, component.get());
    }
}

void Lifecycle::freeDoomed() {
    while (anyDoomed_) {
        // An onDestroy may doom more; all of them hear of it before the first destructor runs.
        while (std::exchange(anyDoomed_, false)) {
            scene_.scheduler.stopDoomed();
            // Newest first, so a component hears onDestroy before the older ones it may build on.
            for (size_t i = all_.size(); i-- > 0;) {
                Component& component = *all_[i];
                if (!isDoomed(&component) || std::exchange(component.internals().farewell, true)) continue;
                guarded(scene_.log, [&] { component.onDestroy(); });
            }
        }
        // The raw pointers go before the objects do, so no list is left pointing at freed memory.
        std::erase_if(newcomers_, isDoomed);
        for (List& list : lists_) std::erase_if(list.members, isDoomed);
        // Moved out of all_ first, so that all_ is whole again while destructors run. A destructor
        // that dooms more sends the outer loop round once more.
        std::vector<std::unique_ptr<Component>> leaving;
        for (auto& component : all_) {
            if (isDoomed(component.get())) leaving.push_back(std::move(component));
        }
        std::erase(all_, nullptr);
        for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
            auto& component = *it;
            std::erase(component->node().internals().components, component.get());
            component.reset();
        }
    }
}

}  // namespace mg
