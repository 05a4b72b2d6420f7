#pragma once

#include "games/nimbar/network_handler.h"

namespace mg::nimbar {

// Looks at the device's network about once a second, and reconnects when it returns.
class ReconnectController : public Component {
public:
    ReconnectController(Node& root, Services& game, Screens ui, NetworkHandler& network)
        : Component(root), game(game), ui(ui), network(network) {}

    void update(float elapsed) override;

private:
    void NoInternetConnection();
    void ReconnectionSocket();

    Services& game;
    Values& values = game.values;
    Screens ui;
    NetworkHandler& network;
    float timer = 0;  // seconds since the last look
};

}  // namespace mg::nimbar
