/*
 * Gives the scene tests an engine of their own, a host that does nothing and a scene built from a
 * string of nodes. Time moves only through run() and framesUntil(), so results depend on frame
 * counts and not on the clock. Callbacks made by note() fill events, the engine's log fills
 * problems, and a test that leaves a problem untaken fails when the fixture is destroyed.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/engine.h"
#include "tests/support/temp_folder.h"

namespace mg::test {

using Events = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr float kFrame = 1.0f / 60;

MATCHER_P2(Near, x, y, "") {
    *result_listener << "is " << arg.x << ", " << arg.y;
    // Each axis is compared alone, and a NaN fails because no comparison with it holds.
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

// An engine whose screen is 1000 pixels square, with one canvas unit to a pixel.
class Stage : public testing::Test {
protected:
    struct QuietHost : Host {
        std::optional<std::string> extra(std::string_view) override { return {}; }
        bool hasExtra(std::string_view) override { return false; }
        void call(std::string_view, const std::vector<HostArgument>&) override {}
        void setKeyboardShown(bool shown) override { keyboardShown = shown; }
        void setOrientation(Orientation wanted) override { orientation = wanted; }

        bool keyboardShown = false;
        std::optional<Orientation> orientation;
    };

    ~Stage() override { EXPECT_THAT(problems, IsEmpty()); }

    // Replaces the current scene, so references to nodes of the previous one end here.
    Scene& open(const std::string& nodes = {}) {
        return engine.openSceneText("<scene reference='1000 1000'>" + nodes + "</scene>");
    }
    Scene& scene() { return *engine.scene(); }
    Node& node(std::string_view path) { return scene().find(path); }
    template <class T>
    T& get(std::string_view path) {
        return node(path).get<T>();
    }
    void run(int frames = 1) {
        while (frames-- > 0) engine.frame(kFrame);
    }
    int framesUntil(const std::function<bool()>& reached) {
        int frames = 0;
        // Asks before the first frame, so something already reached gives 0; what never happens
        // gives 10,000 and not an endless loop.
        for (; !reached() && frames < 10'000; ++frames) run();
        return frames;
    }
    Events taken() { return std::exchange(events, {}); }
    Events takenProblems() { return std::exchange(problems, {}); }
    auto note(std::string event) {
        // Takes arguments of any kind and ignores them, so one helper fits every callback. The
        // text is copied, but the fixture must outlive the callback.
        return [this, event](auto&&...) { events.push_back(event); };
    }

    Events events;
    Events problems;
    QuietHost host;
    TempFolder data;
    // Declared last, because it uses the members above while it is built and is destroyed before
    // them.
    Engine engine{host,
                  {.dataPath = data.path(),
                   .builtinPath = buildPath("builtin"),
                   .sharedBundle = "none",
                   .screenSize = {1000, 1000},
                   .logSink = [this](const LogLine& line) { problems.push_back(line.text); }}};
};

}  // namespace mg::test
