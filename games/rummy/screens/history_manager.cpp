/*
 * Shows the stored games one per page, with a tab for each kind of contest. A tab selects a list
 * and the arrows move the index, and both then call showPage, which alone corrects the index and
 * redraws. New data goes back to the first page and is drawn at once only if the panel is showing.
 */
#include "games/rummy/screens/history_manager.h"

#include "games/rummy/screens/card_face.h"
#include "platform/base/strings.h"

namespace mg::rummy {

HistoryManager::HistoryManager(Node& node, ScoreBoard& scoreBoard) : TableComponent(node), scoreBoard_(scoreBoard) {
    // The handler keeps only a view of the type, which stays valid because the calls below pass
    // string literals.
    const auto bindTab = [this](std::string_view tab, std::string_view type) {
        onClick(tab, [this, type] {
            audio.Play(sound::ButtonClick);
            ChooseHistoryType(type);
        });
    };
    bindTab("cashHistoryGO", "Cash");
    bindTab("practiceHistoryGO", "Practice");
    bindTab("tournamentHistoryGO", "Tournament");
    incrementBtn.onClick.add([this] { IncrementDecreamentIndex(true); });
    decrementBtn.onClick.add([this] { IncrementDecreamentIndex(false); });
    onClick("roomIDCopyBtn", [this] { scoreBoard_.CopyRoomID(roomIDText); });
}

void HistoryManager::CreateHistory(HistoryObject history) {
    historyData = std::move(history);
    // The selected list needs no update, as it points to a member of historyData that the
    // assignment refills in place. The index starts over because the new list may be shorter.
    currentSelectedHistoryIndex = 1;
    // A hidden panel is left alone, since onEnable draws it when it opens.
    if (node().isShown()) showPage();
}

void HistoryManager::onEnable() {
    ChooseHistoryType(params.myPlayer.RummyMode);
}

void HistoryManager::ChooseHistoryType(std::string_view historyType) {
    // An unknown type matches none of these and keeps the list chosen before, so the highlighted
    // tab still agrees with the rows.
    if (historyType == "Cash") selectedList = &historyData.cash;
    if (historyType == "Practice") selectedList = &historyData.practice;
    if (historyType == "Tournament") selectedList = &historyData.tournament;
    selectedCashHistoryGO.setActive(selectedList == &historyData.cash);
    selectedPracticeHistoryGO.setActive(selectedList == &historyData.practice);
    selectedTournamentHistoryGO.setActive(selectedList == &historyData.tournament);
    currentSelectedHistoryIndex = 1;
    showPage();
}

void HistoryManager::IncrementDecreamentIndex(bool isIncrement) {
    audio.Play(sound::ButtonClick);
    // This may step outside the list; showPage brings it back.
    currentSelectedHistoryIndex += isIncrement ? 1 : -1;
    showPage();
}

void HistoryManager::showPage() {
    const int games = static_cast<int>(selectedList->size());
    // The upper bound is at least 1, because clamp needs its bounds in order. With 5 games an
    // index of 6 becomes 5, and with none the page is 1 and both arrows are disabled.
    const int page = currentSelectedHistoryIndex = std::clamp(currentSelectedHistoryIndex, 1, std::max(games, 1));
    incrementDecrementText.setText(std::to_string(page));
    decrementBtn.setInteractable(page > 1);
    incrementBtn.setInteractable(page < games);
    noGames.setActive(games == 0);
    for (Node* part : {&increamentDecreamentContainer, &roomIDCopyBtn, &historyRows}) part->setActive(games > 0);
    if (games == 0) {
        showFace(jokerImage, "JOKER", "JOKER");
        return roomIDText.setText("GAME ID : N/A");
    }
    // Pages count from 1 and the list from 0, so page 1 shows element 0.
    const GameOverObject& game = (*selectedList)[page - 1];
    lastFiveGamesText.setText(fmt::format("last {} games", games));
    try {
        // This overload leaves the badge off and does not compare the card with the wild card of
        // the game now being played.
        showFace(jokerImage, game.wildCardObj.cardName, game.wildCardObj.suitName);
    } catch (const std::out_of_range& error) {
        // A game stored without a wild card that can be drawn still shows its score card, under the empty tab's joker.
        log.info(fmt::format("game {} of the history: {}", firstCharacters(game.roomNumberId.str(), 32), error.what()));
        showFace(jokerImage, "JOKER", "JOKER");
    }
    roomIDText.setLiteral("GAME ID : " + game.roomNumberId);
    scoreBoard_.fillRows(historyRows, game);
    // Otherwise a new page would open wherever the last one had been scrolled to.
    scrollHistoryGO.scrollTo(0);
}

}  // namespace mg::rummy
