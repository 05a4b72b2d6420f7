#pragma once

#include "games/nimbar/network_handler.h"

namespace mg::nimbar {

// Binds the game screen's buttons, and the ways back to the host.
void bindButtons(Node& root, Services& game, Screens ui, NetworkHandler& network);

// These recolour a button; how it looks when pressed or disabled stays.
void TurnRed(Button& button);
void TurnGreen(Button& button);

}  // namespace mg::nimbar
