#pragma once

#include <fmt/core.h>

#include "tests/support/match.h"

namespace mg::test::snakes {

inline std::string cell(int number) {
    return fmt::format("cell[{}]", number - 1);
}

inline size_t tokensIn(const Player& me, int number) {
    return me.nodes(cell(number) + "/token").size();
}

inline Json rolls(std::string_view dice) {
    return Json::parse(fmt::format(R"({{"rolls":[{}]}})", dice));
}

inline Json contest(int tokens, int moves) {
    return Json::object(
        {{"noOfTokensPerPlayer", std::to_string(tokens)}, {"noOfMovesEachPlayerInitiallyHave", std::to_string(moves)}});
}

// Waits until the player is asked to roll or to pick, unless the match ends first, and does so.
inline void act(Player& me) {
    const Node& hint = me.scene().find("hint");
    const Node& result = me.scene().find("GameOverPanel");
    me.waitUntil([&] { return hint.isShown() || result.isShown(); });
    if (result.isShown()) return;
    if (me.text("hint") == "Tap to roll") return me.tap("_btnDice");
    me.tap(*me.node("_highlight[-1]").parent());
}

inline void playToTheEnd(Player& me) {
    while (!me.sees("GameOverPanel")) act(me);
}

}  // namespace mg::test::snakes
