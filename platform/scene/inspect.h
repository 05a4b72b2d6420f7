#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace mg {

class Node;
class Scene;

struct ShownNode {
    Node* node = nullptr;  // good until the next frame
    std::string id;
    Rect rect;                        // screen pixels
    bool tappable = false;            // an interactable Touchable that a tap at the middle of `rect` would reach
    std::optional<std::string> text;  // as set, tags included
};

// What is on the screen, in drawing order: for hosts and tests.
std::vector<ShownNode> shownNodes(Scene& scene);

// The same test as ShownNode::tappable, for one node.
bool isTappable(const Node& node);

}  // namespace mg
