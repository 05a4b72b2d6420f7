/*
 * Works out a node's size and its place among its parent, the world and the screen. Sizes are
 * stored: a change to a size delta or to anchors goes through refreshSize, which hands it on to
 * the children that stretch. Transforms are not stored but rebuilt on request by climbing the
 * parents, so moving, turning or scaling a node only writes its own values. The climb ends in
 * world units at a world-space node and otherwise in canvas units at the root, and one scene
 * transform then leads on to the world or to pixels.
 */
#include "platform/scene/layout_pass.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"

namespace mg {
namespace {

// The root and world-space nodes cover the screen, whatever their anchors say.
bool coversScreen(const NodeState& state) {
    return !state.parent || state.worldSpace;
}

// The part of the size that comes from the parent: anchors from 0.25 to 0.75 in a parent 400 wide
// give 200, and anchors that coincide give 0.
Vec2 anchorSpan(const NodeState& state) {
    return coversScreen(state) ? Vec2{} : state.parent->size() * state.anchors.size();
}

// Where the pivot is, from the parent's, when the position is zero.
Vec2 anchorPoint(const NodeState& state) {
    if (coversScreen(state)) return {};
    // With a parent 200 wide, its pivot at 0.5, anchors from 0 to 1 and this pivot at 0.25, x is
    // 200 * (0.25 - 0.5) = -50.
    const NodeState& parent = state.parent->internals();
    const auto& [min, max] = state.anchors;
    return {parent.size.x * (min.x + (max.x - min.x) * state.pivot.x - parent.pivot.x),
            parent.size.y * (min.y + (max.y - min.y) * state.pivot.y - parent.pivot.y)};
}

// A 400 by 200 node in an 800 by 600 parent has ratios 2 and 3: Contain takes 2, Cover takes 3,
// and a limit of 1.5 caps either. An empty node gets 1, which avoids dividing by zero.
float zoomOf(const NodeState& state) {
    if (state.zoom == NodeValues::Zoom::None || coversScreen(state) || state.size.x <= 0 || state.size.y <= 0) return 1;
    const float across = state.parent->size().x / state.size.x;
    const float up = state.parent->size().y / state.size.y;
    const float zoom = state.zoom == NodeValues::Zoom::Cover ? std::max(across, up) : std::min(across, up);
    return state.zoomLimit > 0 ? std::min(zoom, state.zoomLimit) : zoom;
}

// A transform into world or canvas units. Staying in them, rather than going through pixels, keeps world positions
// exact and the same on every screen.
struct Chain {
    Transform transform;
    bool inWorld;
};

// Leaves out the node's own transform. For a world-space node the loop does not run, and the
// result is the identity, already in world units.
Chain chainAbove(const Node& node) {
    Chain chain{{}, node.internals().worldSpace};
    for (const Node* above = node.parent(); above && !chain.inWorld; above = above->parent()) {
        chain = {toParent(*above) * chain.transform, above->internals().worldSpace};
    }
    return chain;
}

Transform parentToWorld(const Node& node) {
    const Chain chain = chainAbove(node);
    return chain.inWorld ? chain.transform : node.scene().internals().canvasToWorld * chain.transform;
}

// Recurses through worldRotation up to a world-space node or the root, which starts from the
// camera's rotation.
float rotationAbove(const Node& node) {
    if (node.internals().worldSpace) return 0;
    return node.parent() ? node.parent()->worldRotation() : node.scene().camera().rotation;
}

}  // namespace

void refreshSize(Node& node) {
    NodeState& state = node.internals();
    const SceneState& scene = state.scene.internals();
    Vec2 size = state.worldSpace ? scene.viewSize
                : !state.parent  ? scene.canvasSize
                                 : anchorSpan(state) + state.sizeDelta;
    size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (state.maxWidth > 0) size.x = std::min(size.x, state.maxWidth);
    if (size == state.size) return;
    // Stored before the children are visited, because their anchorSpan reads it. The comparison
    // above also ends the recursion where nothing changes.
    state.size = size;
    if (state.layout || state.fits()) markLayoutDirty(node);
    for (Node* child : state.children) {
        if (child->internals().stretchesX() || child->internals().stretchesY()) refreshSize(*child);
    }
}

// Leaves askedSize alone, so the size that was asked for outlives what a layout assigns.
void assignSize(Node& node, Vec2 size) {
    node.internals().sizeDelta = size - anchorSpan(node.internals());
    refreshSize(node);
}

Vec2 headingOf(float degrees) {
    // Whole turns are dropped first, so 450 is treated as 90. Rounding at right angles then gives
    // exactly 0 and 1 where the cosine of 90 degrees would leave a tiny remainder.
    const Vec2 heading = direction(std::fmod(degrees, 360.0f));
    return std::fmod(degrees, 90.0f) == 0 ? Vec2{std::round(heading.x), std::round(heading.y)} : heading;
}

Transform toParent(const Node& node) {
    const NodeState& state = node.internals();
    const float zoom = zoomOf(state);
    const float x = state.scale.x * zoom;
    const float y = state.scale.y * zoom;
    const auto [cosine, sine] = state.heading;
    // The two axes, then the origin. At 90 degrees with scale {2, 1} and no zoom the axes are {0,
    // 2} and {-1, 0}.
    return {{cosine * x, sine * x}, {-sine * y, cosine * y}, anchorPoint(state) + state.position};
}

Rect boundsOf(const Transform& transform, Rect rect) {
    const Vec2 centre = transform(rect.center());
    const Vec2 half = rect.size() / 2;
    // Absolute values make this hold for turned and mirrored rectangles. One of 4 by 2 turned by
    // 90 degrees has half {2, 1} and reach {1, 2}, so its bounds are 2 by 4.
    const Vec2 reach{std::abs(transform.x.x * half.x) + std::abs(transform.y.x * half.y),
                     std::abs(transform.x.y * half.x) + std::abs(transform.y.y * half.y)};
    return {centre - reach, centre + reach};
}

void Node::setParentKeepingPlace(Node& parent) {
    if (isDestroyed() || parent.isDestroyed() || &parent.scene() != &scene() || parent.isInside(*this) ||
        state_->worldSpace) {
        return setParent(parent);
    }
    // All of these read through the current parent, so they must be taken before it is swapped.
    const Transform from = parentToWorld(*this);
    const Transform to = parent.toWorld();
    const Vec2 oldSize = size();
    const float oldZoom = zoomOf(*state_);
    const float oldRotation = worldRotation();
    const Vec2 place = worldPosition();

    // Placed as a child of the new parent before it is one, so that its callbacks see it where it belongs.
    Node* const oldParent = std::exchange(state_->parent, &parent);
    // A stretching node would take its size from the new parent. One that was 300 wide, with
    // anchors from 0 to 1 in a parent 500 wide, gets a delta of -200 and stays 300.
    if (state_->stretchesX() || state_->stretchesY()) state_->sizeDelta = oldSize - anchorSpan(*state_);
    const Vec2 newUnit = Vec2{length(to.x), length(to.y)} * zoomOf(*state_);
    // A parent scaled to nothing has no scale that could make up for it, and dividing by it would
    // give infinity. Otherwise, going from a parent at scale 2 to one at 4 halves the node's own
    // scale.
    if (newUnit.x > 0 && newUnit.y > 0) {
        setScale(scale() * Vec2{length(from.x) * oldZoom / newUnit.x, length(from.y) * oldZoom / newUnit.y});
    }
    setWorldRotation(oldRotation);
    setWorldPosition(place);
    // Put back because the old parent still lists this node among its children; setParent does the
    // actual move.
    state_->parent = oldParent;
    setParent(parent);
}

Vec2 Node::position() const {
    return state_->position;
}

void Node::setPosition(Vec2 position) {
    state_->position = position;
}

Vec2 Node::localPosition() const {
    return anchorPoint(*state_) + state_->position;
}

void Node::setLocalPosition(Vec2 position) {
    state_->position = position - anchorPoint(*state_);
}

Vec2 Node::size() const {
    return state_->size;
}

void Node::setSize(Vec2 size) {
    setSizeDelta(size - anchorSpan(*state_));
}

Vec2 Node::sizeDelta() const {
    return state_->sizeDelta;
}

void Node::setSizeDelta(Vec2 delta) {
    // A node that fitted its content only for want of a size stops doing so here, even if the
    // delta is the same as before. Otherwise a repeat is skipped only if it matches both values:
    // after a layout has changed sizeDelta, asking for the old size again must still get through.
    if (std::exchange(state_->fitsForWantOfSize, false)) {
        state_->fitsWidth = state_->fitsHeight = false;
    } else if (delta == state_->sizeDelta && delta == state_->askedSize) {
        return;
    }
    state_->sizeDelta = state_->askedSize = delta;
    refreshSize(*this);
    invalidateParentLayout(*this);
}

Rect Node::anchors() const {
    return state_->anchors;
}

void Node::setAnchors(Rect anchors) {
    if (std::exchange(state_->anchors, anchors) == anchors) return;
    refreshSize(*this);
    invalidateParentLayout(*this);
}

Vec2 Node::pivot() const {
    return state_->pivot;
}

void Node::setPivot(Vec2 pivot) {
    // The pivot does not affect the size, so there is nothing to refresh, and transforms read it
    // when they are next built.
    if (std::exchange(state_->pivot, pivot) != pivot) invalidateParentLayout(*this);
}

Vec2 Node::scale() const {
    return state_->scale;
}

void Node::setScale(Vec2 scale) {
    state_->scale = scale;
}

float Node::rotation() const {
    return state_->rotation;
}

void Node::setRotation(float degrees) {
    state_->rotation = degrees;
    // toParent uses the heading and not the angle, so the two must change together.
    state_->heading = headingOf(degrees);
}

Rect Node::rect() const {
    const Vec2 min = -state_->size * state_->pivot;
    return {min, min + state_->size};
}

Vec2 Node::worldPosition() const {
    return parentToWorld(*this)(localPosition());
}

void Node::setWorldPosition(Vec2 position) {
    setLocalPosition(parentToWorld(*this).inverse()(position));
}

float Node::worldRotation() const {
    return rotationAbove(*this) + rotation();
}

void Node::setWorldRotation(float degrees) {
    setRotation(degrees - rotationAbove(*this));
}

Transform Node::toWorld() const {
    return parentToWorld(*this) * toParent(*this);
}

Transform Node::toScreen() const {
    const SceneState& view = scene().internals();
    const Chain chain = chainAbove(*this);
    // Read from the right: node to parent, up the chain to world or canvas units, then to pixels.
    return (chain.inWorld ? view.worldToScreen : view.canvasToScreen) * chain.transform * toParent(*this);
}

Rect Node::worldBounds() const {
    return boundsOf(toWorld(), rect());
}

Rect Node::screenBounds() const {
    return boundsOf(toScreen(), rect());
}

bool Node::containsScreenPoint(Vec2 pixel) const {
    return coversPixel(*this, rect(), pixel);
}

bool coversPixel(const Node& node, Rect area, Vec2 pixel) {
    const Transform fromScreen = node.toScreen().inverse();
    // Equal axes cannot span a plane, so such an inverse is no real mapping; without this test a
    // collapsed node could send every pixel to one point inside the area.
    return fromScreen.x != fromScreen.y && area.contains(fromScreen(pixel));
}

}  // namespace mg
