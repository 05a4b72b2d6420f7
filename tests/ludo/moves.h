#pragma once

#include <gmock/gmock.h>

#include "games/ludo/token_manger.h"
#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace ludo_moves {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline Json json(std::string_view text) {
    return Json::parse(text);
}

inline ludo::GlobalParams& paramsOf(const Player& me) {
    return me.engine().shared<ludo::GlobalParams>();
}

// The stand-in's token ids are "player1-0", "bot1-3" and so on.
inline ludo::TokenManger& token(const Player& me, std::string_view id) {
    for (Node* node : me.scene().root().findAll("token")) {
        auto& token = node->get<ludo::TokenManger>();
        if (token.details().tokenID.str() == id) return token;
    }
    throw PlayerError("no token " + std::string(id));
}

// 0 for a token that stands on no cell.
inline int cellOf(const Player& me, std::string_view id) {
    const ludo::PathEntity* cell = token(me, id).cell();
    return cell ? cell->PathID : 0;
}

// Whether every token stands where the server has it.
inline bool showsTheServersBoard(Match& match, int player = 1) {
    const Json table = match.server.call("table");
    return std::ranges::all_of(table["cells"].members(), [&](const Json::Member& place) {
        return !token(match.player(player), place.key).isMoving() &&
               cellOf(match.player(player), place.key) == place.value.asInt();
    });
}

// Rolls or moves, if the screen invites either, and otherwise lets a frame pass.
inline void act(Player& me) {
    if (me.sees("yourTurn") && me.canTap("diceButton")) return me.tap("diceButton");
    if (paramsOf(me).areTokensActive && me.sees("Heiglight")) return me.tapAt(*me.node("Heiglight").parent());
    me.step();
}

inline void playUntil(Player& me, const std::function<bool()>& condition, double seconds = 600) {
    for (const double end = me.now() + seconds; !condition(); act(me)) {
        if (me.now() > end) throw PlayerError("the game goes on and on\n" + me.describe());
    }
}

inline void playToTheEnd(Player& me) {
    playUntil(me, [&] { return paramsOf(me).gameOver; });
    me.waitFor("WinPanel");
}

// A table of two in the player's first turn, whose server says nothing more unless the test does.
struct ScriptedTable : Match {
    explicit ScriptedTable(MatchOptions options = {}) : Match(ofTwo(std::move(options))) {
        me.waitFor("yourTurn");
        turn = server.sent("turn").back().data;
        server.setScripted(true);
        server.replyRaw("ping", "pong", " ");
    }

    static MatchOptions ofTwo(MatchOptions options) {
        options.game = "ludo";
        if (options.players == 0) options.players = 2;
        if (!options.serverOptions.contains("base")) options.serverOptions.set("base", 1);
        return options;
    }

    static Json tokenAt(std::string_view id, int index, std::string_view status = "atRunning") {
        return Json::object({{"tokenID", id},
                             {"playerID", id.substr(0, id.find('-'))},
                             {"tokenStatus", status},
                             {"currentIndex", index}});
    }
    void move(std::string_view id, int index) {
        send("sendMoveTokenData", Json::object({{"token", tokenAt(id, index)}}));
    }
    Json turnOf(std::string_view player) const { return Json(turn).set("turnPlayerID", player); }

    // The names of the handlers whose failure was reported since the last call.
    std::vector<std::string> takeReports() {
        step();
        std::vector<std::string> names;
        for (const WireEvent& report : server.received("halvoCatchError"))
            names.push_back(report.data["methodName"].asText());
        server.forget();
        return names;
    }

    Player& me = player();
    Json turn;
};

}  // namespace ludo_moves
}  // namespace mg::test
