/*
 * Keeps at most one rocket, made by launchRocket and held in a Ref that is empty between flights.
 * A crash leaves the rocket on screen to fly away, and a later ResetGraph removes it.
 */
#include "games/nimbar/flight_area.h"

#include "games/nimbar/graph.h"

namespace mg::nimbar {
namespace {

constexpr float kRocketScale = 8;

}  // namespace

FlightArea::FlightArea(Node& GraphContainer, const Values& values, Toasts& toasts)
    : Component(GraphContainer), values(values), toasts(toasts) {
    GraphContainer.find("graph").add<Graph>();
}

void FlightArea::launchRocket() {
    // The Ref is about to point at the new rocket, and an old one left alive would be out of
    // reach.
    destroyRocket();
    // A flight joined midway launches in RUNNING and leaves the sky as it is.
    if (values.GameState == RocketState::START) background.reset();
    Node& made = BlackBox.instantiate("parentRocket");
    made.setId("Rocket");
    made.setScale(kRocketScale);
    xScreen.show();
    rocket = made.add<Rocket>(values, route);
    // Connected before the state is set, so that no signal raised from then on is missed.
    rocket->onRoundOver.add([this] { onRoundOver(); });
    rocket->SetRocketState(values.GameState);
}

void FlightArea::destroyRocket() {
    if (rocket) rocket->node().destroy();
    rocket = {};
    route.flown = 0;
}

void FlightArea::crash() {
    if (!rocket) return;
    rocket->StartFlyAway();
    toasts.FlyAwayToast(END_TAG);
    rocket->ResetClip();
}

void FlightArea::showMultiplier(std::string_view text) {
    xValue.setText(text);
    xValue.setColor(kWhite);
}

void FlightArea::RockeSortingOrder(int order) {
    if (rocket) rocket->node().setSortingOrder(order);
}

void FlightArea::ResetGraph() {
    // With no rocket the multiplier stays as it is, unlike in ResetGraphNew.
    if (!rocket) return;
    xValue.setText("1.0x");
    xScreen.hide();
    background.reset();
    destroyRocket();
}

void FlightArea::ResetGraphNew() {
    if (xScreen.isActive()) xValue.setText("00X");
    xScreen.hide();
    background.reset();
    destroyRocket();
}

}  // namespace mg::nimbar
