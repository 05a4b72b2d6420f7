#pragma once

#include <vector>

#include "platform/base/geometry.h"

namespace mg {

class Node;
class Painter;
class Scene;

struct Placed {
    Node* node;
    Transform toScreen;
    Rect clip;  // screen pixels
    float alpha;
    int order;
    int sequence;  // in the tree
};

enum class Purpose {
    Painting,    // with idle motion and feedback, and without what cannot be seen
    Touching,    // only the nodes that take or block touches
    Inspecting,  // every shown node
};

// Fills `list` with shown nodes, from the back to the front.
void listInDrawingOrder(const Scene& scene, Purpose purpose, std::vector<Placed>& list);

// Without a scene, a black screen.
void paintScene(Scene* scene, Vec2 screenSize, Painter& painter);

}  // namespace mg
