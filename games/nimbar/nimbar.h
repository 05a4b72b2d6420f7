/*
 * Declares the call that gives an engine this game's scene; Engine is taken by reference, so its
 * name is enough here.
 */
#pragma once

namespace mg {
class Engine;
}

namespace mg::nimbar {

void registerScenes(Engine& engine);

}  // namespace mg::nimbar
