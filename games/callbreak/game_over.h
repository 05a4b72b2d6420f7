#pragma once

#include "games/callbreak/records.h"
#include "kit/table/table_services.h"

namespace mg::callbreak {

// The result of a game that was played to its end: the player's own on the left, everyone's on the right.
class GameOver : public Widget {
public:
    GameOver(Node& screen, kit::TableServices& table) : Widget(screen), table(table) {}

    void SetGameOverData(const std::vector<GameOverData>& results);

private:
    void showOwnResult(const GameOverData& own);
    void showOutcome(const GameOverData& own);
    void fillRow(Node& row, const GameOverData& result, bool tied);
    void colorRow(Node& row, const GameOverData& result);

    kit::TableServices& table;
    Text& _headingTxt = bind("_headingTxt");
    Text& _wonLostTxt = bind("_wonLostTxt");
    Text& _rankTxt = bind("RankObj/_rankTxt");
    Image& _playerImg = bind("ownResult/_playerImg");
    Image& _rays = bind("_rays");
    Node& _winLogo = bind("_winLogo");
    Node& _lostLogo = bind("_lostLogo");
    Node& WonAmoutObj = bind("WonAmoutObj");
    Node& TieDetailsObj = bind("TieDetailsObj");
    Node& RankObj = bind("RankObj");
    Node& Particles = bind("Particles");
    Node& HeaderPoints = bind("HeaderPoints");
    Text& HeaderPrize = bind("HeaderPrize");
    std::vector<Node*> playerDetailsGameOvers = node().findAll("resultRow");
};

// The popup for a player who joins a game that has already ended.
class GameStatus : public Widget {
public:
    using Widget::Widget;

    void SetData(const GameOverData& result);

private:
    Text& WonLostStatusHeading = bind("WonLostStatusHeading");
    Text& WonLostStatus = bind("WonLostStatus");
    Text& RankText = bind("RankText");
    Node& RankHolderObj = bind("RankHolderObj");
    Node& TieDetailsObj = bind("TieDetailsObj");
    Node& WonlostObj = bind("WonlostObj");
};

}  // namespace mg::callbreak
