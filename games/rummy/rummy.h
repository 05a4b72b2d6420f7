/*
 * Declares the call that makes the rummy scene known to an engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::rummy {

void registerScenes(Engine& engine);

}  // namespace mg::rummy
