/*
 * Listens to the engine's log and to its unhandled failures, turns both into text with a stack
 * trace, and passes them to HostBridge::RecordException(). Both paths meet in LogToFile(), which
 * catches a std::exception from the handover and logs it instead of letting it out into the log's
 * listener.
 */
#include "kit/host/crash_log_controller.h"

#include <fmt/core.h>

#include "kit/host/host_bridge.h"
#include "platform/scene/engine.h"

namespace mg::kit {

CrashLogController::CrashLogController(Node& node) : Component(node) {
    engine().log().onLine.add(*this, [this](const LogLine& line) { HandleLog(line); });
    engine().log().onUnhandled.add(*this, [this](const auto& failure) { HandleUnhandledException(failure); });
}

void CrashLogController::HandleLog(const LogLine& line) {
    // Relies on the order of LogLevel: what ranks below Error is dropped, and what ranks above it
    // is labelled "Exception".
    if (line.level < LogLevel::Error) return;
    const char* type = line.level == LogLevel::Error ? "Error" : "Exception";
    LogToFile(fmt::format("[{0}] {1}\nStack Trace:\n{2}\n", type, line.text, line.stackTrace));
}

void CrashLogController::HandleUnhandledException(const std::exception_ptr& failure) {
    try {
        // An exception_ptr can only be examined by throwing it again. A null one falls through and
        // reports nothing.
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        LogToFile(fmt::format("[Unhandled Exception] {}\nStack Trace:\n{}\n", error.what(), currentStack()));
    } catch (...) {
        // It has no message to report.
    }
}

void CrashLogController::LogToFile(std::string_view message) {
    try {
        engine().shared<HostBridge>().RecordException(message);
    } catch (const std::exception& error) {
        // The log does not hand this line back to its own listener.
        engine().log().error(fmt::format("Failed to write to log file: {}", error.what()));
    }
}

void CrashLogController::TestCrash() {
    throw std::runtime_error("This is a test crash!");
}

}  // namespace mg::kit
