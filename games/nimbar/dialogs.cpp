/*
 * Opens and closes the game's dialogs and keeps the rocket drawn behind them. cover() ties a
 * dialog's visibility to the rocket's sorting order without looking at other dialogs, so the order
 * of calls matters when one dialog replaces another. Losing the network hides the reconnecting and
 * poor connection dialogs, and its return opens the reconnecting one, which endWith() later
 * replaces with a final dialog.
 */
#include "games/nimbar/dialogs.h"

#include "kit/settings.h"
#include "kit/ui/clicks.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

constexpr int kLongestError = 300;  // characters

}  // namespace

Dialogs::Dialogs(Node& root, Services& game, FlightArea& flight, RoundScreens& screens)
    : Component(root), game(game), flight(flight), screens(screens) {
    kit::closable(SomethingWentWrongPanel);
    kit::closable(LoginAgainPanel);
    kit::onClick(AddCoinsDialog, "closeButton", [this] { HideWalletPanel(); });
}

void Dialogs::cover(Node& dialog, bool shown) {
    dialog.setActive(shown);
    flight.RockeSortingOrder(shown ? FlightArea::kBehindDialogs : FlightArea::kInFront);
}

// Only ever moves the rocket back, never forward, so it does nothing when none of these dialogs is
// open.
void Dialogs::keepRocketBehind() {
    if (CheckCurrentUiStatus() || AddCoinsDialog.isActive() || PoorConnPanelStatus()) {
        flight.RockeSortingOrder(FlightArea::kBehindDialogs);
    }
}

void Dialogs::ExitDialog() {
    leaveHameHeadingTxt.setText(values.IsBetPlaced ? "You’II lose, if you exit"
                                                   : "Are you sure you want to exit this game ?");
    cover(ExitDialogGO, true);
}

void Dialogs::HandleQuestionDialog() {
    const char* setting = values.Platform == "quorvel" ? "quorvelWebUrl" : "zentrixWebUrl";
    const std::string site = engine().shared<kit::Settings>().text(setting);
    if (site.empty())
        return game.log.MyLogWarning(fmt::format("There is no help page without the setting {}", setting));
    // The slash is added only when the setting does not already end in one.
    engine().host().openUrl(site + (site.ends_with('/') ? "" : "/") + "rocket-skill.html");
}

void Dialogs::HandleReconnectingDialog(bool status) {
    cover(ReconnectingDialog, status);
}

void Dialogs::HandlePoorNetDialog(bool status) {
    if (values.IsPlayerOffline || values.GameState == RocketState::END || NoNetDialog.isActive()) return;
    // Closing a dialog that is not open is skipped, because cover() would bring the rocket in
    // front of whatever else is showing.
    if (status || PoorConnPanelStatus()) cover(PoorConnectionDialog, status);
}

void Dialogs::HandleNoNetDialog(bool status) {
    cover(NoNetDialog, status);
    screens.hideCountdowns();
    LoginAgain(false);
    if (status) {
        // Hidden directly and not through cover(), which would put the rocket in front of the
        // dialog just opened.
        ReconnectingDialog.hide();
        PoorConnectionDialog.hide();
    } else {
        // The call to cover() above has brought the rocket forward; this puts it behind again.
        HandleReconnectingDialog(true);
    }
}

bool Dialogs::NoNetPanelStatus() const {
    game.log.MyLog(fmt::format(" NoNetPanelStatus {}", NoNetDialog.isActive()));
    return NoNetDialog.isActive();
}

void Dialogs::endWith(Node& dialog) {
    ReconnectingDialog.hide();
    dialog.show();
}

// An empty code or message keeps the text its label already has. Masking runs on the whole text
// before the cut to 300 characters, so it never works on a fragment.
void Dialogs::OpenSomethingWentWrongPanel(std::string_view errorCode, std::string_view errorMessage) {
    const auto replace = [this](Text& label, std::string_view text) {
        if (!text.empty()) label.setLiteral(firstCharacters(engine().log().masked(text), kLongestError));
    };
    replace(SomethingWentWrongPanelErrorCode, errorCode);
    replace(SomethingWentWrongPanelSubheading, errorMessage);
    // A stake may still be riding behind it.
    SomethingWentWrongPanel.find("closeButton").setActive(values.hasLaunched);
    SomethingWentWrongPanel.show();
}

void Dialogs::closeErrors() {
    SomethingWentWrongPanel.hide();
    AuthenticationFailedPanel.hide();
}

}  // namespace mg::nimbar
