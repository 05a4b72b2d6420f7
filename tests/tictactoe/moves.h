#pragma once

#include <fmt/core.h>

#include "tests/support/match.h"

// Its own namespace, as the benchmarks link every game's helpers into one program.
namespace mg::test {
inline namespace tictactoe {

inline bool isMyTurn(const Player& me) {
    return me.sees("board") && !me.sees("_disableCells");
}

inline size_t signsOnBoard(const Player& me) {
    return me.nodes("imageSign").size() + me.nodes("imageSignX").size();
}

// Waits for the player's turn, unless the match ends first, and takes the best cell.
inline void playTurn(Match& match) {
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me) || me.sees("lineRenderer") || me.sees("GameOverPanel"); });
    if (isMyTurn(me)) me.tap(fmt::format("cell[{}]", match.server.call("hint").asInt()));
}

// Until the winning line shows, or the result of a tie.
inline void playToTheEnd(Match& match) {
    while (!match.player().sees("lineRenderer") && !match.player().sees("GameOverPanel")) playTurn(match);
}

inline Json board(int side, int toWin) {
    return Json::object({{"boardSize", side}, {"winningLineCellCount", toWin}});
}
inline Json carelessness(double chance) {
    return Json::object({{"carelessness", chance}});
}

}  // namespace tictactoe
}  // namespace mg::test
