#pragma once

#include <fmt/core.h>

#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace callbreak_moves {

inline Json rounds(int count) {
    return Json::object({{"cb_rounds", count}});
}

inline bool isMyBid(const Player& me) {
    return me.sees("BidSelectionPopup") && me.sees("bottomSeat/TimerObj");
}
inline bool isMyPlay(const Player& me) {
    return me.sees("dropHint");
}

inline Node& hand(const Player& me) {
    return me.node("bottomSeat/initialCardPos");
}

inline std::vector<std::string> idsUnder(const Node& holder) {
    std::vector<std::string> ids;
    for (const Node* card : holder.children()) ids.push_back(card->id());
    return ids;
}

// The strip of a card that its right neighbour leaves free.
inline Vec2 gripOf(const Player& me, std::string_view card) {
    const Rect bounds = me.node(card).screenBounds();
    return {bounds.min.x + bounds.size().x * 0.15f, bounds.center().y};
}

inline void bid(Player& me, int value) {
    me.tap(fmt::format("bidButton[{}]", value - 1));
    me.tap("ButtonSelectObj");
}

inline void dragToMiddle(Player& me, std::string_view card) {
    me.drag({gripOf(me, card), "PlayZone"});
}

// Waits for the player's turn, unless the game ends first, and does what an opponent would.
inline void playTurn(Match& match, int player = 1) {
    Player& me = match.player(player);
    me.waitUntil([&] { return isMyBid(me) || isMyPlay(me) || me.sees("GameOverPanel"); });
    if (me.sees("GameOverPanel")) return;
    me.run(0.45f);
    const Json hint = match.server.call("hint");
    if (hint.isNumber()) return bid(me, hint.asInt());
    dragToMiddle(me, hint.asText());
}

inline void playRestOfRound(Match& match) {
    do {
        playTurn(match);
        match.run(0.2f);
    } while (hand(match.player()).childCount() > 1);
}

inline void playToTheEnd(Match& match) {
    while (!match.player().sees("GameOverPanel")) playTurn(match);
}

}  // namespace callbreak_moves
}  // namespace mg::test
