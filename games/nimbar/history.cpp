/*
 * Shows how past rounds ended, in a strip of boxes and in a panel of last results.
 * PopulateHistioryList rebuilds the strip and showCurrent writes over its first box, while the
 * panel is asked for through the emitter and opens when PopulateLastTwenty gets the answer. Past
 * results in both get their text and colour from fill. The fixed step closes the panel and locks
 * its button while a round is running.
 */
#include "games/nimbar/history.h"

#include "games/nimbar/amounts.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::nimbar {
namespace {

constexpr float kHighMultiplier = 3;
constexpr size_t kMostBoxes = 64;

Text& labelOf(Node& box) {
    return box.find<Text>("value");
}

}  // namespace

History::History(Node& root, const Values& values, Emitter& emitter, FlightArea& flight)
    : Component(root),
      values(values),
      emitter(emitter),
      flight(flight),
      low(scene().color("low")),
      high(scene().color("high")),
      current(scene().color("current")),
      multiplierBG1(scene().sprite("controls/multiplierBG1")),
      multiplierBG2(scene().sprite("controls/multiplierBG2")),
      multiplierBG5(scene().sprite("controls/multiplierBG5")) {
    kit::onClick(BetHistoryPanel, "closeButton", [this] { HideBetHistoryPanel(); });
}

// 3 itself counts as high: 2.99 gets the low colour, 3.00 the high one.
Color History::GetBetColor(float Xvalue) const {
    return Xvalue < kHighMultiplier ? low : high;
}

void History::fill(Node& box, const std::string& multiplier) const {
    const float x = parseFloat(multiplier);
    labelOf(box).setLiteral(multiplier + "x");
    labelOf(box).setColor(GetBetColor(x));
    box.get<Image>().setSprite(x < kHighMultiplier ? multiplierBG2 : multiplierBG5);
    box.show();
}

Node& History::addBox(int number) {
    Node& box = HistoryListElement.clone(historyContent);
    box.setId(fmt::format("h{}", number));
    return box;
}

// Box h0 is the current round's, so data[0] goes to h1. Five entries give h0 to h4, none or one
// gives h0 alone, and the strip stops at 64 boxes, h0 included.
void History::PopulateHistioryList(const std::vector<PrevBetHistoryDetails>& data) {
    historyContent.destroyChildren();
    Node& h0 = addBox(0);
    labelOf(h0).setText("0.00x");
    h0.get<Image>().setSprite(multiplierBG2);
    // The oldest entry gets no box.
    for (size_t a = 1; a < std::min(data.size(), kMostBoxes); ++a) fill(addBox(a), data[a - 1].multiplier);
}

void History::showCurrent(std::string_view text) {
    // Works on an empty strip too: h0 is then made here.
    Node& h0 = historyContent.childCount() > 0 ? historyContent.child(0) : addBox(0);
    labelOf(h0).setText(text);
    labelOf(h0).setColor(current);
    h0.get<Image>().setSprite(multiplierBG1);
    h0.show();
}

void History::ForCurrentHistoryGO() {
    labelOf(HistoryListElement).setText("00x");
}

void History::MakeHistory(float value, Color selectedTextColor) {
    labelOf(HistoryListElement).setText(generalNumber(value));
    labelOf(HistoryListElement).setColor(selectedTextColor);
}

// Boxes cloned later begin with this look; those already in the strip keep theirs.
void History::resetCurrentBox() {
    HistoryListElement.get<Image>().setSprite(multiplierBG2);
    labelOf(HistoryListElement).setColor(GetBetColor(values.GameMultipler));
}

void History::HandleBetHistoryPanel(bool value) {
    if (value) return emitter.AskForLastTweGame();
    BetHistoryPanel.hide();
    flight.RockeSortingOrder(FlightArea::kInFront);
}

void History::PopulateLastTwenty(const BetHistoryDetails& data) {
    const std::vector<Node*> cells = BetHisdataObj.findAll("cell");
    // All are hidden first, since fill shows the ones it uses: a shorter answer then leaves no old
    // results behind.
    for (Node* cell : cells) cell->hide();
    BetHistoryPanel.show();
    for (size_t j = 0; j < std::min(cells.size(), data.prevMultipliers.size()); ++j) {
        fill(*cells[j], data.prevMultipliers[j].multiplier);
        cells[j]->find<Text>("time").setLiteral(data.prevMultipliers[j].time + " ago");
    }
}

void History::fixedUpdate(float) {
    const bool isRunning = values.GameState == RocketState::RUNNING;
    // The answer to a request can arrive after the round has started, so an open panel is looked
    // for at each step.
    if (isRunning && HistoryPanelStatus()) HideBetHistoryPanel();
    // In the settled state the two differ. When they are equal, as with a button still enabled in
    // a running round, the button is out of date and is changed once.
    if (filterBtn.isInteractable() != isRunning) return;
    filterBtn.setInteractable(!isRunning);
    filterBtn.node().get<Image>().setSprite(isRunning ? "controls/round_off" : "controls/round");
}

}  // namespace mg::nimbar
