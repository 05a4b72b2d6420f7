#pragma once

#include "games/minesvorn/global_param.h"
#include "kit/session/connection.h"

namespace mg::minesvorn {

// All that the game tells its server, and the host's analytics.
class Emitter : public Component {
public:
    Emitter(Node& root, const GlobalParam& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {}

    void AuthEMit();
    void ping();
    void placeBet(int amount);
    void boxClick(int index);
    void cashOut(const std::string& winAmount, const std::string& multiplier);
    void TimeOverEv();
    void reconnectGame();

    void report(std::string_view eventName);

private:
    const GlobalParam& params;
    kit::Connection& connection;
};

}  // namespace mg::minesvorn
