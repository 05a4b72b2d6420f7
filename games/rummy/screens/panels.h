/*
 * Declares the owner of the table's dialogs and the signals it sends to the rest of the game.
 * Callers use the named methods, which end in OpenPanel or ClosePanel, so that opening one dialog
 * closes the one before it. The panels are references bound by id while the object is built, and
 * stay the same for its whole life.
 */
#pragma once

#include "games/rummy/screens/timer.h"
#include "games/rummy/screens/ui_manager.h"

namespace mg::rummy {

// The table's dialogs, of which one is open at a time.
class Panels : public TableComponent {
public:
    // The UIManager is kept by reference and must outlive this object.
    Panels(Node& node, UIManager& ui);

    void OpenPanel(Node& panel);
    void ClosePanel(Node& panel);
    // Does nothing when no panel has been recorded as open.
    void CloseOpenedPanel();
    void CloseAllPanels();  // hides the game's own, without sounds or flags

    void OpenSettingsPanel();
    void OpenGameLeavePanel();
    // Shows the same node as OpenGameLeavePanel, but without asking whether the game has started.
    void OpenJokerDicardPanel() { OpenPanel(gameLeavePanelGO); }
    void CloseJokerDicardPanel() { ClosePanel(gameLeavePanelGO); }
    void OpenReportPanel();
    void CloseReportPanel();
    void OpenDiscardedCardsPanel();

    void OpenDeclarePanel();
    void CloseDeclarePanel(bool isDeclared);
    void OpenInvalidDeclarationPanel() { OpenPanel(invalidDeclarationPanelGO); }
    void CloseInvalidDeclarationPanel() { ClosePanel(invalidDeclarationPanelGO); }

    void OpenStillTherePanel() { OpenPanel(stillTherePanelGO); }
    // Hands the time left to the Timer that sits on the still-there panel and has
    // CloseStillTherePanel as its callback. It does not open the panel.
    void UpdateStillTherePanel(int timerLeftTime) { timer.UpdateTime(timerLeftTime); }
    void CloseStillTherePanel();
    void OpenTurnMissedPanel();
    void CloseTurnMissedPanel();
    // Refreshes only the text; the panel's visibility stays as it is.
    void showMissedTurns();

    void OpenInternetDisconnectPanel() { OpenPanel(internetDisconnectPanelGO); }
    void CloseInternetDisconnectPanel() { ClosePanel(internetDisconnectPanelGO); }
    void OpenReconnectingPanel() { OpenPanel(reconnectingPanelGO); }
    void CloseReconnectingPanel() { ClosePanel(reconnectingPanelGO); }

    // These end the game: their buttons lead back to the host.
    void OpenScoreBoardPanel();
    void OpenSomethingWentWrongPanel(std::string_view errorCodeData);
    void OpenAuthenticationFailedPanel() { openWithReportButtons(authenticationFailedPanelGO); }
    void OpenGameCancelledPanel() { openWithReportButtons(gameCancelledPanelGO); }
    void OpenPlayersNotMatchedPanel() { OpenPanel(playersNotMachedPanelGO); }
    void OpenGameAlreadyStartedPanel() { OpenPanel(gameAlreadyStartedPanelGO); }
    // Returns at once: texts and panel follow a second later.
    void OpenGameAlreadyCompletedPanel(bool isWon, const std::string& playerWinningAmount, const std::string& rank);

    // Fires after the previous panel has closed and before the new one shows, and not when the
    // requested panel is already open.
    Signal<> onOpening;               // the hand lets go of its cards
    // Fires 0.2 seconds after CloseDeclarePanel(false), unless the declare panel is open again by
    // then.
    Signal<> onDeclarationCancelled;  // once the declare panel has gone

private:
    void bindButtons();
    void openWithReportButtons(Node& panel);
    void openOnceStarted(Node& panel);

    UIManager& ui_;
    // Null until a first panel opens and after ClosePanel has hidden one. After CloseAllPanels it
    // can point to a hidden panel, so check isActive before relying on it.
    Node* currentlyOpenedPanel = nullptr;

    Node& gameInformationPanelGO = bind("gameInformationPanelGO");
    Node& howToPlayPanelGO = bind("howToPlayPanelGO");
    Node& reportAProblemPanelGO = bind("reportAProblemPanelGO");
    Node& hintPanelGO = bind("hintPanelGO");
    Node& settingsSliderGO = bind("settingsSliderGO");
    Node& historyPanelGO = bind("historyPanelGO");
    Node& gameLeavePanelGO = bind("gameLeavePanelGO");
    Node& discardCardPanelGO = bind("discardCardPanelGO");
    Node& declarePanelGO = bind("declarePanelGO");
    Node& invalidDeclarationPanelGO = bind("invalidDeclarationPanelGO");
    Node& stillTherePanelGO = bind("stillTherePanelGO");
    Node& turnMissedPanelGO = bind("turnMissedPanelGO");
    Node& scoreBoardPanelGO = bind("scoreBoardPanelGO");
    Node& somethingWentWrongPanelGO = bind("somethingWentWrongPanelGO");
    Node& authenticationFailedPanelGO = bind("authenticationFailedPanelGO");
    Node& gameCancelledPanelGO = bind("gameCancelledPanelGO");
    Node& playersNotMachedPanelGO = bind("playersNotMachedPanelGO");
    Node& gameAlreadyStartedPanelGO = bind("gameAlreadyStartedPanelGO");
    Node& gameAlreadyCompletedPanelGO = bind("gameAlreadyCompletedPanelGO");
    Node& internetDisconnectPanelGO = bind("internetDisconnectPanelGO");
    Node& reconnectingPanelGO = bind("reconnectingPanelGO");

    Text& somethingWentWrongErrorCodeText = bind("somethingWentWrongErrorCodeText");
    Text& missedTurnText = bind("missedTurnText");
    Node& lastTurnTextGO = bind("lastTurnTextGO");
    Node& turnMissedTextGo = bind("turnMissedTextGo");
    Node& scoreBoardReportButton = bind("scoreBoardReportButton");
    // Must stay declared after stillTherePanelGO: members are initialised in order of declaration,
    // and the constructor adds the timer to that node.
    Timer& timer;
};

}  // namespace mg::rummy
