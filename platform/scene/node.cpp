/*
 * Implements the node tree: finding, adding, moving, cloning and destroying. Changes of structure
 * go through detach and attach, which keep the layout marks in step, and those that can alter what
 * is shown end in refreshShown. That updates the whole subtree first and only then lets the
 * lifecycle call components, since their callbacks may change the tree again. A destroyed node
 * leaves its parent's children at once but lives on in the scene's destroyedNodes.
 */
#include "platform/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/scene/layout_pass.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_state.h"

namespace mg {
namespace {

// Names the node by the ids above it, root first and joined by slashes, leaving out nodes without
// an id.
[[noreturn]] void fail(const Node& node, std::string_view problem) {
    std::string path;
    for (const Node* at = &node; at; at = at->parent()) {
        if (at->id().empty()) continue;
        if (!path.empty()) path.insert(0, 1, '/');
        path.insert(0, at->id());
    }
    throw SceneError(fmt::format("scene {}: {} {}", node.scene().name(),
                                 path.empty() ? (node.parent() ? "a node" : "the root") : '"' + path + '"', problem));
}

// Needs a parent, and leaves the node's link to it in place: setIndex and destroy rely on that.
void detach(Node& node) {
    invalidateParentLayout(node);
    std::erase(node.parent()->internals().children, &node);
}

void attach(Node& node, Node& parent) {
    node.internals().parent = &parent;
    parent.internals().children.push_back(&node);
    refreshSize(node);
    // Marks inside a moved subtree are unknown to its new ancestors; without this layOutDirty
    // would not find them.
    if (node.internals().layoutDirty || node.internals().layoutDirtyBelow || node.internals().fits()) {
        markLayoutDirty(node);
    }
    invalidateParentLayout(node);
}

void spreadShown(Node& node, bool parentShown, std::vector<Component*>& affected) {
    NodeState& state = node.internals();
    const bool shown = parentShown && state.active && !state.destroyed;
    // Nothing below can differ either, because a child's state follows from its parent's, so the
    // walk ends here.
    if (shown == state.shown) return;
    state.shown = shown;
    if (shown && state.look) state.look->shownAt = state.scene.internals().clock.realTime;
    affected.insert(affected.end(), state.components.begin(), state.components.end());
    for (Node* child : state.children) spreadShown(*child, shown, affected);
}

void markDestroyed(Node& node, Lifecycle& lifecycle) {
    node.internals().destroyed = true;
    for (Component* component : node.components()) lifecycle.doom(*component);
    for (Node* child : node.children()) markDestroyed(*child, lifecycle);
}

// Goes level by level, so a match two levels down beats one three levels down, even if that lies
// in an earlier branch.
Node* findNearest(const Node& top, std::string_view id) {
    for (Node* child : top.children()) {
        if (child->id() == id) return child;
    }
    std::vector<Node*> queue = top.children();
    for (size_t next = 0; next < queue.size(); ++next) {
        for (Node* child : queue[next]->internals().children) {
            const NodeState& state = child->internals();
            if (state.id == id) return child;
            if (!state.children.empty()) queue.push_back(child);
        }
    }
    return nullptr;
}

// Depth first: a match comes before the matches below it. `top` itself is not tested.
void collect(const Node& top, std::string_view id, std::vector<Node*>& found) {
    for (Node* child : top.children()) {
        if (child->id() == id) found.push_back(child);
        collect(*child, id, found);
    }
}

// `top` is the outermost copy, which lies inside the original when a node is cloned into itself.
void copyInto(const Node& original, Node& copy, const Node& top) {
    static_cast<NodeValues&>(copy.internals()) = original.internals();
    // A press belongs to the original, so the copy starts without it.
    if (std::optional<Look>& look = copy.internals().look) look->pressed = false;
    refreshSize(copy);
    if (copy.internals().worldSpace) copy.scene().internals().addWorldNode(copy);
    for (const Node* child : original.children()) {
        // Without the test, a node cloned into itself would copy its growing copy without end.
        if (child != &top) copyInto(*child, addUnfinishedChild(copy), top);
    }
    // Components follow the children, so a copyTo that looks below the new node finds them in
    // place.
    for (const Component* component : original.components()) component->copyTo(copy);
    finishWidgets(copy);
}

}  // namespace

// Leaves out refreshShown on purpose of its callers: addChild and clone call it once the node is
// complete, so components are not enabled on a half-built one. A child of a destroyed parent
// counts as destroyed from the start.
Node& addUnfinishedChild(Node& parent) {
    Node* child = new Node(parent.scene());
    child->internals().destroyed = parent.isDestroyed();
    attach(*child, parent);
    return *child;
}

void finishWidgets(Node& node) {
    // Exempts these components from abandonSince, which drops only those added outside the
    // building of a node.
    for (Component* component : node.components()) component->internals().partOfNode = true;
    node.invalidateLayout();
}

void refreshShown(Node& node) {
    std::vector<Component*> affected;
    // A root is treated as if it had a shown parent.
    spreadShown(node, !node.parent() || node.parent()->isShown(), affected);
    node.scene().internals().lifecycle.refresh(std::move(affected));
}

Node::Node(Scene& scene) : state_(new NodeState(scene)) {}

Node::~Node() {
    // Destroyed children were detached and are not in this list, so they are not deleted twice.
    for (Node* child : state_->children) delete child;
    delete state_;
}

const std::string& Node::id() const {
    return state_->id;
}

void Node::setId(std::string id) {
    state_->id = std::move(id);
}

Scene& Node::scene() const {
    return state_->scene;
}

Node* Node::parent() const {
    return state_->parent;
}

const std::vector<Node*>& Node::children() const {
    return state_->children;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) fail(*this, fmt::format("has no child {}", index));
    return *state_->children[index];
}

int Node::childCount() const {
    return static_cast<int>(state_->children.size());
}

int Node::index() const {
    if (!parent()) return 0;
    const auto& siblings = parent()->children();
    const auto found = std::ranges::find(siblings, this);
    // -1 is for a destroyed node, which still knows its parent but is no longer among the
    // children.
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void Node::setIndex(int index) {
    if (!parent() || isDestroyed()) return;
    index = std::clamp(index, 0, parent()->childCount() - 1);
    auto& siblings = parent()->state_->children;
    if (siblings[index] == this) return;
    // After the removal, `index` is the final place: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    detach(*this);
    siblings.insert(siblings.begin() + index, this);
}

void Node::setParent(Node& parent) {
    if (isDestroyed()) return;
    if (&parent.scene() != &scene()) fail(*this, "cannot move to another scene");
    // A node counts as inside itself, so being its own parent is refused too, as is moving the
    // root. All checks come before detach, so a failure leaves the tree as it was.
    if (parent.isInside(*this) || !state_->parent) fail(*this, "cannot move into itself");
    if (parent.isDestroyed()) return destroy();
    detach(*this);
    attach(*this, parent);
    refreshShown(*this);
}

bool Node::isInside(const Node& ancestor) const {
    const Node* at = this;
    while (at && at != &ancestor) at = at->parent();
    return at;
}

Node& Node::addChild(std::string id) {
    Node& child = addUnfinishedChild(*this);
    child.setId(std::move(id));
    refreshShown(child);
    return child;
}

Node& Node::instantiate(std::string_view templateName) {
    const Element* element = scene().internals().file.instance(templateName);
    if (!element) throw SceneError(fmt::format("scene {}: no template \"{}\"", scene().name(), templateName));
    return buildNode(*element, *this);
}

Node& Node::clone(Node& parent) const {
    Node& copy = addUnfinishedChild(parent);
    try {
        copyInto(*this, copy, copy);
    } catch (...) {
        // A copy that failed halfway is already attached, so it is destroyed before the exception
        // goes on.
        copy.destroy();
        throw;
    }
    refreshShown(copy);
    return copy;
}

void Node::destroy() {
    if (isDestroyed()) return;
    if (!parent()) fail(*this, "cannot be destroyed");
    SceneState& owner = scene().internals();
    // It keeps its link to the parent, so that its place can be read until it is freed.
    detach(*this);
    owner.destroyedNodes.emplace_back(this);
    // The flags must be set before the next two calls, which pick tweens and routines by them.
    // refreshShown comes last, so an onDisable runs when those have stopped.
    markDestroyed(*this, owner.lifecycle);
    owner.tweens.killIf([](const TweenState& tween) { return tween.node->isDestroyed(); });
    owner.scheduler.stopDoomed();
    refreshShown(*this);
}

void Node::destroyChildren() {
    // Walks a copy, as destroy edits the list and its callbacks may move siblings; one that has
    // moved elsewhere is spared.
    for (Node* child : std::vector(children())) {
        if (child->parent() == this) child->destroy();
    }
}

bool Node::isDestroyed() const {
    return state_->destroyed;
}

// "panel/title" takes the nearest "panel" at any depth, then the nearest "title" below it. There
// is no second try: if that panel has no title the result is null, even if another panel has one.
// An empty path finds nothing.
Node* Node::tryFind(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* first = path.empty() ? nullptr : findNearest(*this, path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->tryFind(path.substr(slash + 1)) : first;
}

Node& Node::find(std::string_view path) const {
    if (Node* found = tryFind(path)) return *found;
    fail(*this, fmt::format("has no node \"{}\" below it", path));
}

std::vector<Node*> Node::findAll(std::string_view id) const {
    std::vector<Node*> found;
    collect(*this, id, found);
    return found;
}

const std::string& Node::data(std::string_view name) const {
    for (const auto& [key, value] : state_->data) {
        if (key == name) return value;
    }
    fail(*this, fmt::format("has no data-{}", name));
}

bool Node::hasData(std::string_view name) const {
    return std::ranges::any_of(state_->data, [name](const auto& entry) { return entry.first == name; });
}

const std::vector<Component*>& Node::components() const {
    return state_->components;
}

// The latest serial handed out; components adopted after this call have a higher one, which
// abandonComponentsSince goes by.
long Node::componentMark() const {
    return scene().internals().lastSerial;
}

void Node::abandonComponentsSince(long mark) {
    SceneState& owner = scene().internals();
    owner.lifecycle.abandonSince(mark);
    owner.tweens.killIf([mark](const TweenState& tween) { return tween.serial > mark; });
    owner.scheduler.stopDoomed();
}

Component& Node::adopt(std::unique_ptr<Component> component) {
    return scene().internals().lifecycle.adopt(std::move(component));
}

void Node::throwMissing(const std::type_info& component) const {
    // The demangled name is allocated with malloc, hence std::free. On failure it is null and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(component.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    fail(*this, fmt::format("has no {}", name ? name.get() : component.name()));
}

void Node::setActive(bool active) {
    if (state_->active == active) return;
    state_->active = active;
    // Needed both ways: the node gains or loses its slot, and while it was inactive its own
    // invalidateLayout did not tell the parent of changes.
    invalidateParentLayout(*this);
    refreshShown(*this);
}

bool Node::isActive() const {
    return state_->active;
}

bool Node::isShown() const {
    return state_->shown;
}

float Node::alpha() const {
    return state_->alpha;
}

void Node::setAlpha(float alpha) {
    // Written so that NaN fails the comparison and becomes 0; 1.5 becomes 1.
    state_->alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0;
}

void Node::setTouchable(bool touchable) {
    state_->touchable = touchable;
}

bool Node::isTouchable() const {
    return state_->touchable;
}

int Node::sortingOrder() const {
    return state_->order;
}

void Node::setSortingOrder(int order) {
    state_->order = order;
}

void Node::setClipsChildren(bool clips) {
    state_->clips = clips;
}

}  // namespace mg
