/*
 * Runs the JSON commands from stdin against the engine, one at a time. beforeFrame() takes a line
 * once no answer is pending, lets begin() act at once or queue steps, and runs at most one step a
 * frame. afterFrame() prints the answer when the queue is empty. An exception on the way ends in
 * fail(), which drops the remaining steps and replaces the answer with the error.
 */
#include "hosts/desktop/control.h"

#include <poll.h>
#include <unistd.h>

#include <array>

#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/scene/inspect.h"
#include "platform/ui/input_field.h"

namespace mg::desktop {
namespace {

constexpr double kDefaultDragMs = 300;

std::vector<Vec2> pointsOf(const Json& list) {
    std::vector<Vec2> points;
    for (const Json& point : list) points.push_back({point.at(0).asFloat(), point.at(1).asFloat()});
    if (points.empty()) throw std::invalid_argument("a drag needs at least one point");
    return points;
}

bool hasFocusedField(Engine& engine) {
    // Searches the shown nodes alone, so a focused field that is not among them does not count.
    return engine.scene() && std::ranges::any_of(shownNodes(*engine.scene()), [](const ShownNode& shown) {
               const auto* field = shown.node->tryGet<InputField>();
               return field && field->isFocused();
           });
}

}  // namespace

void Control::beforeFrame() {
    try {
        // A set answer_ means that a command is still under way; further lines wait in input_
        // until it is printed.
        if (!answer_) {
            readInput();
            const size_t end = input_.find('\n');
            if (end == std::string::npos) return;
            const std::string line = input_.substr(0, end);
            input_.erase(0, end + 1);
            if (!trimmed(line).empty()) begin(Json::parse(line));
        }
        // A step that returns false stays at the front and runs again before the next frame. The
        // first step of a new command runs in the frame that read it.
        if (!steps_.empty() && steps_.front()()) steps_.pop_front();
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void Control::afterFrame() {
    // Once the engine has quit, no later frame would run the steps that are left, so the answer
    // goes out without them.
    if (!answer_ || (!steps_.empty() && !engine_.hasQuit())) return;
    try {
        // begin() left "nodes" as a null placeholder; filling it here shows the screen as it is
        // after the frame.
        if (answer_->contains("nodes")) answer_->set("nodes", describeNodes());
        printLine(*answer_);
    } catch (const std::exception& error) {
        fail(error.what());
        // fail() has just replaced the answer, so this prints the error.
        printLine(*answer_);
    }
    answer_.reset();
}

void Control::readInput() {
    pollfd source{.fd = STDIN_FILENO, .events = POLLIN};
    // A timeout of 0 keeps poll() from holding up the frame. Reading stops as soon as a whole line
    // is buffered.
    while (!closed_ && !contains(input_, "\n") && poll(&source, 1, 0) > 0) {
        std::array<char, 4096> bytes;
        const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
        closed_ = count <= 0;
        // At the end of input, or on a read error, a line break is added so that a last line
        // without one is still carried out. If there was no such line, the break makes a blank
        // line, which beforeFrame() skips.
        input_.append(closed_ ? "\n" : std::string_view(bytes.data(), count));
    }
}

void Control::begin(const Json& command) {
    // Success is assumed from the start. Commands that queue no steps, such as "pause", are
    // answered after this same frame.
    answer_ = Json::object({{"ok", true}});
    const std::string name = command.at("do").asText();
    if (name == "nodes") {
        answer_->set("nodes", nullptr);
    } else if (name == "tap") {
        // A tap is a drag with one point and no duration: down before one frame, up before the
        // next.
        drag({{command.at("x").asFloat(), command.at("y").asFloat()}}, 0);
    } else if (name == "drag") {
        const double ms = command.contains("ms") ? command.at("ms").asDouble() : kDefaultDragMs;
        drag(pointsOf(command.at("points")), ms / 1000);
    } else if (name == "type") {
        type(command.at("text").asText());
    } else if (name == "back") {
        requireForeground();
        engine_.pressKey(Key::Back);
    } else if (name == "pause" || name == "resume") {
        engine_.setPaused(name == "pause");
    } else if (name == "network") {
        // Sets what the host reports from isReachable(); nothing is sent to the engine here.
        host_.reachable = command.at("up").asBool();
    } else if (name == "message") {
        engine_.message(command.at("method").asText(), command["text"].asText());
    } else if (name == "screenshot") {
        screen_.screenshot(engine_, command.at("file").asText());
    } else {
        throw std::invalid_argument("unknown command \"" + name + '"');
    }
}

void Control::then(std::function<void()> action) {
    steps_.push_back([action = std::move(action)] {
        action();
        return true;
    });
}

// Each leg takes an equal share of the time, and at least one frame, so no point is skipped however slow frames are.
void Control::drag(std::vector<Vec2> points, double seconds) {
    requireForeground();
    // All the times below count from this moment. Three points in 0.3 seconds give two legs of
    // 0.15: the first starts at 0, the second at 0.15.
    const double pressed = engine_.clock().realTime;
    then([this, at = points.front()] { engine_.pointerDown(at); });
    for (size_t leg = 1; leg < points.size(); ++leg) {
        const double share = seconds / (points.size() - 1);
        steps_.push_back([this, from = points[leg - 1], to = points[leg], starts = pressed + share * (leg - 1), share] {
            // The clamp makes a late frame land exactly on the leg's end, so the comparison with 1
            // below is exact. A share of 0 finishes at once and avoids a division by zero.
            const double done = share > 0 ? std::clamp((engine_.clock().realTime - starts) / share, 0.0, 1.0) : 1;
            engine_.pointerMove(lerp(from, to, done));
            return done == 1;
        });
    }
    steps_.push_back([this, at = points.back(), ends = pressed + seconds] {
        // Holds the pointer down for the full time, so a drag with a single point works as a long
        // press.
        if (engine_.clock().realTime < ends) return false;
        engine_.pointerUp(at);
        return true;
    });
}

void Control::type(const std::string& text) {
    requireForeground();
    if (!hasFocusedField(engine_)) throw std::invalid_argument("no input field has the focus; tap one first");
    then([this, text] {
        // Selecting everything first makes the text replace what the field held. An empty text has
        // nothing to type over the selection, so Backspace deletes it.
        engine_.pressKey(Key::SelectAll);
        text.empty() ? engine_.pressKey(Key::Backspace) : engine_.typeText(text);
    });
    // A step of its own, so that a frame passes between the text and Enter.
    then([this] { engine_.pressKey(Key::Enter); });
}

void Control::requireForeground() const {
    if (engine_.isPaused()) throw std::invalid_argument("the module is in the background");
}

Json Control::describeNodes() const {
    Json nodes = Json::array();
    if (!engine_.scene()) return nodes;
    for (const ShownNode& shown : shownNodes(*engine_.scene())) {
        // Sent as corner, width and height: a box from {10, 20} to {40, 60} becomes [10, 20, 30,
        // 40].
        const Rect& box = shown.rect;
        Json node = Json::object({{"id", shown.id},
                                  {"rect", Json::array({box.min.x, box.min.y, box.size().x, box.size().y})},
                                  {"tappable", shown.tappable}});
        if (shown.text) node.set("text", *shown.text);
        nodes.push(std::move(node));
    }
    return nodes;
}

void Control::fail(std::string_view error) {
    // A parser's complaint may quote bytes that are not UTF-8.
    std::string plain(error);
    // Replaces byte by byte, so a character of three bytes turns into three question marks.
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return byte > 127; }, '?');
    // Otherwise the rest of the failed command would run as part of the next one.
    steps_.clear();
    answer_ = Json::object({{"ok", false}, {"error", plain}});
}

}  // namespace mg::desktop
