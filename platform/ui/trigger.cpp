/*
 * Finds which trigger boxes overlap at each fixed step and tells listeners who came, stayed or
 * went. Enabled triggers stand in one list in the scene state, which also keeps each one's world
 * box for the step. A trigger with listeners tests its own box against the others there, then
 * compares the result with that of its previous run.
 */
#include "platform/ui/trigger.h"

#include "platform/scene/scene_state.h"

namespace mg {
namespace {

// Maps the square from -1 to 1 onto the trigger's box in the world.
Transform boxInWorld(const Trigger& trigger) {
    const Rect box = trigger.box.value_or(trigger.node().rect());
    return trigger.node().toWorld() * Transform{{box.size().x / 2, 0}, {0, box.size().y / 2}, box.center()};
}

// Two boxes are apart when there is a gap across one of their sides.
bool intersect(const Transform& a, const Transform& b) {
    // The transforms hold half sides. With upright boxes of half widths 5 and 3 whose centres are
    // 8 apart, 8 < 5 + 3 fails, so boxes that merely touch are apart.
    const Vec2 between = b.origin - a.origin;
    for (const Vec2 side : {a.x, a.y, b.x, b.y}) {
        const auto across = [side](Vec2 v) { return std::abs(side.x * v.y - side.y * v.x); };
        if (side != Vec2{} && !(across(between) < across(a.x) + across(a.y) + across(b.x) + across(b.y))) return false;
    }
    // Sides of zero length are skipped above, so this bound on the distance is what keeps a flat
    // or empty box from matching distant ones.
    return length(between) < length(a.x) + length(a.y) + length(b.x) + length(b.y);
}

}  // namespace

bool Trigger::overlaps(const Trigger& other) const {
    return intersect(boxInWorld(*this), boxInWorld(other));
}

void Trigger::fixedUpdate(float) {
    if (onEnter.empty() && onStay.empty() && onLeave.empty()) return;
    SceneState& world = scene().internals();
    Transform own;
    for (SceneState::TriggerBox& entry : world.triggers) {
        if (!entry.trigger) continue;
        // The exchange yields the old step number, so the first trigger to get here in a step
        // computes the boxes and later ones reuse them.
        if (std::exchange(entry.step, world.fixedSteps) != world.fixedSteps)
            entry.unitSquare = boxInWorld(*entry.trigger);
        if (entry.trigger == this) own = entry.unitSquare;
    }
    std::swap(touching_, touchedBefore_);
    touching_.clear();
    for (const SceneState::TriggerBox& entry : world.triggers) {
        if (entry.trigger && entry.trigger != this && intersect(own, entry.unitSquare))
            touching_.push_back(entry.trigger);
    }

    // By index, because a listener that hides this node empties both lists.
    const auto has = [](const auto& list, const Ref<Trigger>& other) { return std::ranges::count(list, other) > 0; };
    for (size_t i = 0; i < touchedBefore_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (touchedBefore_[i] && !has(touching_, touchedBefore_[i])) onLeave(*touchedBefore_[i]);
    }
    for (size_t i = 0; i < touching_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Looked up at the moment of the call, because listeners called earlier in this step may
        // have changed it.
        if (touching_[i]->internals().live) (has(touchedBefore_, touching_[i]) ? onStay : onEnter)(*touching_[i]);
    }
}

void Trigger::onEnable() {
    scene().internals().triggers.push_back({*this});
}

void Trigger::onDisable() {
    std::erase_if(scene().internals().triggers, [this](const auto& entry) { return entry.trigger == this; });
    // Forgetting the contacts calls no onLeave, and after enabling again the same neighbours count
    // as entering.
    touching_.clear();
    touchedBefore_.clear();
}

void Trigger::copyTo(Node& clone) const {
    Trigger& copy = clone.add<Trigger>();
    copy.tag = tag;
    copy.box = box;
    copy.setEnabled(isEnabled());
}

}  // namespace mg
