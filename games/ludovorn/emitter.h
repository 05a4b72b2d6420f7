#pragma once

#include "games/ludovorn/global_params.h"
#include "kit/session/connection.h"

namespace mg::ludovorn {

// What the player's choices become on the wire.
class Emitter : public Component {
public:
    Emitter(Node& root, GlobalParams& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {}

    void authPlayer();
    void JoinData();
    // False when nothing went: no connection has joined.
    bool PlaecbetEmit();
    bool CashoutEmit();
    void PingEmit();

    // The stake that the server sees: its whole rupees.
    int stakeSent() const;
    // The one that this device placed in that game for this player, also after the app was started again; 0 for none.
    float placedStake(std::string_view gameID) const;

private:
    GlobalParams& params;
    kit::Connection& connection;
};

}  // namespace mg::ludovorn
