/*
 * Fills the list of players and the name labels from params, and folds or slides open the list by
 * changing the spacing between its rows. batsmanNames and bowlerNames each hold two halves: the
 * names come first, and the matching figure sits kTeamSize places later. setPlayers writes both
 * halves and the rows together, so a component built later can show the same line-up from params
 * alone.
 */
#include "games/minesvorn/batsman_and_bowler.h"

#include "platform/base/numbers.h"
#include "platform/motion/tween.h"

namespace mg::minesvorn {

BatsmanAndBowler::BatsmanAndBowler(Node& root, GlobalParam& params)
    : Component(root),
      params(params),
      startValue(parseFloat(listPlayers.node().data("startValue"))),
      endValue(listPlayers.style().spacing.y),
      speed(parseFloat(listPlayers.node().data("speed"))) {
    for (size_t i = 0; i < kTeamSize; ++i) showRow(i, parseFloat(params.batsmanNames[i + kTeamSize]));
    setNames();
}

void BatsmanAndBowler::setBatsmanAndBowlerCount() {
    // Only 3 and 4 shorten the list; any other row count shows the full team.
    const int shown = params.row == 3 || params.row == 4 ? params.row : kTeamSize;
    for (int i = 0; i < kTeamSize; ++i) {
        for (Node* node : {batsman.at(i), bowler.at(i), players.at(i)}) node->setActive(i < shown);
    }
}

void BatsmanAndBowler::setPlayers(const std::vector<Player>& lineUp) {
    // Players beyond kTeamSize are ignored. A shorter line-up leaves the remaining entries and
    // rows as they were.
    for (size_t i = 0; i < lineUp.size() && i < kTeamSize; ++i) {
        params.batsmanNames[i] = lineUp[i].better_name;
        params.batsmanNames[i + kTeamSize] = formatNumber(lineUp[i].strike_rate);
        params.bowlerNames[i] = lineUp[i].bowler_name;
        params.bowlerNames[i + kTeamSize] = std::to_string(lineUp[i].total_wicket);
        showRow(i, lineUp[i].strike_rate);
    }
    setNames();
}

void BatsmanAndBowler::showRow(size_t index, float strikeRate) {
    const Node& row = *players.at(index);
    row.find<Text>("batName").setLiteral(params.batsmanNames[index]);
    // Two decimals at all times: 145.5 is shown as 145.50.
    row.find<Text>("sR").setText(formatFixed(strikeRate, 2));
    row.find<Text>("BowName").setLiteral(params.bowlerNames[index]);
    row.find<Text>("wickets").setText(params.bowlerNames[index + kTeamSize]);
}

void BatsmanAndBowler::setNames() {
    for (size_t i = 0; i < kTeamSize; ++i) {
        batsman.at(i)->find<Text>("name").setLiteral(params.batsmanNames[i]);
        bowler.at(i)->find<Text>("name").setLiteral(params.bowlerNames[i]);
    }
}

void BatsmanAndBowler::foldList() {
    // A slide still running would overwrite the folded spacing on its next step, so it is ended
    // first.
    killTweens(listPlayers.node());
    setListSpacing(startValue);
}

void BatsmanAndBowler::slideListOpen() {
    // The exact float comparison holds because foldList sets this very value. The tween check is
    // needed as well, since a slide that has just begun may still stand at startValue.
    if (listPlayers.style().spacing.y != startValue || isTweening(listPlayers.node())) return;
    // The duration is distance over speed: from -100 to 20 at 400 a second takes 0.3 seconds.
    tweenValue(listPlayers.node(), startValue, endValue, (endValue - startValue) / speed, [this](float spacing) {
        setListSpacing(spacing);
    }).ease(Ease::OutQuad);
}

void BatsmanAndBowler::setListSpacing(float spacing) {
    // The style is copied, changed and set back whole, so its other values are kept.
    Layout::Style style = listPlayers.style();
    style.spacing.y = spacing;
    listPlayers.setStyle(style);
}

}  // namespace mg::minesvorn
