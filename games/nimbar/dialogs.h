/*
 * Switches the panels that lie over the game, each a node bound by its name. The exit and wallet
 * panels go through cover, the session and authentication ones through endWith, while the hide
 * methods and LoginAgain act on their node directly.
 */
#pragma once

#include "games/nimbar/flight_area.h"
#include "games/nimbar/round_screens.h"

namespace mg::nimbar {

// Everything that opens over the game. While one covers the flight, the rocket is drawn behind it.
class Dialogs : public Component {
public:
    Dialogs(Node& root, Services& game, FlightArea& flight, RoundScreens& screens);

    void ExitDialog();
    void HandleExitDialog() { cover(ExitDialogGO, false); }
    // Tells of the exit dialog alone: an open wallet panel does not count.
    bool CheckCurrentUiStatus() const { return ExitDialogGO.isActive(); }
    void HandleWalletPanel() { cover(AddCoinsDialog, true); }
    void HideWalletPanel() { cover(AddCoinsDialog, false); }
    void HandleQuestionDialog();
    // A launch makes a new rocket node, which knows nothing of the order set on the last one, so
    // GameManager calls this right after launchRocket.
    void keepRocketBehind();  // for a new rocket, while a dialog is open

    void HandleReconnectingDialog(bool status);
    void HandlePoorNetDialog(bool status);
    void HandleNoNetDialog(bool status);  // closing it opens the reconnecting dialog
    // Skips the reconnecting dialog that HandleNoNetDialog(false) would open; endSplash needs
    // that, since a join has just been answered.
    void hideNoNetDialog() { NoNetDialog.hide(); }
    void hidePoorNetDialog() { PoorConnectionDialog.hide(); }
    bool NoNetPanelStatus() const;
    bool PoorConnPanelStatus() const { return PoorConnectionDialog.isActive(); }

    void SessionExpiredDialog() { endWith(SessionExpiredScreen); }
    void LoginAgain(bool status) { LoginAgainPanel.setActive(status); }
    void OpenAuthenticationFailedPanel() { endWith(AuthenticationFailedPanel); }
    // An empty text leaves the one that the panel has.
    void OpenSomethingWentWrongPanel(std::string_view errorCode, std::string_view errorMessage);
    void closeErrors();

private:
    void cover(Node& dialog, bool shown);
    void endWith(Node& dialog);

    Services& game;
    // Initialised from game, so it has to stay declared below it.
    const Values& values = game.values;
    FlightArea& flight;
    RoundScreens& screens;
    Node& ExitDialogGO = bind("ExitDialogGO");
    Text& leaveHameHeadingTxt = bind("leaveHameHeadingTxt");
    Node& AddCoinsDialog = bind("AddCoinsDialog");
    Node& NoNetDialog = bind("NoNetDialog");
    Node& PoorConnectionDialog = bind("PoorConnectionDialog");
    Node& ReconnectingDialog = bind("ReconnectingDialog");
    Node& SessionExpiredScreen = bind("SessionExpiredScreen");
    Node& LoginAgainPanel = bind("LoginAgainPanel");
    Node& AuthenticationFailedPanel = bind("AuthenticationFailedPanel");
    Node& SomethingWentWrongPanel = bind("SomethingWentWrongPanel");
    Text& SomethingWentWrongPanelErrorCode = bind("SomethingWentWrongPanelErrorCode");
    Text& SomethingWentWrongPanelSubheading = bind("SomethingWentWrongPanelSubheading");
};

}  // namespace mg::nimbar
