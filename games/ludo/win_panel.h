/*
 * Shows the player how the game ended, through one call for each outcome. The same nodes serve
 * every result, so each call resets them before adding its own parts. The two free functions
 * format a prize and label a countdown without needing the panel.
 */
#pragma once

#include "games/ludo/exits.h"
#include "games/ludo/records.h"
#include "games/ludo/theme_manager.h"
#include "kit/ui/notice.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// The end of a game that the player saw out: won, lost or tied, with a row for everyone.
class WinPanel : public Widget {
public:
    WinPanel(Node& node, Services& services, const ThemeManager& theme, Exits& exits);

    // `own` is the local player's line of `data`.
    void winPlayer(const std::vector<PlayerWin>& data, const PlayerWin& own);
    // Unlike the other two outcomes, this one catches standard exceptions and logs them.
    void LossPlayer(const std::vector<PlayerWin>& data, const PlayerWin& own);
    void MatchTie(const std::vector<PlayerWin>& data, const PlayerWin& own);

private:
    // The common first step of all three outcomes; whatever they show or resize must come after
    // it.
    void open(const std::vector<PlayerWin>& data, const PlayerWin& own, std::string_view heading);
    void addRow(const PlayerWin& player, bool isTie);
    void offerNextRound();
    void setHeight(float height);
    void showPicture(const std::string& name, float size);
    // Scores appear only in these two modes. Elsewhere both the heading node and each row's score
    // are hidden.
    bool isScored() const { return params.gameMode == GAMEMODE_MOVES || params.gameMode == GAMEMODE_TIMER; }

    Services& services_;
    // Must stay below services_, from which it is initialised.
    GlobalParams& params = services_.params;
    const ThemeManager& theme_;
    Exits& exits_;
    Node& WinSize = bind("WinSize");
    Node& boardSize = bind("boardSize");
    Node& crownobj = bind("crownobj");
    Node& confetti = bind("confetti");
    // The component is added to the node here, once, when the panel is built.
    kit::Notice& WinnerEffect = node().find("WinnerEffect").add<kit::Notice>();
    Node& portrait_ = bind("portrait");
    Image& profileImg = bind("profileImg");
    Text& heading_txt = bind("heading_txt");
    Text& RankText = bind("RankText");
    Text& WonText = bind("WonText");
    Node& moneyLine_ = bind("moneyLine");
    Text& Won1Text = bind("Won1Text");
    Image& Walleticon = bind("Walleticon");
    Node& MatchTieText = bind("MatchTieText");
    Node& lossNote_ = bind("lossNote");
    Node& SocreObj = bind("SocreObj");
    Node& parentObj = bind("parentObj");
    // This button and the next one take turns: open shows this one, and offerNextRound swaps them.
    Node& BackbtnRound = bind("BackbtnRound");
    Node& NextbtnRound = bind("NextbtnRound");
    Text& NextbtnText = bind("NextbtnText");
};

std::string prizeText(const PlayerWin& player);
// Runs the countdown to the next round on a button's label.
void redirectToNextRound(Exits& exits, const GlobalParams& params, Text& label);

}  // namespace mg::ludo
