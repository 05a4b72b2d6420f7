#pragma once

#include <string>

namespace mg::kit {

// The two values that the launcher leaves for Ludo. Reached as engine.shared<LauncherNotes>().
struct LauncherNotes {
    std::string howtoplayUrl;
    std::string version;  // empty unless a content JSON was read
};

}  // namespace mg::kit
