#pragma once

#include <string>

namespace mg {
class Engine;
}

namespace mg::kit {

// The module's wall clock in the device's time zone. `format` is strftime's; "%p" is always AM or PM.
std::string localTime(const Engine& engine, std::string_view format);

// "07:05 PM"
inline std::string clockText(const Engine& engine) {
    return localTime(engine, "%I:%M %p");
}

}  // namespace mg::kit
