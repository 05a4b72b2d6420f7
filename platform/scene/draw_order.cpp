/*
 * Flattens the node tree into a list sorted from back to front, and paints a scene from such a
 * list. Walk goes down the tree carrying each parent's transform, clip, alpha and order in a
 * Placed, and keeps the nodes that the purpose wants. paintScene lays the scene out before it asks
 * for the list, then draws the live components of each listed node.
 */
#include "platform/scene/draw_order.h"

#include "platform/render/painter.h"
#include "platform/scene/guarded.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"

namespace mg {
namespace {

constexpr float kOverhang = 16;  // pixels that an outline or shadow may reach beyond its node

// One sum is enough: a NaN or an infinity in any of the six terms leaves the total not finite.
bool isFinite(const Transform& t) {
    return std::isfinite(t.x.x + t.x.y + t.y.x + t.y.y + t.origin.x + t.origin.y);
}

// Rectangles that do not meet give an inverted result: 0 to 10 and 20 to 30 give min 20 and max
// 10. The caller has to test the size.
Rect intersection(Rect a, Rect b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

struct Walk {
    const SceneState& scene;
    Purpose purpose;
    std::vector<Placed>& list;

    bool wants(const Node& node) const {
        if (purpose == Purpose::Painting) return !node.internals().components.empty();
        return purpose == Purpose::Inspecting || node.internals().blocks || touchableOf(node);
    }

    void visit(Node& node, const Placed& parent) {
        const NodeState& state = node.internals();
        if (!state.shown || (purpose == Purpose::Touching && !state.touchable)) return;
        const bool wanted = wants(node);
        if (!wanted && state.children.empty()) return;

        Transform local = toParent(node);
        float alpha = parent.alpha * state.alpha;
        if (purpose == Purpose::Painting) {
            // For painting only, so that touches are matched without this effect.
            if (state.look) state.look->apply(scene.clock.realTime, node.rect(), local, alpha);
            if (alpha <= 0) return;
        }
        Placed placed{.node = &node,
                      .toScreen = (state.worldSpace ? scene.worldToScreen : parent.toScreen) * local,
                      .clip = parent.clip,
                      .alpha = alpha,
                      .order = state.order != 0 ? state.order : parent.order,
                      .sequence = static_cast<int>(list.size())};
        // The children go too, as their transforms are normally built on this one.
        if (!isFinite(placed.toScreen)) return;
        if (wanted) list.push_back(placed);
        if (state.clips) {
            // Narrowed after the node was listed, so a clipping node is itself cut only by its
            // ancestors' clips.
            placed.clip = intersection(placed.clip, boundsOf(placed.toScreen, node.rect()));
            // Written as a negated test so that a NaN size also counts as empty.
            if (purpose != Purpose::Inspecting && !(placed.clip.size().x > 0 && placed.clip.size().y > 0)) return;
        }
        for (Node* child : state.children) visit(*child, placed);
    }
};

bool isOutsideClip(const Placed& placed) {
    const Rect bounds = boundsOf(placed.toScreen, placed.node->rect());
    const Vec2 overhang{kOverhang, kOverhang};
    return !placed.clip.overlaps({bounds.min - overhang, bounds.max + overhang});
}

}  // namespace

void listInDrawingOrder(const Scene& scene, Purpose purpose, std::vector<Placed>& list) {
    list.clear();
    const Placed screen{nullptr, scene.internals().canvasToScreen, {{}, scene.engine().screenSize()}, 1, 0, 0};
    Walk{scene.internals(), purpose, list}.visit(scene.root(), screen);
    const auto earlier = [](const Placed& a, const Placed& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    };
    // Sequence numbers in the list are unique, so no two entries tie and a stable sort is not
    // needed. Orders 0, 5, 0 at sequences 0, 1, 2 are drawn as 0, 2, 1.
    if (!std::is_sorted(list.begin(), list.end(), earlier)) std::sort(list.begin(), list.end(), earlier);
}

void paintScene(Scene* scene, Vec2 screenSize, Painter& painter) {
    painter.begin(screenSize, scene ? scene->internals().background : kBlack);
    if (!scene) return;
    SceneState& state = scene->internals();
    scene->layOut();
    listInDrawingOrder(*scene, Purpose::Painting, state.drawList);
    std::optional<Rect> clip;
    for (const Placed& placed : state.drawList) {
        // The optional starts empty and so differs from the first node's clip, which is therefore
        // set even if later nodes share it.
        if (clip != placed.clip) painter.setClip(clip.emplace(placed.clip));
        const bool outside = isOutsideClip(placed);
        const std::vector<Component*>& components = placed.node->components();
        // NOLINTNEXTLINE(modernize-loop-convert): a draw may add a component to its node, which moves the vector
        for (size_t i = 0; i < components.size(); ++i) {
            const ComponentState& component = components[i]->internals();
            if (!component.live || (outside && component.drawsWithinRect)) continue;
            painter.setPlacement(placed.toScreen, placed.alpha);
            guarded(state.log, [&] { components[i]->draw(painter); });
        }
    }
}

}  // namespace mg
