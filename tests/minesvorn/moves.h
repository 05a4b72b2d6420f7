#pragma once

#include <fmt/core.h>

#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace minesvorn_moves {

// The server options that force these of its choices.
inline Json forcing(std::initializer_list<std::pair<std::string_view, Json>> choices) {
    Json forced = Json::object();
    for (const auto& [name, value] : choices) forced.set(name, value);
    return Json::object({{"choices", forced}});
}

inline std::string box(int index) {
    return fmt::format("box[{}]", index);
}

inline void startRound(Match& match) {
    Player& me = match.player();
    me.tap("playButton");
    me.waitFor("counter");
    me.waitFor("gamePlayPanel");
}

// Taps a closed box of that kind, "sixes" or "wickets", and gives its index.
inline int tapClosed(Match& match, std::string_view kind) {
    const int index = match.server.call("closed").at(kind).at(0).asInt();
    match.player().tap(box(index));
    return index;
}

inline int hitSix(Match& match) {
    Player& me = match.player();
    const int index = tapClosed(match, "sixes");
    me.waitUntil([&] { return me.sprite(box(index) + "/face") == "boxes/diamond"; });
    return index;
}

inline int countFaces(const Player& me, std::string_view sprite) {
    int count = 0;
    for (size_t i = 0; i < me.nodes("box").size(); ++i) count += me.sprite(box(i) + "/face") == sprite;
    return count;
}

}  // namespace minesvorn_moves
}  // namespace mg::test
