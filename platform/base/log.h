#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"

namespace mg {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string stackTrace;  // errors and exceptions only
};

std::string currentStack();

// The module's log. Main thread only.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    // Without a sink, lines go to stderr.
    explicit Log(Sink sink = {});

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // From now on this value is masked wherever it turns up.
    void addSecret(std::string_view secret);
    // The text without the known secrets, and without the values of JSON members that carry tokens or keys.
    std::string masked(std::string_view text) const;

    // Every line, already masked. A line that a listener itself logs is not announced.
    Signal<const LogLine&> onLine;
    // Fired by a host for what was thrown out of the module and caught by nothing in it.
    Signal<const std::exception_ptr&> onUnhandled;

private:
    Sink sink_;
    std::vector<std::string> secrets_;
    bool announcing_ = false;
};

}  // namespace mg
