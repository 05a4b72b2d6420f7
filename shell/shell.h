#pragma once

#include <string_view>

namespace mg {
class Engine;
}

namespace mg::shell {

// Where the host stores game bundles, under the persistent data path.
inline constexpr std::string_view kBundleFolder = "assetBundlesZentrix";

// The first scene: it reads the launch record and opens that game.
void openLauncher(Engine& engine);

}  // namespace mg::shell
