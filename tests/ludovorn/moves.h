#pragma once

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace ludovorn_moves {

inline MatchOptions ludovorn(Json serverOptions = Json::object()) {
    return {.game = "ludovorn", .serverOptions = std::move(serverOptions)};
}

// The dice of the first games, one list a game.
inline Json dice(std::initializer_list<std::initializer_list<int>> games) {
    Json list = Json::array();
    for (const auto& game : games) list.push(Json::array(std::vector<Json>(game.begin(), game.end())));
    return list;
}

inline void waitForBetting(Player& me) {
    me.waitUntil([&] { return me.canTap("PlayBetButton"); }, kPatience, "Play to be offered");
}

inline void waitForCashOut(Player& me) {
    me.waitUntil([&] { return me.canTap("CashoutButton"); }, kPatience, "Cash out to be offered");
}

inline void waitForMultiplier(Player& me, std::string_view text) {
    me.waitUntil([&] { return me.canTap("CashoutButton") && me.text("CurrentMultipler_text") == text; }, kPatience,
                 fmt::format("the token to stand on {}", text));
}

// A game of ones whose stake is placed and whose cash-out at 1.04x is tapped, with the server's answer to it held.
inline void cashOutWithTheAnswerHeld(Match& match, Player& me) {
    waitForBetting(me);
    me.tap("PlayBetButton");
    waitForMultiplier(me, "1.04x");
    match.server.hold("walletDetails");
    me.tap("CashoutButton");
}

// A finger along the bottom of the stake panel, from one of its sides, clear of the amount field: right is positive.
inline void swipeStakes(Player& me, float dx, float dy = 0) {
    const Rect panel = me.node("SwipePanel").screenBounds();
    const Vec2 from{dx > 0 ? panel.min.x + 40 : panel.max.x - 40, panel.max.y - 8 + dy};
    me.drag({Spot(from), Spot(Vec2{from.x + dx, from.y})}, 0.3f);
}

inline int spotOfToken(Match& match) {
    return match.server.call("state").at("spot").asInt();
}

}  // namespace ludovorn_moves
}  // namespace mg::test
