/*
 * Runs the module frame by frame: it moves the clock, delivers queued input, pumps the network,
 * runs the open scene and finally switches to a scene that was asked for. Host calls for pointers,
 * keys and messages only queue a closure, which handleInput delivers to the scene in the next
 * unpaused frame. openScene likewise parks the new scene in nextScene until the frame's end, while
 * openSceneText switches at once. Everything shares one State, whose quit flag is tested between
 * stages because any callback may set it.
 */
#include "platform/scene/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "platform/content/bundle.h"
#include "platform/net/network.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_state.h"
#include "platform/text/fonts.h"

namespace mg {
namespace {

// At scale 1, a frame of 2 s moves the scaled clock by a third of a second, so it causes about 16
// fixed steps and not 100.
constexpr float kLongestFrame = 1.0f / 3;  // seconds

double wallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// With 1 as the first argument of std::max, a NaN size becomes 1 as well.
Vec2 atLeastOnePixel(Vec2 size) {
    return {std::max(1.0f, size.x), std::max(1.0f, size.y)};
}

}  // namespace

struct Engine::State {
    struct Input {
        std::function<void(Scene&)> deliver;
        bool fromPlayer;  // a pause drops these, and keeps the host's
    };

    State(Host& host, EngineOptions given) : host(host), options(std::move(given)) {}

    void queue(std::function<void(Scene&)> deliver) {
        if (!paused) inputs.push_back({std::move(deliver), true});
    }
    void handleInput();
    void runScene();
    void switchScene();
    std::unique_ptr<Scene> read(Engine& engine, std::shared_ptr<const Bundle> bundle, std::string name,
                                std::string_view xml);

    Host& host;
    EngineOptions options;
    // Members are initialised in the order written. The log and the services below read options,
    // and several take the log, so those two must stay above them. The scenes come last and are
    // therefore destroyed first.
    Log log{options.logSink};
    Clock clock;
    double startedAt = wallClock();
    double unstepped = 0;  // scaled time that no fixed step has covered yet
    Vec2 screenSize = atLeastOnePixel(options.screenSize);
    bool paused = false;
    bool isResuming = false;  // the next frame is the first after a pause
    bool quit = false;

    Random random{options.randomSeed ? options.randomSeed : std::random_device()()};
    Prefs prefs{(std::filesystem::path(options.dataPath) / "prefs").string(), log};
    Audio audio{options.audio, log};
    Fonts fonts{options.builtinPath + "/fonts"};
    // A run with a seed repeats its reconnection delays too.
    Network network{log, {.seed = static_cast<std::uint32_t>(options.randomSeed)}};
    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> builtinBundles;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> assemblers;
    std::vector<Input> inputs;
    std::unique_ptr<Scene> scene, nextScene;
};

void Engine::State::handleInput() {
    SceneState& open = scene->internals();
    // The queue is taken whole, so input that a delivery adds waits for the next frame and does
    // not disturb this loop.
    for (const Input& input : std::exchange(inputs, {})) {
        // Tested for each input, since an earlier delivery may have quit or paused. The inputs
        // taken above are out of reach of the erase in setPaused.
        if (quit || (paused && input.fromPlayer)) continue;
        // Repeated before each delivery, because the one before may have added components or moved
        // nodes.
        open.lifecycle.startNewcomers();
        scene->layOut();
        open.input.checkTargets();
        guarded(log, [&] { input.deliver(*scene); });
    }
}

void Engine::State::runScene() {
    SceneState& open = scene->internals();
    // From 0, an elapsed 0.05 s makes two steps and leaves 0.01 for the next frame. The tolerance
    // accepts a sum that rounding left just short of a step, so the remainder can be slightly
    // negative.
    for (unstepped += clock.elapsed; unstepped + kTimeTolerance >= kFixedStep; unstepped -= kFixedStep) {
        ++open.fixedSteps;
        open.lifecycle.run(kFixedUpdate, kFixedStep);
        open.scheduler.resume(Scheduler::Moment::FixedStep);
    }
    open.lifecycle.run(kUpdate, clock.elapsed);
    open.scheduler.resume(Scheduler::Moment::Frame);
    open.tweens.advance(clock.elapsed);
    open.lifecycle.run(kLateUpdate, clock.elapsed);
    // After the late updates, so that end-of-frame routines find the nodes in their final places.
    scene->layOut();
    open.scheduler.resume(Scheduler::Moment::EndOfFrame);
    open.input.checkTargets();
    open.freeDestroyed();
}

void Engine::State::switchScene() {
    // Taken out before the old scene closes. If code that runs during the close or the assembly
    // opens yet another scene, that one stays in nextScene for a later switch.
    std::unique_ptr<Scene> opened = std::move(nextScene);
    if (scene) scene->internals().close();
    scene = std::move(opened);
    SceneState& open = scene->internals();
    guarded(log, [&] { host.setOrientation(open.orientation); });
    open.refreshView();
    scene->layOut();
    if (const auto found = assemblers.find(open.name); found != assemblers.end()) {
        // A copy, so that an assembler which registers its own name again does not destroy the
        // function that is running.
        const auto assemble = found->second;
        // A scene whose assembly threw is incomplete, so the engine quits instead of running it.
        if (!guarded(log, [&] { assemble(*scene); })) quit = true;
    }
    // Started at once, so that the scene is never drawn as the file left it.
    if (!quit) open.lifecycle.startNewcomers();
    scene->layOut();
}

std::unique_ptr<Scene> Engine::State::read(Engine& engine, std::shared_ptr<const Bundle> bundle, std::string name,
                                           std::string_view xml) {
    auto made = std::make_unique<Scene>(engine, std::move(name));
    made->internals().bundle = std::move(bundle);
    // The shared bundle is optional: without its file, the scene is built with none.
    if (std::filesystem::is_regular_file(options.builtinPath + "/" + options.sharedBundle)) {
        made->internals().sharedBundle = engine.builtinBundle(options.sharedBundle);
    }
    buildScene(*made, xml);
    return made;
}

Engine::Engine(Host& host, EngineOptions options) : state_(std::make_unique<State>(host, std::move(options))) {
    state_->clock.unixTime = state_->startedAt;
}

Engine::~Engine() {
    quit();
    if (scene()) scene()->internals().close();
    state_->scene.reset();
    state_->nextScene.reset();
    // Newest first. An object whose constructor asked for another was kept after it, so it is
    // released while the other is still held.
    while (!state_->shared.empty()) {
        // Off the list before its destructor runs, which may still ask for an earlier one.
        const std::shared_ptr<void> last = std::move(state_->shared.back().second);
        state_->shared.pop_back();
    }
}

Host& Engine::host() {
    return state_->host;
}

Log& Engine::log() {
    return state_->log;
}

Prefs& Engine::prefs() {
    return state_->prefs;
}

Network& Engine::network() {
    return state_->network;
}

Audio& Engine::audio() {
    return state_->audio;
}

Fonts& Engine::fonts() {
    return state_->fonts;
}

Random& Engine::random() {
    return state_->random;
}

float Engine::beforeTheNews() {
    if (!network().isDelivering()) return 0;  // no news is being told: what sets a clock now loses the whole frame
    const Clock& now = clock();
    // If a 2 s frame ends at real time 100 and the news came at 99.5, then at scale 1 this gives
    // 0.5 and the result is 1.5. A clock set to 10 starts at 11.5, loses 2 and shows 9.5.
    const double since = std::max(0.0, now.realTime - network().arrivedAt()) * now.scale;
    return std::clamp(static_cast<float>(now.frameTime - since), 0.0f, now.frameTime);
}

const Clock& Engine::clock() const {
    return state_->clock;
}

void Engine::setTimeScale(float scale) {
    // A negative scale becomes 0, which stops scaled time while real time goes on. One that is not
    // finite becomes 1.
    state_->clock.scale = std::isfinite(scale) ? std::max(0.0f, scale) : 1;
}

const EngineOptions& Engine::options() const {
    return state_->options;
}

Vec2 Engine::screenSize() const {
    return state_->screenSize;
}

void Engine::quit() {
    state_->quit = true;
}

void* Engine::findShared(std::type_index type) const {
    for (const auto& [kept, object] : state_->shared) {
        if (kept == type) return object.get();
    }
    return nullptr;
}

void Engine::keepShared(std::type_index type, std::shared_ptr<void> object) {
    state_->shared.emplace_back(type, std::move(object));
}

void Engine::registerScene(std::string name, std::function<void(Scene&)> assemble) {
    state_->assemblers[std::move(name)] = std::move(assemble);
}

std::shared_ptr<const Bundle> Engine::builtinBundle(std::string_view name) {
    // The entry is created empty. If opening throws, it stays empty and the next call tries again.
    auto& bundle = state_->builtinBundles[std::string(name)];
    if (!bundle) bundle = Bundle::open(fmt::format("{}/{}", options().builtinPath, name));
    return bundle;
}

void Engine::openScene(std::shared_ptr<const Bundle> bundle, std::string_view name) {
    // A path from Bundle::scenes serves as well as a name.
    if (name.starts_with("scenes/")) name.remove_prefix(7);
    // Both cuts together turn "scenes/menu.xml" into "menu", the form used as the key for
    // assemblers.
    if (name.ends_with(".xml")) name.remove_suffix(4);
    if (!state_->assemblers.contains(name)) throw SceneError(fmt::format("scene {} is not registered", name));
    const auto xml = bundle ? bundle->file(fmt::format("scenes/{}.xml", name)) : std::nullopt;
    if (!xml) throw SceneError(fmt::format("scene {} is not in its bundle", name));
    // Assigned only after the file was read, so a failure leaves a scene that was already waiting
    // in place. Of two opened in one frame, the later wins.
    state_->nextScene = state_->read(*this, bundle, std::string(name), *xml);
}

void Engine::reopenScene() {
    if (scene()) openScene(scene()->internals().bundle, scene()->name());
}

Scene& Engine::openSceneText(std::string_view xml, std::shared_ptr<const Bundle> bundle) {
    state_->nextScene = state_->read(*this, std::move(bundle), "text", xml);
    state_->switchScene();
    return *scene();
}

Scene* Engine::scene() {
    return state_->scene.get();
}

void Engine::frame(float seconds) {
    State& state = *state_;
    if (state.quit) return;
    // A bad length becomes 0, and the frame still runs.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    Clock& clock = state.clock;
    clock.realTime += seconds;
    clock.unixTime = state.startedAt + clock.realTime;
    if (state.paused) {
        // Only the time is passed on here. The pump further down is not reached until the pause
        // ends.
        state.network.noteArrivals(clock.realTime);
        return;
    }
    // A host may give the first frame after a pause the whole time away: that is no frame's length.
    clock.frameTime =
        (std::exchange(state.isResuming, false) ? std::min(seconds, kLongestFrame) : seconds) * clock.scale;
    // With 2 s at scale 0.5, frameTime is 1 and elapsed a sixth. In the first frame after a pause
    // both are a sixth.
    clock.elapsed = std::min(seconds, kLongestFrame) * clock.scale;
    clock.time += clock.elapsed;
    ++clock.frame;

    state.audio.advance(seconds);
    if (state.scene) {
        state.scene->internals().lifecycle.startNewcomers();
        state.handleInput();
    }
    if (!state.quit) state.network.pump(clock.realTime);
    if (!state.quit && state.scene) state.runScene();
    // Last, when no callback of the old scene is running any more.
    if (!state.quit && state.nextScene) state.switchScene();
}

void Engine::paint(Painter& painter) {
    paintScene(scene(), screenSize(), painter);
}

void Engine::resize(Vec2 pixels) {
    pixels = atLeastOnePixel(pixels);
    if (std::exchange(state_->screenSize, pixels) == pixels || !scene()) return;
    scene()->internals().refreshView();
    scene()->layOut();
    if (!hasQuit()) scene()->internals().lifecycle.tell(false, &Component::onScreenResized);
}

void Engine::pointerDown(Vec2 pixel) {
    state_->queue([pixel](Scene& scene) { scene.internals().input.press(pixel); });
}

void Engine::pointerMove(Vec2 pixel) {
    state_->queue([pixel](Scene& scene) { scene.internals().input.move(pixel); });
}

void Engine::pointerUp(Vec2 pixel) {
    state_->queue([pixel](Scene& scene) { scene.internals().input.release(pixel); });
}

void Engine::scroll(Vec2 pixel, float notches) {
    state_->queue([pixel, notches](Scene& scene) { scene.internals().input.wheel(pixel, notches); });
}

void Engine::typeText(std::string_view text) {
    // The text is copied, as the caller's view may be gone by the time of delivery. The focus is
    // looked up only then, so an earlier input in the queue can still move it.
    state_->queue([text = std::string(text)](Scene& scene) {
        if (KeyboardTarget* target = scene.keyboardFocus()) target->typeText(text);
    });
}

void Engine::pressKey(Key key) {
    state_->queue([this, key](Scene& scene) {
        KeyboardTarget* const target = scene.keyboardFocus();
        // Back first takes the focus from whatever holds it. Only a press that finds no focus
        // reaches onBackKey.
        if (key != Key::Back) {
            if (target) target->pressKey(key);
        } else if (target) {
            scene.setKeyboardFocus(nullptr, nullptr);
        } else {
            onBackKey();
        }
    });
}

void Engine::setPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused) return;
    state_->isResuming = !paused;
    state_->audio.setSuspended(paused);
    std::erase_if(state_->inputs, [](const State::Input& input) { return input.fromPlayer; });
    if (!scene() || hasQuit()) return;
    SceneState& open = scene()->internals();
    open.lifecycle.startNewcomers();
    // Ends a touch in progress, since its release may be among the inputs that a pause drops.
    open.input.cancel();
    // Two passes, so that every component told has heard of the focus before the first hears of
    // the pause.
    open.lifecycle.tell(true, [paused](Component& component) { component.onFocus(!paused); });
    open.lifecycle.tell(true, [paused](Component& component) { component.onPause(paused); });
}

bool Engine::isPaused() const {
    return state_->paused;
}

void Engine::message(std::string_view method, const std::string& text) {
    // Added directly, because queue refuses input during a pause. A message sent then waits for
    // the first frame after it.
    state_->inputs.push_back(
        {[method = std::string(method), text](Scene& scene) { scene.onMessage(method)(text); }, false});
}

bool Engine::hasQuit() const {
    return state_->quit;
}

}  // namespace mg
