#pragma once

#include "kit/board_game/board_records.h"
#include "kit/table/table_services.h"
#include "kit/ui/notice.h"

namespace mg::kit {

// The result of a match that was played to its end.
class GameOver : public Widget {
public:
    GameOver(Node& screen, TableServices& table);

    void SetGameOverData(const std::vector<GameOverData>& results);

protected:
    virtual void showOwnAmount(const GameOverData& own);
    virtual void fillRow(Node& row, const GameOverData& result);

    TableServices& table;

private:
    void showOwnResult(const GameOverData& own);

    Node& BackGround = bind("BackGround");
    Text& _headingTxt = bind("_headingTxt");
    Text& _rankTxt = bind("RankObj/_rankTxt");
    Image& _playerImg = bind("ownResult/_playerImg");
    Node& _winLogo = bind("_winLogo");
    Node& _lostLogo = bind("_lostLogo");
    Node& TieLogo = bind("TieLogo");
    Node& TieDetailsObj = bind("TieDetailsObj");
    Node& WonAmoutObj = bind("WonAmoutObj");
    Node& amountLine = bind("amountLine");
    Node& RankObj = bind("RankObj");
    Node& Particles = bind("Particles");
    Notice& GameOverWinEffect4p = node().find("GameOverWinEffect4p").add<Notice>();
    std::vector<Node*> playerDetailsGameOvers = node().findAll("resultRow");
};

// The "2" of "Rank 2". A text of one piece is that piece.
std::string rankNumber(std::string_view rank);

// The popup for a player who joins a match that has already ended.
class GameStatus : public Widget {
public:
    GameStatus(Node& popup, TableServices& table) : Widget(popup), table(table) {}

    void SetData(const GameOverData& result);

private:
    TableServices& table;
    Image& WonLostIcon = bind("WonLostIcon");
    Image& AmtSymbol = bind("AmtSymbol");
    Text& WonLostStatusHeading = bind("WonLostStatusHeading");
    Text& WonLostStatus = bind("WonLostStatus");
    Text& WonLostAmount = bind("WonLostAmount");
    Text& RankText = bind("RankText");
    Node& RankHolderObj = bind("RankHolderObj");
    Node& TieDetailsObj = bind("TieDetailsObj");
    Node& TieIcon = bind("TieIcon");
};

// Puts the platform's currency logo on an image: a coin as it is, or a rupee in the amount's colour.
void showAmountSymbol(Image& symbol, Currency currency, Color rupeeColor);

}  // namespace mg::kit
