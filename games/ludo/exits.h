#pragma once

#include <functional>

#include "games/ludo/services.h"

namespace mg::ludo {

// The two ways out of the module: back to the host, and on to a tournament's next round.
class Exits : public Component {
public:
    Exits(Node& node, Services& services) : Component(node), services_(services) {}

    void ExitYesBtn();
    void NextRoundBtn();
    // Counts NextRoundTime down, telling `show` each second that is left, and then goes on to the next round.
    // It replaces a countdown that is running.
    void countDown(std::function<void(const std::string& seconds)> show);
    void stopCountdown() { stopRoutines(); }

private:
    Routine runCountdown(std::function<void(const std::string&)> show);

    Services& services_;
    GlobalParams& params = services_.params;
};

}  // namespace mg::ludo
