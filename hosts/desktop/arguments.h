#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace mg::desktop {

struct Arguments {
    // Throws, with one line that names the argument at fault.
    static Arguments parse(const std::vector<std::string>& words);
    static const char* usage();

    std::string record;  // the texts of the two files
    std::string settings;
    std::string dataDir;
    std::optional<Vec2> size;
    bool headless = false;
    bool control = false;
    bool help = false;
};

}  // namespace mg::desktop
