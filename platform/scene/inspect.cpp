/*
 * Tells which nodes a scene shows and whether a tap at the middle of one would reach it. Both
 * public functions lay the scene out before they read bounds, so pending layout changes are
 * counted in.
 */
#include "platform/scene/inspect.h"

#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace mg {
namespace {

bool isInteractable(const Node& node) {
    const Touchable* touchable = touchableOf(node);
    return touchable && touchable->isInteractable();
}

}  // namespace

std::vector<ShownNode> shownNodes(Scene& scene) {
    scene.layOut();
    std::vector<Placed> list;
    listInDrawingOrder(scene, Purpose::Inspecting, list);
    // Built after layOut and shared by the whole list, where isTappable runs one hitTest for its
    // single node.
    const TouchMap touches(scene);
    std::vector<ShownNode> nodes;
    nodes.reserve(list.size());
    for (const Placed& placed : list) {
        Node& node = *placed.node;
        ShownNode& shown = nodes.emplace_back(ShownNode{&node, node.id(), node.screenBounds()});
        shown.tappable = isInteractable(node) && touches.at(shown.rect.center()) == &node;
        if (const Text* text = node.tryGet<Text>(); text && text->isEnabled()) shown.text = text->text();
    }
    return nodes;
}

bool isTappable(const Node& node) {
    // Checked first, so that a node that cannot be touched costs no layout.
    if (!isInteractable(node)) return false;
    node.scene().layOut();
    return node.scene().hitTest(node.screenBounds().center()) == &node;
}

}  // namespace mg
