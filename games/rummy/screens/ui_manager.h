/*
 * Turns the shared table state into visible buttons, bars, hints and notices. The nodes and texts
 * it drives are bound by name as members at construction, so the names here must match those in
 * the scene. Methods take the new value as an argument or read it from params, and two signals
 * report the way from the splash to the toss and on to the deck.
 */
#pragma once

#include "games/rummy/state/received_records.h"
#include "games/rummy/state/table_component.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// The areas exclude one another: EnableTableContainer shows the container of the one given and
// hides the other two.
enum class TableArea { Waiting, Toss, DeckSlot };

// The table's screen but for its panels: the splash, the bars at the top and bottom, the notices and the deck hints.
class UIManager : public TableComponent {
public:
    explicit UIManager(Node& node);

    void EnableDisableSplashScreen(bool enableSpashScreen);  // only the first call acts
    void EnableTableContainer(TableArea area);
    void EnableGameStartButtons();
    void EnableStatusBar();

    void OpenNotificationBar(std::string_view notificationString);  // dropped while another shows
    void announceReshuffle(int reshuffleCounter);
    // Call it again whenever the selection, the turn or the declaration changes, since the buttons
    // keep their last state until then.
    void SetBottomBarButtonState(bool disableAllButtons);
    void UpdateDecksBlinking(bool blinkClosedDeck, bool blinkOpenDeck);

    void CreateWildCard(const CardObject& cardJson);
    void ShowPlayerDetailsOnUI();
    void showGameType();
    void showChancesLeft();
    void showRoomNumber();
    void showServerTime(const TimeData& time);
    void GameInformationPanelValueSetter(const GameInformation& gameInfoData);

    // Can be moved from outside; the first EnableDisableSplashScreen call sets it to 1.
    Slider& progressBar = bind("progressBar");

    // Emitted half a second after the first EnableDisableSplashScreen call, and only if that call
    // passed false.
    Signal<> onSplashClosed;
    Signal<> onTossOver;

private:
    void setText(std::string_view id, std::string_view text);

    Node& splashScreenPanelGO = bind("splashScreenPanelGO");
    Node& gamePlayPanelGO = bind("gamePlayPanelGO");
    Node& waitingContainer = bind("waitingContainer");
    Node& tossContainer = bind("tossContainer");
    Node& deckSlotContainer = bind("deckSlotContainer");
    Node& notificationPopupGO = bind("notificationPopupGO");
    Text& notificationPopupText = bind("notificationPopupText");
    Node& hintButton = bind("hintButton");
    Node& groupButton = bind("groupButton");
    Node& discardButton = bind("discardButton");
    Node& finishButton = bind("finishButton");
    Node& closeDeckHighlighterGO = bind("closeDeckHighlighterGO");
    Node& closeDeckArrowGO = bind("closeDeckArrowGO");
    Node& openDeckHighlighterGO = bind("openDeckHighlighterGO");
    Node& openDeckArrowGO = bind("openDeckArrowGO");
    Node& wildCardImage = bind("wildCardImage");
    Text& noOfPlayersTopBarText = bind("noOfPlayersTopBarText");
    Text& noOfAutoPlayChancesTopBarText = bind("noOfAutoPlayChancesTopBarText");
    Text& playerEntryFeeText = bind("playerEntryFeeText");
    Text& gameTypeText = bind("gameTypeText");
    Text& timeText = bind("timeText");
    Text& gameOverTimeText = bind("gameOverTimeText");
    Text& logFileIDText = bind("logFileIDText");
    Node& gameInformationPanelGO = bind("gameInformationPanelGO");
};

}  // namespace mg::rummy
