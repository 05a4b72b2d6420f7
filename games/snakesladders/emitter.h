#pragma once

#include "games/snakesladders/global_params.h"
#include "games/snakesladders/records.h"
#include "kit/session/connection.h"

namespace mg::snakesladders {

// What the player does in the game, on its way to the server.
class Emitter : public Component {
public:
    Emitter(Node& root, const GlobalParams& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {}

    bool RollDiceEmit();  // false when nothing was sent
    void SendMoveTokenEmit(TokensData token);
    // Every client reports every walk that it shows, and always under its own id.
    void SendTokenReachedEmit(TokensData token);

private:
    const GlobalParams& params;
    kit::Connection& connection;
};

}  // namespace mg::snakesladders
