#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mg {
class Engine;
}

namespace mg::kit {

struct Logs {
    std::string DT;  // local date and time
    std::string LM;  // the message
};

// The debug lines that were kept in memory. Reached as engine.shared<LogGenerator>().
class LogGenerator {
public:
    explicit LogGenerator(Engine& engine) : engine_(engine) {}

    void AddLogs(std::string_view message);
    void FlushLogs() { allLogs = {}; }

    std::vector<Logs> allLogs;

private:
    Engine& engine_;
};

// A game's debug lines. With the default options they go straight to the module's log.
class GameLog {
public:
    struct Options {
        std::function<bool()> isOn;
        bool stampsTime = false;
        bool keepsLines = false;  // in the LogGenerator, on or not
    };

    GameLog(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {}
    explicit GameLog(Engine& engine) : engine_(engine) {}

    void MyLog(std::string_view text) const;
    void MyLogWarning(std::string_view text) const;
    void MyLogError(std::string_view text) const;
    // False when a line would go nowhere, so a long one need not be built.
    bool isWanted() const { return options_.keepsLines || isOn(); }

private:
    bool isOn() const { return !options_.isOn || options_.isOn(); }
    bool admit(std::string_view text) const;
    std::string withTimeOfDay(std::string_view text) const;

    Engine& engine_;
    Options options_;
};

}  // namespace mg::kit
