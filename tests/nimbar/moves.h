#pragma once

#include "games/nimbar/amounts.h"
#include "platform/base/numbers.h"
#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace nimbar_moves {

// A session whose first rounds end at these multipliers.
inline MatchOptions flights(std::initializer_list<Json> crashes, int bettingSeconds = 4) {
    return {.game = "nimbar",
            .serverOptions = Json::object({{"crashes", Json::array(crashes)}, {"bettingSeconds", bettingSeconds}})};
}

// The same with some of the server's choices forced.
inline MatchOptions withChoices(MatchOptions options, const Json& choices) {
    options.serverOptions.set("choices", choices);
    return options;
}

// The wallet that the server holds, as the top panel shows it.
inline std::string serversWallet(Match& match) {
    return "<sprite=0> " + nimbar::generalNumber(static_cast<float>(match.server.balance()));
}

inline void expectServersWallet(Match& match) {
    Player& me = match.player();
    const std::string wallet = serversWallet(match);
    me.waitUntil([&] { return me.text("walletAmtValue") == wallet; }, 1, "the wallet to read " + wallet);
}

inline std::string betLabel(const Player& me) {
    return me.text("BetBtn/label");
}

inline int storedStake(const Player& me) {
    return me.prefs().getInt("myfirstbet");
}

inline void waitForBetting(Player& me) {
    me.waitUntil([&] { return me.sees("RoundWaitingScreen") && betLabel(me) == "PLAY"; }, kPatience, "betting to open");
}

inline void bet(Player& me) {
    waitForBetting(me);
    me.tap("BetBtn");
}

inline void waitForMultiplier(Player& me, float least) {
    const auto isReached = [&] {
        if (!me.sees("xValue")) return false;
        const std::string text = me.text("xValue");
        return parseFloat(text.substr(0, text.size() - 1)) >= least;
    };
    me.waitUntil(isReached, kPatience, "the multiplier to rise");
}

// Gives what the server paid.
inline double cashOut(Match& match) {
    const size_t before = match.server.sent("CashouRequest").size();
    match.player().tap("BetBtn", 2);
    return match.waitForSent("CashouRequest", before + 1).data.at("cashoutAmount").asDouble();
}

}  // namespace nimbar_moves
}  // namespace mg::test
