#pragma once

#include "games/rummy/state/table_component.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// The seconds on the still-there prompt.
class Timer : public TableComponent {
public:
    Timer(Node& node, std::function<void()> closePanel) : TableComponent(node), ClosePanel(std::move(closePanel)) {}

    void UpdateTime(int timerTime);
    void StillTherPanelTimerTime(int timerTime);
    Routine StartTimer(float timerTime);  // counts down by itself

    const std::function<void()> ClosePanel;

private:
    void show(float seconds);

    Text& countDownText = bind("countDownText");
};

}  // namespace mg::rummy
