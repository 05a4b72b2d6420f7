/*
 * Offers the one call that registers this game's scene with an engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::tictactoe {

void registerScenes(Engine& engine);

}  // namespace mg::tictactoe
