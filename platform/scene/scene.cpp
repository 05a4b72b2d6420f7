/*
 * Holds a running scene together: it finds assets by name, keeps the mappings between canvas,
 * world and screen, and decides who gets typed input. Scene is a thin front over one SceneState,
 * which its constructor makes and its destructor closes and deletes. A change of camera or scaling
 * ends in refreshView, which derives the three transforms and then resizes the root and the world
 * nodes. Teardown runs through close, whose flag also makes setKeyboardFocus end the focus without
 * telling the target.
 */
#include "platform/scene/scene.h"

#include <fmt/format.h>

#include "platform/content/bundle.h"
#include "platform/scene/guarded.h"
#include "platform/scene/layout_pass.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"

namespace mg {
namespace {

template <class Asset>
Asset findAsset(const SceneState& scene, Asset (Bundle::*lookUp)(std::string_view) const, std::string_view name) {
    // The scene's own bundle comes first, so its asset hides a shared one of the same name. Either
    // bundle may be null.
    for (const Bundle* bundle : {scene.bundle.get(), scene.sharedBundle.get()}) {
        if (Asset asset = bundle ? (bundle->*lookUp)(name) : nullptr) return asset;
    }
    return nullptr;
}

[[noreturn]] void failToFind(const Scene& scene, std::string_view kind, std::string_view name) {
    throw SceneError(fmt::format("scene {}: no {} \"{}\"", scene.name(), kind, name));
}

}  // namespace

SceneState::SceneState(Scene& scene, Engine& engine, std::string name)
    : engine(engine), clock(engine.clock()), log(engine.log()), name(std::move(name)), input(scene) {}

void SceneState::refreshView() {
    const Vec2 screen = engine.screenSize();
    const float across = screen.x / scaling.reference.x;
    const float up = screen.y / scaling.reference.y;
    // Without match the smaller ratio wins. A 1080 × 2400 screen with a 1080 × 1920 reference has
    // ratios 1 and 1.25, so a unit is 1 pixel and the canvas is 1080 × 2400. With match 1 a unit
    // is 1.25 pixels and the canvas is 864 × 1920.
    const float canvasUnit =
        scaling.match ? std::pow(across, 1 - *scaling.match) * std::pow(up, *scaling.match) : std::min(across, up);
    const float worldUnit = screen.y / (2 * camera.size);
    const auto [cosine, sine] = headingOf(camera.rotation);

    canvasSize = screen / canvasUnit;
    viewSize = screen / worldUnit;
    // Pixels count downwards and canvas units upwards, hence the negative y.
    canvasToScreen = {{canvasUnit, 0}, {0, -canvasUnit}, screen / 2};
    worldToScreen = {Vec2{cosine, sine} * worldUnit, Vec2{sine, -cosine} * worldUnit, screen / 2};
    // Followed by worldToScreen this equals canvasToScreen, so the camera's turn and zoom cancel
    // out.
    canvasToWorld = {Vec2{cosine, sine} * (canvasUnit / worldUnit), Vec2{-sine, cosine} * (canvasUnit / worldUnit), {}};
    refreshSize(*root);
    for (const Ref<Node>& node : worldNodes) {
        if (node) refreshSize(*node);
    }
}

void SceneState::addWorldNode(Node& node) {
    // Nodes that are gone leave empty references behind, which are swept here so that the list
    // does not grow with every node ever added.
    std::erase_if(worldNodes, [](const Ref<Node>& known) { return !known; });
    worldNodes.emplace_back(node);
}

void SceneState::freeDestroyed() {
    lifecycle.freeDoomed();
    destroyedNodes.clear();
}

void SceneState::close() {
    // The flag goes up before anything else, so that whatever the steps below call already sees a
    // closing scene.
    closing = true;
    root->scene().setKeyboardFocus(nullptr, nullptr);
    tweens.clear();
    lifecycle.doomAll();
    freeDestroyed();
}

Scene::Scene(Engine& engine, std::string name) : state_(new SceneState(*this, engine, std::move(name))) {
    state_->root = std::make_unique<Node>(*this);
    // refreshView dereferences the root, so it cannot run before the root exists.
    state_->refreshView();
    refreshShown(root());
}

Scene::~Scene() {
    // Teardown can call back into the scene, so the state has to stay whole until close returns.
    state_->close();
    delete state_;
}

const std::string& Scene::name() const {
    return state_->name;
}

Engine& Scene::engine() const {
    return state_->engine;
}

Node& Scene::root() const {
    return *state_->root;
}

bool Scene::isClosing() const {
    return state_->closing;
}

Sprite Scene::sprite(std::string_view name) const {
    if (Sprite found = trySprite(name)) return found;
    failToFind(*this, "sprite", name);
}

Clip Scene::clip(std::string_view name) const {
    if (Clip found = findAsset(*state_, &Bundle::clip, name)) return found;
    failToFind(*this, "sound", name);
}

Color Scene::color(std::string_view name) const {
    // The palette is asked by "@name", so both "gold" and "@gold" work here.
    if (const auto found = state_->file.color(name.starts_with('@') ? std::string(name) : "@" + std::string(name))) {
        return *found;
    }
    failToFind(*this, "colour", name);
}

Sprite Scene::trySprite(std::string_view name) const {
    return findAsset(*state_, &Bundle::sprite, name);
}

Sprite Scene::glyph(int index) const {
    return index >= 0 && index < std::ssize(state_->glyphs) ? state_->glyphs[index] : nullptr;
}

const Camera& Scene::camera() const {
    return state_->camera;
}

void Scene::setCamera(Camera camera) {
    state_->camera = camera;
    state_->refreshView();
}

const CanvasScaling& Scene::scaling() const {
    return state_->scaling;
}

void Scene::setScaling(CanvasScaling scaling) {
    state_->scaling = scaling;
    state_->refreshView();
}

Vec2 Scene::screenToWorld(Vec2 pixel) const {
    const Transform& view = state_->worldToScreen;
    return view.inverse().turn(pixel - view.origin);
}

Vec2 Scene::worldToScreen(Vec2 point) const {
    return state_->worldToScreen(point);
}

void Scene::layOut() {
    layOutDirty(root());
}

long Scene::layoutCount() const {
    return state_->layoutCount;
}

Node* Scene::hitTest(Vec2 pixel) const {
    return TouchMap(*this).at(pixel);
}

bool Scene::isPointerDown() const {
    return state_->input.isDown();
}

const Pointer& Scene::pointer() const {
    return state_->input.pointer();
}

void Scene::setKeyboardFocus(Component* owner, KeyboardTarget* target) {
    if (!owner || isClosing()) target = nullptr;
    KeyboardTarget* const previous = keyboardFocus();
    // When the owner has vanished, previous is null while keyboardTarget is still set. Ending the
    // focus then gets past this line and still hides the keyboard.
    if (target == state_->keyboardTarget && target == previous) return;
    // The new focus is stored before the calls below, so a focusLost that looks at the focus finds
    // the new one.
    state_->keyboardOwner = target ? owner : nullptr;
    state_->keyboardTarget = target;
    guarded(state_->log, [&] { engine().host().setKeyboardShown(target); });
    if (previous && !isClosing()) guarded(state_->log, [&] { previous->focusLost(); });
}

KeyboardTarget* Scene::keyboardFocus() const {
    return state_->keyboardOwner ? state_->keyboardTarget : nullptr;
}

Signal<const std::string&>& Scene::onMessage(std::string_view method) {
    // The signal is made on first use. std::map keeps its values in place, so the reference
    // outlasts later additions.
    return state_->messages[std::string(method)];
}

}  // namespace mg
