#pragma once

#include "games/nimbar/values.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace mg::nimbar {

// What shows between flights: the splash, the betting count-down, "Get Ready", and the way into the next round.
class RoundScreens : public Component {
public:
    RoundScreens(Node& root, Values& values) : Component(root), values(values) {}

    void HandleSplash(bool status) { SplashScreen.setActive(status); }
    void stopConnecting() { connecting.hide(); }  // the splash no longer says so behind a refusal
    void HandleNextRoundScreen(bool status);
    void NewHandleNextRound(int time);
    void HandleWaitingScreen(bool status);
    void HandleWaitingTime(int time);
    void hideCountdowns();
    void blankCountdowns();
    void offerNextRound(bool offered) { NextRoundPanel.setActive(offered); }

private:
    Values& values;
    Node& SplashScreen = bind("SplashScreen");
    Node& connecting = bind("SplashScreen/connecting");
    Node& RoundWaitingScreen = bind("RoundWaitingScreen");
    Text& roundTimer = bind("RoundPanel/timer");
    Slider& LoadSlider = bind("RoundPanel/LoadSlider");
    Node& WaitingScreen = bind("WaitingScreen");
    Text& waitingTimer = bind("WaitingScreen/timer");
    Slider& WaitingSlider = bind("WaitingSlider");
    Animator& waitingRocket = bind("WaitingScreen/rocket/body");
    Node& NextRoundPanel = bind("NextRoundPanel");
};

}  // namespace mg::nimbar
