#pragma once

#include "games/callbreak/seats.h"

namespace mg::callbreak {

// The round board: a column for each player, and in it a cell for each round.
class ScoreBoard : public Widget {
public:
    ScoreBoard(Node& popup, const GlobalParams& params, kit::TableServices& table, const Seats& seats);

    void OnRoundHistory(const RounHistoryData& history);
    bool IsRoundHistoryAvailable() const { return available_; }

private:
    void fillColumn(Node& column, const PlayerRoundData& player, float bestTotal);
    void fillHeader(const std::vector<RounData>& rounds);

    const GlobalParams& params;
    kit::TableServices& table;
    const Seats& seats;
    bool available_ = false;
    Node& BackGround = bind("BackGround");
    Node& roundHistoryPlayer = bind("roundLabels");
    std::vector<Node*> roundHistoryPlayers = node().findAll("playerColumn");
};

}  // namespace mg::callbreak
