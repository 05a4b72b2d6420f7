#pragma once

#include <functional>
#include <memory>

#include "platform/scene/engine.h"
#include "tests/support/recording_host.h"
#include "tests/support/temp_folder.h"

namespace mg {
class Module;
}

namespace mg::test {

inline constexpr float kFrameStep = 2 * kFixedStep;  // seconds
inline constexpr float kPatience = 60;               // seconds of the module's time that a wait may take
inline constexpr float kThreadPatience = 120;        // real seconds that a wait for another thread may take

// A wait ran out, or something asked for is not on the screen. The text tells what is, and how the log ends.
struct PlayerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A place on the screen: the middle of a shown node, given by path or as itself, or a pixel.
struct Spot {
    Spot(const char* path) : path(path) {}
    Spot(std::string path) : path(std::move(path)) {}
    Spot(const Node& node) : pixel(node.screenBounds().center()) {}
    Spot(Vec2 pixel) : pixel(pixel) {}

    std::string path;
    Vec2 pixel;
};

struct FrameCost {
    double milliseconds;  // of processor time, to run the frame and build its draw list
    int drawCalls;
};

struct PlayerOptions {
    std::optional<std::string> record;
    Json settings;            // merged over the stand-in servers' development keys
    Vec2 screen{1080, 1920};  // turned as the scene asks
    float frameStep = kFrameStep;
    std::function<void(Engine&)> prepare;  // before the first frame of every start, as to set preferences

    // For Match, whose players share one clock.
    std::function<void()> stepAll;
    std::function<void()> beforeKill;
};

// A person with a phone: a whole module in this process, on a clock that moves only while the test acts or waits.
//
// A path is ids joined by "/", each somewhere below the one before, and finds only what is shown. "card[2]" is the
// third such node, and "card[-1]" the last.
//
// In the end it fails the test if an exception was logged (but see expectErrors), or if the token or a key turned up
// in the log or in a host call.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // Looking. None of these lets time pass.

    bool sees(std::string_view path) const { return !nodes(path).empty(); }
    bool seesText(std::string_view piece) const;  // in any shown text, tags included
    bool canTap(std::string_view path) const { return findTappable(path); }
    std::vector<Node*> nodes(std::string_view path) const;
    Node& node(std::string_view path) const;                      // the first
    std::string text(std::string_view path) const;                // of the node, or else of the first text inside it
    std::vector<std::string> texts(std::string_view path) const;  // the same for every such node
    std::string sprite(std::string_view path) const;              // the name of its image's; empty for none
    Vec2 pixelOf(const Spot& spot) const;
    std::string sceneName() const;
    std::vector<std::string> cutTexts() const;  // shown texts that do not fit their nodes
    std::string describe() const;               // what is shown, and the end of the log

    // Where MINIGAMES_SHOTS names a folder, writes <name>-16x9.png, -20x9 and -4x3 into it, and prints the cut texts.
    void screenshot(std::string_view name);

    // Waiting. Times are the module's; a wait that runs out throws PlayerError.

    void step();  // one frame, for everyone in the match
    void run(float seconds);
    void waitUntil(const std::function<bool()>& condition, float seconds = kPatience, std::string_view what = {});
    Node& waitFor(std::string_view path, float seconds = kPatience);
    void waitUntilGone(std::string_view path, float seconds = kPatience);
    void waitForText(std::string_view path, std::string_view text, float seconds = kPatience);
    void waitForQuit(float seconds = kPatience);
    // For what another thread brings about, such as the voice facility's start. Each frame waits out the real time it
    // stands for, so that the module's time runs no faster than the thread's, and the wait is bounded in real seconds.
    void waitForThread(const std::function<bool()>& condition, std::string_view what, float seconds = kThreadPatience);
    double now() const { return now_; }

    // Touching. Each goes through the real hit test and is followed by a frame.

    // Waits until a finger can reach the control, or the control that the node is part of.
    void tap(std::string_view path, float seconds = kPatience);
    void tap(Node& node, float seconds = kPatience);
    void tapAt(const Spot& spot);  // at once, whatever lies there
    void press(const Spot& spot);
    void moveTo(const Spot& spot, float seconds = 0.1f);
    void release();
    void drag(const std::vector<Spot>& spots, float seconds = 0.3f);
    // Taps an input field, replaces its text and presses Enter.
    void type(std::string_view path, std::string_view text);
    void pressBack();

    // The phone.

    void pause();  // time goes on only as the test runs or waits
    void resume();
    void setReachable(bool reachable) { host.reachable = reachable; }
    void message(std::string_view method, const std::string& text = {});
    void resize(Vec2 pixels);
    void kill();     // without a goodbye
    void restart();  // kills it, and starts the launcher on the same stored data

    // What the module has done since the test began, or since forget().

    bool hasQuit() const;
    std::vector<std::string> hostCalls() const;  // the methods, but for analytics and crash texts
    std::vector<std::string> analytics() const;  // the event names
    std::vector<Json> analytics(std::string_view eventName) const;
    std::vector<std::string> crashTexts() const;
    const std::vector<std::string>& sounds() const { return sounds_; }  // the clips that could be heard as they began
    int vibrations() const { return host.vibrations; }
    std::vector<std::string> logLines() const;
    std::vector<std::string> errors() const;  // lines logged as errors or exceptions
    bool logged(std::string_view piece) const;
    void forget();
    void expectErrors() { expectsErrors_ = true; }

    Engine& engine() const;
    Scene& scene() const;
    Prefs& prefs() const { return engine().prefs(); }
    const TempFolder& dataFolder() const { return folder_; }

    // From now on every frame is also painted, and timed.
    void measureFrames();
    const std::vector<FrameCost>& frameCosts() const { return frameCosts_; }

    void frame();  // this player's share of a step
    void frame(float seconds);

    RecordingHost host;

private:
    void start();
    void finishBundleLoad();
    void followOrientation();
    void audit() const;
    Node* findTappable(std::string_view path) const;
    [[noreturn]] void fail(std::string_view problem) const;

    PlayerOptions options_;
    Json settings_;
    TempFolder folder_;
    std::vector<LogLine> log_;
    std::vector<std::string> sounds_;
    std::vector<FrameCost> frameCosts_;
    std::unique_ptr<Painter> painter_;  // while measuring
    std::unique_ptr<Module> module_;
    Orientation orientation_ = Orientation::Portrait;
    Vec2 finger_;
    double now_ = 0;
    bool expectsErrors_ = false;
};

}  // namespace mg::test
