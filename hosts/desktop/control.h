#pragma once

#include <deque>
#include <functional>

#include "hosts/desktop/desktop_host.h"

namespace mg::desktop {

// Carries out the commands on stdin, one at a time, and answers each once its frames have run.
class Control {
public:
    Control(Engine& engine, DesktopHost& host, Screen& screen) : engine_(engine), host_(host), screen_(screen) {}

    void beforeFrame();
    void afterFrame();
    bool isOver() const { return closed_ && input_.empty() && !answer_; }

private:
    // Runs before a frame, and again before the next one until it returns true.
    using Step = std::function<bool()>;

    void readInput();
    void begin(const Json& command);
    void then(std::function<void()> action);
    void drag(std::vector<Vec2> points, double seconds);
    void type(const std::string& text);
    void requireForeground() const;
    Json describeNodes() const;
    void fail(std::string_view error);

    Engine& engine_;
    DesktopHost& host_;
    Screen& screen_;
    std::string input_;
    bool closed_ = false;
    std::deque<Step> steps_;
    std::optional<Json> answer_;  // while a command is under way
};

}  // namespace mg::desktop
