#pragma once

#include "games/nimbar/emitter.h"
#include "games/nimbar/flight_area.h"
#include "platform/ui/controls.h"

namespace mg::nimbar {

// How past rounds ended: the strip, whose first box is the current round's, and the last-results panel.
class History : public Component {
public:
    History(Node& root, const Values& values, Emitter& emitter, FlightArea& flight);

    Color GetBetColor(float Xvalue) const;

    void PopulateHistioryList(const std::vector<PrevBetHistoryDetails>& data);
    void showCurrent(std::string_view text);

    // These three set the box that the strip's are cloned from.
    void ForCurrentHistoryGO();
    void MakeHistory(float value, Color selectedTextColor);
    void resetCurrentBox();

    void HandleBetHistoryPanel(bool value);  // true only asks: the panel opens with the answer
    void HideBetHistoryPanel() { HandleBetHistoryPanel(false); }
    bool HistoryPanelStatus() const { return BetHistoryPanel.isActive(); }
    void PopulateLastTwenty(const BetHistoryDetails& data);

    void fixedUpdate(float step) override;

private:
    Node& addBox(int number);
    void fill(Node& box, const std::string& multiplier) const;

    const Values& values;
    Emitter& emitter;
    FlightArea& flight;
    Node& historyContent = bind("BetHistory/Content");
    Node& HistoryListElement = bind("HistoryListElement");
    Node& BetHistoryPanel = bind("BetHistoryPanel");
    Node& BetHisdataObj = bind("BGElementContainer");
    Button& filterBtn = bind("filterBtn");
    const Color low, high, current;
    const Sprite multiplierBG1, multiplierBG2, multiplierBG5;
};

}  // namespace mg::nimbar
