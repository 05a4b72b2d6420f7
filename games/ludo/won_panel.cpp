/*
 * Fills and shows two result screens from data the caller hands in, and turns their button clicks
 * into calls on the shared Exits object. In WonPanel each result goes through open() first, which
 * resets the optional parts, and then switches on what it needs: an amount, a refund line or the
 * next-round button. The tournament notice keeps one flag, which decides where its button leads.
 */
#include "games/ludo/won_panel.h"

#include "games/ludo/texts.h"
#include "games/ludo/win_panel.h"
#include "kit/ui/clicks.h"

namespace mg::ludo {

WonPanel::WonPanel(Node& node, Services& services, const ThemeManager& theme, Exits& exits)
    : Widget(node), services_(services), theme_(theme), exits_(exits) {
    // The handlers hold the caller's Exits, not this panel, so that object has to outlive the
    // clicks on the node.
    kit::onClick(node, "GameAllreadyBackBtn", [&exits] { exits.ExitYesBtn(); });
    kit::onClick(node, "NextBtn", [&exits] { exits.NextRoundBtn(); });
}

void WonPanel::won(const PlayerWin& data) {
    open("pictures/trophy", "The game has already ended", std::to_string(data.rank));
    showAmount(prizeText(data), kGreen);
    // After the final there is no round to go on to, as on the result panel.
    if (!services_.params.isTournament || services_.params.currentRoundName.str() == "Final") return;
    // open() has just shown Back and hidden Next, so the swap has to come after it.
    backBtn.hide();
    NextBtn.show();
    redirectToNextRound(exits_, services_.params, NextbtnText);
}

void WonPanel::loss(const PlayerWin& data) {
    open("pictures/sad", "You have lost the game!", std::to_string(data.rank));
    showAmount(prizeText(data), kRed);
}

void WonPanel::MatchTie(const PlayerWin& data) {
    open("Avatars/Tie", "The game has already ended", std::to_string(data.rank));
    // This line takes the place of the amount, whose box stays hidden after open().
    subHeadingtext.setText("Match cancelled as game ended in a draw. Entry Fees would be refunded.");
    subHeadingtext.setColor(kGreen);
    subHeadingtext.show();
}

void WonPanel::tournmantWon(std::string_view rank, std::string_view amount) {
    open("pictures/trophy", "TOURNAMENT ENDED!", rank);
    showAmount(CheckAndFormatDecimal(amount), kGreen);
}

void WonPanel::open(std::string_view picture, std::string_view heading, std::string_view rank) {
    show();
    icon.setSprite(picture);
    Colorbg.setColor(theme_.color(ThemeData::bottombgColor));
    Headingtext.setText(heading);
    GetRanktxt.setLiteral(fmt::format("YOUR RANK {}", rank));
    // A panel opened before may still show a refund line, an amount or Next. Without this reset a
    // loss after a won round would keep the Next button.
    subHeadingtext.hide();
    subHeading1obj.hide();
    NextBtn.hide();
    backBtn.show();
}

void WonPanel::showAmount(const std::string& amount, Color color) {
    subHeading1text.setText(amount);
    subHeading1text.setColor(color);
    subHeading2text.setColor(color);
    services_.showMoneyIcon(walletIcon, color);
    subHeading1obj.show();
}

tounamentPlayer::tounamentPlayer(Node& node, Exits& exits) : Widget(node), exits_(exits) {
    // The click goes through BackBtn(), which reads the flag at that moment, so one button serves
    // both outcomes.
    kit::onClick(node, "tounamentBackbtn", [this] { BackBtn(); });
}

void tounamentPlayer::tounameentPlayerQualified(bool ISQualified, const std::string& name) {
    ISqualified = ISQualified;
    IconImage.setSprite(ISqualified ? "pictures/trophy" : "pictures/hourglass");
    HeadingText.setText(ISqualified ? "Player Qualified" : "Player Disqualified");
    SubHeadingText.setText(ISqualified ? "You have qualified for the next round"
                                       : "You're late, match has already begun Go Back");
    show();
    if (!ISqualified) return Btn_text.setText("Back");
    // The name is copied into the callback because that may run after the caller's string is gone.
    // With the name "Round 2" and "5" seconds the button reads "Round 2 Start in 5".
    exits_.countDown([this, name](const std::string& seconds) { Btn_text.setLiteral(name + " Start in " + seconds); });
}

}  // namespace mg::ludo
