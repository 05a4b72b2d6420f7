#pragma once

#include "platform/base/log.h"

namespace mg {

// Runs a game's code; what it throws is logged and goes no further. Returns whether it came through.
template <class Call>
bool guarded(Log& log, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        log.write(LogLevel::Exception, failure.what());
    } catch (...) {
        log.write(LogLevel::Exception, "unknown exception");
    }
    return false;
}

}  // namespace mg
