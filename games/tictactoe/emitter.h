#pragma once

#include "games/tictactoe/global_params.h"
#include "kit/session/connection.h"

namespace mg::tictactoe {

// What the player does in the game, on its way to the server.
class Emitter : public Component {
public:
    Emitter(Node& root, GlobalParams& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {}

    void SendOnClickCellEmit(int row, int column);

private:
    GlobalParams& params;
    kit::Connection& connection;
};

}  // namespace mg::tictactoe
