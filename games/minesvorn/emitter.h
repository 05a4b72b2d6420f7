#pragma once

#include <vector>

#include "games/minesvorn/global_param.h"
#include "kit/session/connection.h"

namespace mg::minesvorn {

// The requests of a round that have gone on the connection that is up and wait for their answer. Answers name no
// round: each belongs to a request, and a connection's answers come in the order of its requests.
struct Asked {
    int picks = 0;           // "boxClick"
    std::vector<int> boxes;  // the boxes of those picks
    bool cashOut = false;    // "cashOutAmount"
    bool timeOver = false;   // "timerOver"
    bool round = false;      // "reconnectGame", which a snapshot of the round or the word that none is in play answers

    bool mayEnd() const { return picks > 0 || cashOut || timeOver; }  // the round's end answers any of them
};

// All that the game tells its server, and the host's analytics.
class Emitter : public Component {
public:
    Emitter(Node& root, const GlobalParam& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {
        // What went on a connection is answered on it or not at all.
        connection.onConnect.add(*this, [this] { asked = {}; });
        connection.onDisconnect.add(*this, [this] { asked = {}; });
    }

    void AuthEMit();
    void ping();
    void placeBet(int amount);
    void boxClick(int index);
    void cashOut(const std::string& winAmount, const std::string& multiplier);
    void TimeOverEv();
    void reconnectGame();

    void report(std::string_view eventName);

    Asked asked;
    // A cash-out of the round in play went, on the connection that is up or on one since lost: the server may have
    // taken it before the connection went, and tell its payment on the connection that replaced it.
    bool isCashOutSent = false;

private:
    const GlobalParam& params;
    kit::Connection& connection;
};

}  // namespace mg::minesvorn
