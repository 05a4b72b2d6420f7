#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mg {
class Engine;
}

namespace mg::desktop {

// The whole program: runs the module in real time until it quits, and gives the exit status. `prepare` gets the engine
// before the first frame.
int run(const std::vector<std::string>& words, const std::function<void(Engine&)>& prepare = {});

}  // namespace mg::desktop
