#pragma once

namespace mg {

class Engine;

// Registers the scenes of every game in MINIGAMES_GAMES. The build writes it from games.cpp.in.
void registerGames(Engine& engine);

}  // namespace mg
