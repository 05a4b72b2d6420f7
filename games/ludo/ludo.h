/*
 * Declares the entry point that registers the game's scene with the engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::ludo {

void registerScenes(Engine& engine);

}  // namespace mg::ludo
