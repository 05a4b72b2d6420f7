#pragma once

#include "games/carrom/player.h"

namespace mg::carrom {

// The three countdowns. All stand still while there is no connection.
class TimeManager : public Component {
public:
    TimeManager(Node& root, GlobalParam& params, const Seats& seats) : Component(root), params(params), seats(seats) {}

    void update(float elapsed) override;

private:
    GlobalParam& params;
    const Seats& seats;
    Text& waitingTimertxt = bind("waitingTimertxt");
    Text& preStartTimertxt = bind("preStartTimertxt");
};

}  // namespace mg::carrom
