/*
 * Fills the result panel for a win, a loss or a tie. Each of the three calls open first, which
 * clears what an earlier result left, sets the common texts and builds the rows; only then does it
 * add its own picture, texts and sound. That order matters, because open hides the very parts that
 * the outcomes show.
 */
#include "games/ludo/win_panel.h"

#include "games/ludo/texts.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::ludo {

namespace {

constexpr Color kLosingRing{1, 0.33f, 0.33f};
constexpr float kWidth = 800;
constexpr float kCrownRoom = 100;  // above the panel
constexpr float kEffectSeconds = 1.5f;
constexpr float kLeftNameRise = 13;
constexpr Vec2 kTieDrop{0, -10};
// Further players get no row. Rows follow the order of the data; nothing is sorted here.
constexpr size_t kMostRows = 4;

}  // namespace

std::string prizeText(const PlayerWin& player) {
    return CheckAndFormatDecimal(formatNumber(player.playerWonAmount.price));
}

void redirectToNextRound(Exits& exits, const GlobalParams& params, Text& label) {
    // The callback holds references, so params and the label must outlive the countdown. The
    // round's name is read afresh at each call. With the name "Round 2" and "5" seconds left the
    // label reads "Redirecting to Round 2 (5secs)".
    exits.countDown([&params, &label](const std::string& seconds) {
        label.setLiteral(fmt::format("Redirecting to {} ({}secs)", params.NextRoundName, seconds));
    });
}

WinPanel::WinPanel(Node& node, Services& services, const ThemeManager& theme, Exits& exits)
    : Widget(node), services_(services), theme_(theme), exits_(exits) {
    kit::onClick(node, "WinBackBtn", [&exits] { exits.ExitYesBtn(); });
    kit::onClick(node, "NextbtnRound", [&exits] { exits.NextRoundBtn(); });
}

void WinPanel::winPlayer(const std::vector<PlayerWin>& data, const PlayerWin& own) {
    open(data, own, "Congratulations");
    crownobj.show();
    confetti.show();
    services_.showAvatar(profileImg, params.PlayerID);
    if (params.isTournament) {
        // The comparison is exact. After the final there is no next round to offer, so the back
        // button that open showed stays.
        const bool isFinal = params.currentRoundName.str() == "Final";
        WonText.setLiteral(isFinal ? "You're the winner!" : "YOU’VE WON! " + params.currentRoundName);
        WonText.setColor(kGreen);
        WonText.show();
        if (!isFinal) offerNextRound();
    } else {
        // The prize is shown outside tournaments only; in one, the money line stays hidden as open
        // left it.
        Won1Text.setText(prizeText(own));
        Won1Text.setColor(kGreen);
        moneyLine_.show();
    }
    services_.sound.Winner_Audio();
    WinnerEffect.showFor(kEffectSeconds);
}

// A fault here is only logged: the handler still goes on to uncover the panel.
void WinPanel::LossPlayer(const std::vector<PlayerWin>& data, const PlayerWin& own) {
    // The panel is shown as the first step of open, so a fault further on leaves it visible but
    // partly filled, and the steps after the fault, such as the sound, are skipped.
    try {
        open(data, own, "You have lost the game!");
        showPicture("Loss", 250);
        lossNote_.show();
        services_.sound.loss_Audio();
    } catch (const std::exception& error) {
        services_.log.MyLogError(std::string("Loss error ") + error.what());
    }
}

void WinPanel::MatchTie(const std::vector<PlayerWin>& data, const PlayerWin& own) {
    open(data, own, "Match Tied");
    // Replaces the height that open chose by the number of players, so it must follow that call.
    setHeight(1200);
    showPicture("Tie", 200);
    portrait_.setPosition(portrait_.position() + kTieDrop);
    MatchTieText.show();
    services_.sound.Winner_Audio();
}

void WinPanel::open(const std::vector<PlayerWin>& data, const PlayerWin& own, std::string_view heading) {
    show();
    for (Node* extra : {&crownobj, &confetti, &WonText.node(), &moneyLine_, &MatchTieText, &lossNote_, &NextbtnRound})
        extra->hide();
    BackbtnRound.show();
    SocreObj.setActive(isScored());
    // The limit is compared as text: whatever is not "2" or "3", an empty one included, gets the
    // tallest panel.
    setHeight(params.GameMaxPlayerLimit == "2" ? 1100 : params.GameMaxPlayerLimit == "3" ? 1200 : 1300);
    services_.showMoneyIcon(Walleticon, kGreen);
    heading_txt.setText(heading);
    RankText.setText(fmt::format("YOUR RANK {}", own.rank));
    // Without this the rows of an earlier result would stay above the new ones.
    parentObj.destroyChildren();
    // The tie is read from the player's own line and applied to every row. Fewer players than the
    // limit, or none, simply give fewer rows.
    for (size_t row = 0; row < std::min(data.size(), kMostRows); ++row) addRow(data[row], own.isGameTied);
}

void WinPanel::addRow(const PlayerWin& player, bool isTie) {
    Node& row = parentObj.instantiate("PlayerRank");
    Text& Playername = row.bind("Playername");
    Image& profileimage = row.bind("profileimage");
    Text& Score_txt = row.bind("Score_txt");
    Text& PrizeAmount = row.bind("PrizeAmount");
    const Color prizeColor = scene().color(player.isWon ? "winttextColor" : "losstextColor");

    row.find<Image>("Bg").setColor(theme_.color(ThemeData::accent2Color));
    // A winner's ring keeps the colour it has in the row's template.
    if (!player.isWon) row.find<Image>("Ring").setColor(kLosingRing);
    row.find<Text>("rank_text").setText(std::to_string(player.rank));
    Playername.setLiteral(shortName(player.playerName));
    Score_txt.setActive(isScored());
    Score_txt.setLiteral(player.score);
    if (isTie) Score_txt.setColor(prizeColor);
    PrizeAmount.setText(prizeText(player));
    PrizeAmount.setColor(prizeColor);
    services_.showMoneyIcon(row.bind("WalletIcon"), prizeColor);

    // A player who stayed gets their avatar and the row is done. In a tie this holds even for one
    // who left, so no row is marked.
    if (!player.isPlayerLeft || isTie) return services_.showAvatar(profileimage, player.playerID);
    services_.showPackedAvatar(profileimage, "playerleft");
    // The shift is relative, which works because open builds each row anew.
    Playername.node().setPosition(Playername.node().position() + Vec2{0, kLeftNameRise});
    row.find("PlayerLeft_text").show();
}

// Swaps the two buttons, so a winner with a round to come goes on instead of back. Call it after
// open, which sets them the other way round.
void WinPanel::offerNextRound() {
    BackbtnRound.hide();
    NextbtnRound.show();
    redirectToNextRound(exits_, params, NextbtnText);
}

void WinPanel::setHeight(float height) {
    // The outer board is taller by the crown's room: a height of 1100 gives a panel of 800 by 1100
    // and a board of 800 by 1200.
    WinSize.setSize({kWidth, height});
    boardSize.setSize({kWidth, height + kCrownRoom});
}

void WinPanel::showPicture(const std::string& name, float size) {
    services_.showPackedAvatar(profileImg, name);
    portrait_.setSize({size, size});
}

}  // namespace mg::ludo
