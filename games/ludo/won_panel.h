#pragma once

#include "games/ludo/exits.h"
#include "games/ludo/records.h"
#include "games/ludo/theme_manager.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// The result of a game that ended while the player was away, and the end of a tournament.
class WonPanel : public Widget {
public:
    WonPanel(Node& node, Services& services, const ThemeManager& theme, Exits& exits);

    void won(const PlayerWin& data);
    void loss(const PlayerWin& data);
    void MatchTie(const PlayerWin& data);
    void tournmantWon(std::string_view rank, std::string_view amount);

private:
    void open(std::string_view picture, std::string_view heading, std::string_view rank);
    void showAmount(const std::string& amount, Color color);

    Services& services_;
    const ThemeManager& theme_;
    Exits& exits_;
    Image& icon = bind("icon");
    Image& Colorbg = bind("Colorbg");
    Text& Headingtext = bind("Headingtext");
    Text& subHeadingtext = bind("subHeadingtext");
    Node& subHeading1obj = bind("subHeading1obj");
    Text& subHeading1text = bind("subHeading1text");
    Text& subHeading2text = bind("subHeading2text");
    Image& walletIcon = bind("walletIcon");
    Text& GetRanktxt = bind("GetRanktxt");
    Node& backBtn = bind("GameAllreadyBackBtn");
    Node& NextBtn = bind("NextBtn");
    Text& NextbtnText = bind("NextbtnText");
};

// The notice of a tournament round without an opponent: on to the next round, or too late.
class tounamentPlayer : public Widget {
public:
    tounamentPlayer(Node& node, Exits& exits);

    void tounameentPlayerQualified(bool ISQualified, const std::string& name);  // and shows it
    void BackBtn() { ISqualified ? exits_.NextRoundBtn() : exits_.ExitYesBtn(); }

private:
    Exits& exits_;
    Image& IconImage = bind("IconImage");
    Text& HeadingText = bind("HeadingText");
    Text& SubHeadingText = bind("SubHeadingText");
    Text& Btn_text = bind("Btn_text");
    bool ISqualified = false;
};

}  // namespace mg::ludo
