/*
 * Declares the one call that makes the game's scene known to an engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::snakesladders {

void registerScenes(Engine& engine);

}  // namespace mg::snakesladders
