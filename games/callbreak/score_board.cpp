/*
 * Fills the round board from the history the server sends. Each message redraws the columns in
 * place: a player takes the column with the same index, spare columns are hidden, and the
 * background is resized to suit. The round labels come from the local player's column, and names
 * come from the seats, so the players must be seated before a history arrives.
 */
#include "games/callbreak/score_board.h"

#include <fmt/core.h>

#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::callbreak {
namespace {

float boardWidth(size_t players) {
    return players == 2 ? 1050 : players == 3 ? 1400 : 1700;
}

float boardHeight(size_t rounds) {
    return rounds == 1 ? 530 : rounds == 2 ? 640 : rounds == 3 ? 755 : 870;
}

float CheckWinnerOfRound(const std::vector<PlayerRoundData>& players) {
    // Needs at least one player, which the caller's check for an empty list ensures.
    return std::ranges::max(players, {}, &PlayerRoundData::overallPoints).overallPoints;
}

// Shows a cell of the column for each round; of more rounds than cells, the latest.
void fillCells(Node& column, const std::vector<RounData>& rounds,
               const std::function<void(Node&, const RounData&)>& fill) {
    const auto roundElements = column.findAll("roundElement");
    // With 7 rounds and 5 cells, next starts at 2 and the cells show rounds[2] to rounds[6]. With
    // 2 rounds it starts at 0, and the last 3 cells are hidden.
    size_t next = rounds.size() - std::min(rounds.size(), roundElements.size());
    for (Node* cell : roundElements) {
        cell->setActive(next < rounds.size());
        if (next < rounds.size()) fill(*cell, rounds[next++]);
    }
}

}  // namespace

ScoreBoard::ScoreBoard(Node& popup, const GlobalParams& params, kit::TableServices& table, const Seats& seats)
    : Widget(popup), params(params), table(table), seats(seats) {
    kit::closable(popup);
}

void ScoreBoard::OnRoundHistory(const RounHistoryData& history) {
    const auto& players = history.playersInRoundArray;
    // An empty history leaves the board and its availability as they were.
    if (players.empty()) return;
    available_ = true;
    for (size_t i = 0; i < roundHistoryPlayers.size(); ++i) {
        roundHistoryPlayers[i]->setActive(i < players.size());
        if (i < players.size()) fillColumn(*roundHistoryPlayers[i], players[i], CheckWinnerOfRound(players));
    }
    BackGround.setSize({boardWidth(players.size()), boardHeight(players.back().roundsDetail.size())});
}

void ScoreBoard::fillColumn(Node& column, const PlayerRoundData& player, float bestTotal) {
    const bool mine = table.isLocal(player.playerID);
    // The lookup throws for a player who has no seat.
    column.find<Text>("playerName").setLiteral(seats.of(player.playerID).PlayerName);
    column.find("youObj").setActive(mine);
    column.find<Image>("playerImageBG").setColor(scene().color(mine ? "MyPlayerBG" : "OpponentPlayerBG"));
    table.avatars.show(column.find<Image>("playerImage"), player.playerAvatarImgName);

    fillCells(column, player.roundsDetail, [&](Node& cell, const RounData& round) {
        cell.get<Image>().setColor(scene().color(mine ? "myColorScoreBG" : "defaultColorScoreBG"));
        cell.find<Text>("scoreTxt").setText(formatNumber(round.points));
        cell.find("ring").setActive(round.points < 0);
    });
    column.find<Text>("totalScore").setText(formatNumber(player.overallPoints));
    const bool isFinal = std::ranges::count(player.roundsDetail, params.TotalRounds, &RounData::round) > 0;
    // The crown waits until the player's history holds the round numbered TotalRounds. Players who
    // tie on the best total each get one.
    column.find("crownObj").setActive(isFinal && player.overallPoints == bestTotal);
    if (mine) fillHeader(player.roundsDetail);
}

void ScoreBoard::fillHeader(const std::vector<RounData>& rounds) {
    fillCells(roundHistoryPlayer, rounds, [](Node& cell, const RounData& round) {
        cell.get<Text>().setText(fmt::format("Round {}", round.round));
    });
}

}  // namespace mg::callbreak
