#pragma once

#include "games/carrom/board.h"
#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace carrom_moves {

using carrom::kStrikerId;
using carrom::Layout;
using carrom::Shot;

inline carrom::Board& boardOf(const Player& player) {
    return player.scene().root().find<carrom::Board>("Board");
}

inline bool isMyTurn(const Player& player) {
    return player.canTap("slider");
}

inline void waitForTurn(Player& player) {
    player.waitUntil([&] { return isMyTurn(player); }, kPatience, "the turn");
}

inline Json coinsCount(int perColor) {
    return Json::object({{"coinsCount", perColor}});
}

// Server options that force some of the server's choices, and leave the rest on their plain side.
inline Json choosing(Json choices, Json serverOptions = Json::object()) {
    return serverOptions.set("choices", std::move(choices));
}

// `x` is in board coordinates, whichever way the player sees the board.
inline void place(Player& player, float x) {
    const Vec2 handle = player.pixelOf("slider/handle");
    player.drag({handle, Vec2{player.scene().worldToScreen({x, 0}).x, handle.y}}, 0.05f);
}

inline void pullBack(Player& player, Vec2 force) {
    const Vec2 striker = boardOf(player).striker().position();
    player.press(player.scene().worldToScreen(striker));
    player.moveTo(player.scene().worldToScreen(striker - force / 1000), 0.05f);
}

inline void shoot(Player& player, Vec2 force) {
    pullBack(player, force);
    player.release();
}

inline Shot playedOut(const Layout& layout, Vec2 force) {
    Shot shot(layout, force);
    do shot.step();
    while (!shot.isAtRest());
    return shot;
}

// Tries the direct shots at the player's own men and the queen, and plays the one that pockets most of them.
inline void playWell(Player& player, std::string_view color) {
    const carrom::Board& board = boardOf(player);
    Layout layout = board.layout();
    const float baseline = layout.at(kStrikerId).y;
    const auto worthOf = [&](int cid) {
        if (cid == kStrikerId) return -4;
        const std::string& its = board.coin(cid).data().color;
        return its == "red" ? 3 : its == color ? 2 : -1;
    };
    struct {
        float x = 0;
        Vec2 aim;  // the striker's aim, which a hand on the slider may miss by a little
        int worth = -100;
    } best;
    for (const float x : {0.1f, -1.9f, 1.9f, -1.0f, 1.0f}) {
        const Vec2 from = layout[kStrikerId] = {x, baseline};
        const auto blocks = [&](auto& piece) {
            return piece.first != kStrikerId && distance(piece.second, from) < 0.5f;
        };
        if (std::ranges::any_of(layout, blocks)) continue;
        for (const auto& [cid, at] : layout) {
            for (const Vec2 pocket : carrom::kPockets) {
                if (worthOf(cid) < 0 || best.worth > 2) continue;
                const Vec2 aim = at + normalized(at - pocket) * 0.44f;
                const Shot shot = playedOut(layout, normalized(aim - from) * 2200);
                int worth = 0;
                for (const auto& piece : shot.pieces()) worth += piece.hasFallen() ? worthOf(piece.cid) : 0;
                if (worth > best.worth) best = {x, aim, worth};
            }
        }
    }
    place(player, best.x);
    shoot(player, normalized(best.aim - board.striker().position()) * 2200);
}

// One shot by whoever is on turn; false when the match is over.
inline bool playTurn(Match& match) {
    Player &white = match.player(1), &black = match.player(2);
    match.waitUntil([&] { return isMyTurn(white) || isMyTurn(black) || white.sees("winPanel"); });
    if (white.sees("winPanel")) return false;
    isMyTurn(white) ? playWell(white, "white") : playWell(black, "black");
    return true;
}

// Takes a man off and puts `cid` in line with a pocket, for the player at the near side to pocket it.
inline void lineUp(Match& match, int cid) {
    Json places = Json::object({{"1", nullptr}});
    places.set(std::to_string(cid), Json::array({2.5f, 2.08f}));
    match.server.call("arrange", places);
    match.step();
}

inline void pocketLinedUp(Player& player) {
    shoot(player, normalized(Vec2{2.5f, 2.08f + 2.45f}) * 850);
}

// Nineteen pieces in the opening rosette, and the striker on its baseline.
inline Layout fullBoard(float strikerX = 0) {
    Layout layout{{0, {}}, {kStrikerId, {strikerX, -2.45f}}};
    for (int i = 0; i < 6; ++i) {
        layout[1 + i] = direction(30 + 60.0f * i) * 0.4f;
        layout[7 + i] = direction(60.0f * i) * 0.693f;
        layout[13 + i] = direction(30 + 60.0f * i) * 0.8f;
    }
    return layout;
}

}  // namespace carrom_moves
}  // namespace mg::test
