#pragma once

#include "games/callbreak/global_params.h"
#include "games/callbreak/records.h"
#include "kit/session/connection.h"

namespace mg::callbreak {

// What the player does in the game, on its way to the server. Each call signs its record with who and where they are.
class Emitter : public Component {
public:
    Emitter(Node& root, const GlobalParams& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {}

    void SendBidSelectedEmit(int bidValue);
    void SendCardDataEmit(CardData card);
    bool SendReportData(const std::string& text);  // false when nothing went out

private:
    const GlobalParams& params;
    kit::Connection& connection;
};

}  // namespace mg::callbreak
