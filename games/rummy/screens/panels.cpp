/*
 * Opens and closes the table's dialogs and wires their buttons. Nearly all of them go through
 * OpenPanel and ClosePanel, which keep currentlyOpenedPanel and params.anyPanelOpen in step with
 * what is on screen. The methods around these two add conditions, such as a started game or a
 * report not yet sent, and fill in texts before the panel shows. Flags in params carry the state
 * that outlives a single call, and two steps run later through after().
 */
#include "games/rummy/screens/panels.h"

#include "kit/ui/clicks.h"

namespace mg::rummy {
namespace {

constexpr float panelClosingTime = 0.2f;
constexpr float kCompletedPanelDelay = 1;

}  // namespace

Panels::Panels(Node& node, UIManager& ui)
    : TableComponent(node), ui_(ui), timer(stillTherePanelGO.add<Timer>([this] { CloseStillTherePanel(); })) {
    bindButtons();
}

void Panels::bindButtons() {
    onClick("settingsButton", [this] { OpenSettingsPanel(); });
    onClick("gameLeaveButton", [this] { OpenGameLeavePanel(); });
    onClick("hintButton", [this] { OpenPanel(hintPanelGO); });
    onClick("gameInformationButton", [this] { OpenPanel(gameInformationPanelGO); });
    onClick("howToPlayButton", [this] { OpenPanel(howToPlayPanelGO); });
    onClick("historyButton", [this] { OpenPanel(historyPanelGO); });
    onClick("openDiscardedCardsButtonGo", [this] { OpenDiscardedCardsPanel(); });
    onClick("scoreBoardReportButton", [this] { OpenReportPanel(); });
    kit::onEveryClick(node(), "reportButton", [this] { OpenReportPanel(); });
    kit::onEveryClick(node(), "homeButton", [this] { GameClose(); });

    // These panels need no more than ClosePanel. The lambda copies the pointer, since the loop
    // variable is gone by the time of a click.
    for (Node* panel : {&gameInformationPanelGO, &howToPlayPanelGO, &hintPanelGO, &settingsSliderGO, &historyPanelGO,
                        &gameLeavePanelGO, &discardCardPanelGO}) {
        kit::onEveryClick(*panel, "closeButton", [this, panel] { ClosePanel(*panel); });
    }
    // The next two panels have closing methods of their own, because more than the panel changes
    // when they close.
    kit::onEveryClick(stillTherePanelGO, "closeButton", [this] { CloseStillTherePanel(); });
    kit::onEveryClick(turnMissedPanelGO, "closeButton", [this] { CloseTurnMissedPanel(); });
    // All three buttons leave the report form by CloseReportPanel, which decides between going
    // back to the table and leaving the game.
    for (const char* id : {"cancelButtonGO", "gameLeaveButtonGO", "secondryBackBtn"}) {
        kit::onClick(reportAProblemPanelGO, id, [this] { CloseReportPanel(); });
    }
}

// Opening a panel that is already active does nothing: no sound, no signal. Otherwise the old
// panel must close before the pointer and the flag are set, because ClosePanel resets both.
void Panels::OpenPanel(Node& panel) {
    if (panel.isActive()) return;
    audio.Play(sound::ButtonClick);
    CloseOpenedPanel();
    onOpening();
    currentlyOpenedPanel = &panel;
    panel.show();
    params.anyPanelOpen = true;
}

// An inactive panel is left alone, so closing twice neither clicks again nor clears the flags of
// another panel that is open.
void Panels::ClosePanel(Node& panel) {
    if (!panel.isActive()) return;
    audio.Play(sound::ButtonClick);
    panel.hide();
    currentlyOpenedPanel = nullptr;
    // The turn-missed flag falls with whichever panel closes, so a turn-missed panel that was
    // replaced by another dialog can open again at the next missed turn.
    params.anyPanelOpen = params.isTurnMissedPanelOpen = false;
}

void Panels::CloseOpenedPanel() {
    if (currentlyOpenedPanel) ClosePanel(*currentlyOpenedPanel);
}

// currentlyOpenedPanel may still point to a panel hidden here. The next OpenPanel then hands it to
// ClosePanel, which returns at once because it is inactive.
void Panels::CloseAllPanels() {
    for (Node* panel : {&discardCardPanelGO, &gameLeavePanelGO, &declarePanelGO, &stillTherePanelGO, &turnMissedPanelGO,
                        &scoreBoardPanelGO, &playersNotMachedPanelGO, &reconnectingPanelGO, &invalidDeclarationPanelGO,
                        &gameAlreadyCompletedPanelGO, &internetDisconnectPanelGO, &gameAlreadyStartedPanelGO}) {
        panel->hide();
    }
}

void Panels::OpenSettingsPanel() {
    openOnceStarted(settingsSliderGO);
}

void Panels::OpenGameLeavePanel() {
    openOnceStarted(gameLeavePanelGO);
}

void Panels::openOnceStarted(Node& panel) {
    if (!params.gameStarted) return ui_.OpenNotificationBar(GAME_NOT_STARTED_STRING);
    OpenPanel(panel);
}

void Panels::OpenReportPanel() {
    if (params.reportSubmitted) return ui_.OpenNotificationBar(REPORT_ALREADY_SUBMITTED);
    OpenPanel(reportAProblemPanelGO);
}

void Panels::CloseReportPanel() {
    // Once the game is over there is no table to go back to, so closing the form closes the game.
    if (params.gameOver) return GameClose();
    ClosePanel(reportAProblemPanelGO);
}

void Panels::OpenDiscardedCardsPanel() {
    if (params.isDropped) return ui_.OpenNotificationBar(DROPPED_STRING);
    // After the server's response for a declared card the click is ignored without a notice.
    if (!params.receivedServerResponseForDeclaredCard) OpenPanel(discardCardPanelGO);
}

void Panels::OpenDeclarePanel() {
    OpenPanel(declarePanelGO);
    params.isDeclarePanelPanelOpen = true;
}

void Panels::CloseDeclarePanel(bool isDeclared) {
    ClosePanel(declarePanelGO);
    params.isDeclarePanelPanelOpen = false;
    if (isDeclared) return;
    // Whatever is declared meanwhile, the card that was not declared goes back to the hand.
    after(panelClosingTime, [this] {
        // If the declare panel was opened again within the 0.2 seconds, the flag is true and no
        // cancellation is signalled.
        if (!params.isDeclarePanelPanelOpen) onDeclarationCancelled();
    });
}

// Reached from the close button and from the timer's callback. The bottom bar is updated even when
// the panel was already closed.
void Panels::CloseStillTherePanel() {
    ClosePanel(stillTherePanelGO);
    ui_.SetBottomBarButtonState(false);
}

void Panels::OpenTurnMissedPanel() {
    const bool isLastChance = params.chancesLeft() == 1;
    lastTurnTextGO.setActive(isLastChance);
    turnMissedTextGo.setActive(!isLastChance);
    // The last chance always gets through, to change the text of a panel that may still be open.
    // Otherwise a set flag leaves the panel and its count as they are.
    if (isLastChance || !params.isTurnMissedPanelOpen) {
        OpenPanel(turnMissedPanelGO);
        showMissedTurns();
    }
    // Set after OpenPanel, since closing the previous panel in there clears this flag.
    params.isTurnMissedPanelOpen = true;
}

void Panels::CloseTurnMissedPanel() {
    ClosePanel(turnMissedPanelGO);
    params.isTurnMissedPanelOpen = false;
}

// With one turn missed out of a maximum of three, the coloured part reads "1/3".
void Panels::showMissedTurns() {
    missedTurnText.setText(fmt::format(
        "Missed <color=#ED6259><size=27>{}/{}</size></color> consecutive turns before being dropped from the game.",
        params.currentMissedConsecutiveChances, params.maxMissedConsecutiveChances));
}

void Panels::OpenScoreBoardPanel() {
    scoreBoardReportButton.setActive(!params.reportSubmitted);
    OpenPanel(scoreBoardPanelGO);
}

void Panels::OpenSomethingWentWrongPanel(std::string_view errorCodeData) {
    somethingWentWrongErrorCodeText.setLiteral(errorCodeData);
    openWithReportButtons(somethingWentWrongPanelGO);
    // From here on CloseReportPanel leaves the game instead of just hiding the form.
    params.gameOver = true;
}

// Exactly one of the two button groups is shown, depending on whether a report has already gone
// out.
void Panels::openWithReportButtons(Node& panel) {
    panel.find("reportSubmittedButtons").setActive(params.reportSubmitted);
    panel.find("reportNotSubmittedButtons").setActive(!params.reportSubmitted);
    OpenPanel(panel);
}

void Panels::OpenGameAlreadyCompletedPanel(bool isWon, const std::string& playerWinningAmount,
                                           const std::string& rank) {
    // The lambda runs a second later, so it holds copies of the flag and both strings; references
    // to the caller's strings could dangle by then.
    after(kCompletedPanelDelay, [=, this] {
        Node& panel = gameAlreadyCompletedPanelGO;
        for (const char* id : {"wonBanner", "wonMessage"}) panel.find(id).setActive(isWon);
        for (const char* id : {"lostBanner", "lostMessage"}) panel.find(id).setActive(!isWon);
        panel.find<Text>("wonMessage").setLiteral("YOU'VE WON! ₹" + playerWinningAmount);
        panel.find<Text>("rankText").setLiteral("YOUR RANK " + rank);
        OpenPanel(panel);
    });
}

}  // namespace mg::rummy
