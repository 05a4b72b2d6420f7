#pragma once

#include "games/nimbar/background_handler.h"
#include "games/nimbar/rocket.h"
#include "games/nimbar/toasts.h"

namespace mg::nimbar {

// The sky, the graph, the big multiplier and the rocket of the current round.
class FlightArea : public Component {
public:
    // Where the rocket is drawn.
    static constexpr int kInFront = 1, kBehindDialogs = 0, kOutOfSight = -1;

    FlightArea(Node& GraphContainer, const Values& values, Toasts& toasts);

    void launchRocket();  // in place of the one before
    void destroyRocket();
    void crash();
    void showMultiplier(std::string_view text);
    void RockeSortingOrder(int order);
    void ResetGraph();     // after a crash
    void ResetGraphNew();  // on joining a room that waits

    Signal<> onRoundOver;  // the rocket's

private:
    const Values& values;
    Toasts& toasts;
    Node& BlackBox = bind("BlackBox");
    Node& xScreen = bind("xScreen");
    Text& xValue = xScreen.child(0).get<Text>();
    Route& route = node().find("route").add<Route>();
    BackgroundHandler& background = node().find("sky").add<BackgroundHandler>(values);
    Ref<Rocket> rocket;
};

}  // namespace mg::nimbar
