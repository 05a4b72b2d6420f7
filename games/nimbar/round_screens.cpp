/*
 * Switches and fills the two count-down screens, one for betting and one for "Get Ready". Showing
 * the betting one hides the other.
 */
#include "games/nimbar/round_screens.h"

namespace mg::nimbar {

void RoundScreens::HandleNextRoundScreen(bool status) {
    RoundWaitingScreen.setActive(status);
    if (status) WaitingScreen.hide();
}

void RoundScreens::NewHandleNextRound(int time) {
    roundTimer.setText(std::to_string(time));
    LoadSlider.setValue(static_cast<float>(time));
}

void RoundScreens::HandleWaitingScreen(bool status) {
    // Showing refills the slider; hiding sets off the rocket's animation first, while its screen
    // is still active.
    status ? WaitingSlider.setValue(1) : waitingRocket.trigger("flyaway");
    WaitingScreen.setActive(status);
}

void RoundScreens::HandleWaitingTime(int time) {
    waitingTimer.setText(fmt::format("Get Ready\n{}", time));
    // From the last second on, bets are blocked, so none is placed just as the round starts.
    if (time <= 1) values.BlockBetBtn = true;
}

void RoundScreens::hideCountdowns() {
    WaitingScreen.hide();
    RoundWaitingScreen.hide();
}

void RoundScreens::blankCountdowns() {
    roundTimer.setText(" ");
    waitingTimer.setText(" ");
    LoadSlider.setValue(LoadSlider.max());
}

}  // namespace mg::nimbar
