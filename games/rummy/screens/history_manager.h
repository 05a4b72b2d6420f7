/*
 * Declares the history panel, which owns the stored games and remembers the chosen list and page.
 * The score board is borrowed to fill the rows and to copy the game's id, so it must outlive this
 * panel.
 */
#pragma once

#include "games/rummy/screens/score_board.h"

namespace mg::rummy {

// The player's last games, by kind of contest, one score card a page.
class HistoryManager : public TableComponent {
public:
    HistoryManager(Node& node, ScoreBoard& scoreBoard);

    void CreateHistory(HistoryObject history);  // replaces the pages
    // Takes "Cash", "Practice" or "Tournament", spelled exactly so; any other name keeps the
    // current list but still returns to its first page.
    void ChooseHistoryType(std::string_view historyType);
    void IncrementDecreamentIndex(bool isIncrement);

    void onEnable() override;

private:
    void showPage();

    ScoreBoard& scoreBoard_;
    HistoryObject historyData;
    // Points at a list inside this object's own historyData and is never null. A copy of the
    // object would go on pointing into the one it was copied from.
    const std::vector<GameOverObject>* selectedList = &historyData.cash;
    // Counts from 1, and stays at 1 for an empty list.
    int currentSelectedHistoryIndex = 1;

    Node& selectedCashHistoryGO = bind("selectedCashHistoryGO");
    Node& selectedPracticeHistoryGO = bind("selectedPracticeHistoryGO");
    Node& selectedTournamentHistoryGO = bind("selectedTournamentHistoryGO");
    ScrollView& scrollHistoryGO = bind("scrollHistoryGO");
    Node& historyRows = bind("historyRows");
    Node& noGames = bind("noGames");
    Text& roomIDText = bind("roomIDText");
    Node& roomIDCopyBtn = bind("roomIDCopyBtn");
    Text& incrementDecrementText = bind("incrementDecrementText");
    Text& lastFiveGamesText = bind("lastFiveGamesText");
    Button& incrementBtn = bind("incrementBtn");
    Button& decrementBtn = bind("decrementBtn");
    Node& increamentDecreamentContainer = bind("increamentDecreamentContainer");
    Node& jokerImage = bind("jokerImage");
};

}  // namespace mg::rummy
