#pragma once

#include "games/callbreak/global_params.h"
#include "kit/table/table_services.h"

namespace mg::callbreak {

// The ring and the seconds on a seat. The one that runs counts TurntimerDuration down for the whole game.
class TurnTimer : public Component {
public:
    TurnTimer(Node& seat, GlobalParams& params, kit::SoundManager& sound, bool warns)
        : Component(seat), params(params), sound(sound), warns_(warns) {}

    void run();
    void ResetTurnTimer();

    void update(float elapsed) override;

private:
    void count(float seconds);  // takes this long from the turn and shows what is left

    GlobalParams& params;
    kit::SoundManager& sound;
    const bool warns_;
    bool StartPlayerTurnTimer = false;
    Node& TimerObj = bind("TimerObj");
    Image& _loader = bind("_loader");
    Text& TurnTimeText = bind("TurnTimeText");
};

}  // namespace mg::callbreak
