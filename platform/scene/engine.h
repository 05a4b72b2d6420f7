#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"

namespace mg {

class Bundle;
class Fonts;
class Network;

inline constexpr float kFixedStep = 0.02f;  // seconds

// All in seconds. It moves only when the host runs a frame.
struct Clock {
    double time = 0;      // follows the scale
    double realTime = 0;  // does not, and includes the time spent in the background
    double unixTime = 0;  // the wall clock at the start, plus realTime
    float elapsed = 0;    // this frame's share of `time`
    // The frame's whole length, scaled, however long it took (not the time in the background). A clock that a server
    // also keeps, such as a turn's, counts down by this: `elapsed` takes at most a third of a second from a long frame.
    float frameTime = 0;
    float scale = 1;
    long frame = 0;
};

struct EngineOptions {
    std::string dataPath;     // preferences and stored bundles
    std::string builtinPath;  // the built-in bundles, and fonts/
    std::string sharedBundle = "kit";
    std::string version = "1.0.0";
    Vec2 screenSize{1080, 1920};
    AudioOutput audio = AudioOutput::None;
    Log::Sink logSink;
    uint64_t randomSeed = 0;  // 0 picks one
};

// The clock, the open scene and the doors to the outside. There is one per module, used from one thread.
class Engine {
public:
    Engine(Host& host, EngineOptions options);
    ~Engine();

    // For games.

    Host& host();
    Log& log();
    Prefs& prefs();
    Network& network();
    Audio& audio();
    Fonts& fonts();
    Random& random();
    const Clock& clock() const;
    // In a network callback: the part of this frame that went by before the news came in (elsewhere, none). A clock
    // that the news sets and that counts down by whole frames starts that much higher, so that the frame takes from it
    // only the time since the news; before, a long frame would take its whole length from a clock the server had only
    // just given.
    float beforeTheNews();
    void setTimeScale(float scale);
    const EngineOptions& options() const;
    Vec2 screenSize() const;  // pixels
    void quit();              // no further frame runs

    // The module's one T, made on first use from (Engine&) or from nothing. It outlives every scene.
    template <class T>
    T& shared() {
        if (void* found = findShared(typeid(T))) return *static_cast<T*>(found);
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&> && !std::is_aggregate_v<T>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        keepShared(typeid(T), made);
        return *made;
    }

    // Scenes. `assemble` adds the components to a freshly read scene file of that name.
    void registerScene(std::string name, std::function<void(Scene&)> assemble);
    std::shared_ptr<const Bundle> builtinBundle(std::string_view name);
    // Reads the file at once, and throws SceneError when it is bad or not registered; replaces the open scene when the
    // frame ends.
    void openScene(std::shared_ptr<const Bundle> bundle, std::string_view name);
    void reopenScene();
    // For tests and benchmarks, between frames: replaces the open scene at once. The bundle may be null.
    Scene& openSceneText(std::string_view xml, std::shared_ptr<const Bundle> bundle = {});
    Scene* scene();

    Signal<> onBackKey;

    // For hosts.

    // Input, network callbacks, fixed steps, updates, routines, tweens, late updates, layout, end-of-frame routines,
    // destruction. Scaled time moves by at most a third of a second, however long the frame took.
    void frame(float seconds);
    void paint(Painter& painter);
    void resize(Vec2 pixels);
    void pointerDown(Vec2 pixel);
    void pointerMove(Vec2 pixel);
    void pointerUp(Vec2 pixel);
    void scroll(Vec2 pixel, float notches);
    void typeText(std::string_view text);
    void pressKey(Key key);
    void setPaused(bool paused);  // while paused, frame() only lets realTime pass
    bool isPaused() const;
    void message(std::string_view method, const std::string& text);
    bool hasQuit() const;

private:
    void* findShared(std::type_index type) const;
    void keepShared(std::type_index type, std::shared_ptr<void> object);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mg
