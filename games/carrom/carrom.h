/*
 * Declares the call that makes the carrom scene known to an engine.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::carrom {

void registerScenes(Engine& engine);

}  // namespace mg::carrom
