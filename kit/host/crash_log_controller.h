#pragma once

#include <exception>

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace mg::kit {

// Hands every logged error and exception to the host's crash reporter, for as long as the scene is open.
class CrashLogController : public Component {
public:
    explicit CrashLogController(Node& node);

    // For a failure that nothing caught. Anything but a std::exception is ignored.
    void HandleUnhandledException(const std::exception_ptr& failure);
    [[noreturn]] static void TestCrash();

private:
    void HandleLog(const LogLine& line);
    void LogToFile(std::string_view message);
};

}  // namespace mg::kit
