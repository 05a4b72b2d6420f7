/*
 * Declares the function that registers Call Break's scene with an engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::callbreak {

void registerScenes(Engine& engine);

}  // namespace mg::callbreak
