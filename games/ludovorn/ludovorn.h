/*
 * Declares the call that makes the game's scene known to an engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::ludovorn {

void registerScenes(Engine& engine);

}  // namespace mg::ludovorn
