/*
 * Offers the engine this game's scene through a single registration call.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::minesvorn {

void registerScenes(Engine& engine);

}  // namespace mg::minesvorn
