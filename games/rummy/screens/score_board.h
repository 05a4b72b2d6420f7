#pragma once

#include "games/rummy/screens/players_manager.h"

namespace mg::rummy {

// The results of a game, a row a player: at game over, and for the past games of the history.
class ScoreBoard : public TableComponent {
public:
    ScoreBoard(Node& node, Panels& panels, PlayersManager& players);

    void SetDetailsInScoreBoard(const GameOverObject& scoreBoardData);  // once; opens the panel
    // Replaces the rows under `contentParent`. One that cannot be read is logged and left out.
    void fillRows(Node& contentParent, const GameOverObject& game);
    void CopyRoomID(const Text& roomText);

private:
    void fillRow(Node& row, const PlayerWinDetailsJSON& player);
    void drawHand(Node& root, const std::vector<CardWinDetailJSON>& cards);

    Panels& panels_;
    PlayersManager& players_;
    Node& scoreBoardContentParent = bind("scoreBoardContentParent");
    Node& scoreBoardWildCardImage = bind("scoreBoardWildCardImage");
    Node& scoreBoardBestDeclareCardsGO = bind("scoreBoardBestDeclareCardsGO");
    Node& celebration = bind("celebration");
    Text& roomIDCopyText = bind("roomIDCopyText");
};

}  // namespace mg::rummy
