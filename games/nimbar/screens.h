#pragma once

#include "games/nimbar/dashboard.h"
#include "games/nimbar/first_slot.h"
#include "games/nimbar/history.h"
#include "games/nimbar/second_slot.h"
#include "games/nimbar/top_panel.h"
#include "games/nimbar/ui_invokes.h"

namespace mg::nimbar {

// All that is on the screen, as it is handed to the round flow and to the handlers above it.
struct Screens {
    Toasts& toasts;
    FlightArea& flight;
    RoundScreens& round;
    Dialogs& dialogs;
    History& history;
    Dashboard& dashboard;
    TopPanel& top;
    StakeField& stake;
    FirstSlot& first;
    SecondSlot& second;
};

}  // namespace mg::nimbar
