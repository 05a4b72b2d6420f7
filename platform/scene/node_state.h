#pragma once

#include <array>
#include <optional>

#include "platform/motion/look.h"
#include "platform/scene/node.h"

namespace mg {

class Layout;

// What a clone takes over.
struct NodeValues {
    enum class Zoom { None, Contain, Cover };

    std::string id;
    std::vector<std::pair<std::string, std::string>> data;

    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 askedSize;  // the size delta that it was given, whatever a layout has made of it since
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 heading{1, 0};  // the cosine and sine of the rotation
    Zoom zoom = Zoom::None;
    float zoomLimit = 0;  // 0 is none
    bool worldSpace = false;

    float alpha = 1;
    int order = 0;
    bool active = true;
    bool touchable = true;
    bool clips = false;
    bool blocks = false;
    std::optional<Look> look;

    bool fitsWidth = false;
    bool fitsHeight = false;
    bool fitsForWantOfSize = false;  // so being given one ends it
    bool floats = false;
    float maxWidth = 0;  // 0 is none
    float grow = 0;
};

struct NodeState : NodeValues {
    struct Measurement {
        float widthLimit = -1;
        std::optional<Vec2> size;
    };

    explicit NodeState(Scene& scene) : scene(scene) {}

    bool stretchesX() const { return anchors.min.x != anchors.max.x; }
    bool stretchesY() const { return anchors.min.y != anchors.max.y; }
    bool fits() const { return fitsWidth || fitsHeight; }

    Scene& scene;
    Node* parent = nullptr;
    std::vector<Node*> children;  // owned
    std::vector<Component*> components;
    Layout* layout = nullptr;
    Vec2 size;  // always current: a change is passed down to the children that stretch
    bool shown = false;
    bool destroyed = false;
    bool layoutDirty = false;
    bool layoutDirtyBelow = false;
    std::array<Measurement, 2> measurements;  // the latest preferred sizes; a pass asks for the same ones repeatedly
};

// A new last child that stays off the screen, its components not yet enabled, until refreshShown.
Node& addUnfinishedChild(Node& parent);
// Marks the node's present components as part of the node itself, rather than of whoever made it.
void finishWidgets(Node& node);
void refreshShown(Node& node);

void refreshSize(Node& node);
void assignSize(Node& node, Vec2 size);  // as a layout does: without asking for another pass
Vec2 headingOf(float degrees);           // exact at right angles
Transform toParent(const Node& node);    // for a world-space node, to the world
Rect boundsOf(const Transform& transform, Rect rect);
// `area` is in the node's space. A node that is scaled to nothing covers nothing.
bool coversPixel(const Node& node, Rect area, Vec2 pixel);

}  // namespace mg
