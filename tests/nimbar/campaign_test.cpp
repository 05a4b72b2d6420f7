#include "tests/support/campaign.h"

#include <cmath>

#include "games/nimbar/amounts.h"
#include "moves.h"

namespace mg::test {
namespace {

constexpr double kBalance = 5000;
constexpr int kStake = 100;  // the least, which the stake field starts at

// Bets now and then, cashes out at a whim, and expects the screen to follow the server's wallet and the stake that
// rides on the flight. At the end every stake and every win must add up.
class Nimbar : public Campaign {
public:
    explicit Nimbar(int seed)
        : Campaign(options(seed), {.mishaps = 8,
                                   .repeatable = {"authStatus", "roomJoined", "nextRoundTime", "secondComedownDetails",
                                                  "waitingTimerTime", "sendGameStatus", "multipler", "livePlayerList",
                                                  "multiplerList", "walletDetails", "cancelRequest", "pong"}}) {}

private:
    static MatchOptions options(int seed) {
        MatchOptions options{.game = "nimbar", .seed = seed};
        options.serverOptions =
            Json::object({{"rounds", 12}, {"bettingSeconds", 5}, {"readySeconds", 2}, {"balance", kBalance}});
        return options;
    }

    void play() override {
        if (me.canTap("AddCoinsDialog/closeButton")) return me.tap("AddCoinsDialog/closeButton");
        if (me.canTap("NextRoundButton")) return me.tap("NextRoundButton");
        if (!me.canTap("BetBtn") || random.below(12) > 0) return;
        const std::string label = betLabel(me);
        if (label == "PLAY" && me.sees("RoundWaitingScreen")) me.tapAt("BetBtn");
        if (label.starts_with("CASH OUT\n") && random.below(4) == 0) me.tapAt("BetBtn");
    }

    // The session ends with the last round's end; a player who was away then learns only that no room is left, and
    // leaves by the exit.
    bool isOver() override { return me.hasQuit() || isToldNoRoom(); }
    bool isToldNoRoom() {
        const auto joins = match.server.sent("roomJoined");
        return match.server.call("state").at("phase").asText() == "closed" && !joins.empty() &&
               joins.back().data == Json("");
    }

    std::string difference() override {
        const Json round = match.server.call("state");
        const std::string wallet = "<sprite=0> " + nimbar::generalNumber(static_cast<float>(match.server.balance()));
        if (me.text("walletAmtValue") != wallet) return "the wallet reads " + me.text("walletAmtValue");
        const bool isRiding = round.at("phase").asText() == "running" && round.at("stake").asInt() > 0 &&
                              round.at("cashedAt").asDouble() == 0;
        if (isRiding && !betLabel(me).starts_with("CASH OUT")) return "a riding stake shows " + betLabel(me);
        return {};
    }

    void checkEnd() override {
        if (me.hasQuit()) {
            EXPECT_EQ(me.text("Toast"), "This session is over.");
        } else {
            me.tap("ShowExitDialog");
            me.tap("Exit");
        }
        double balance = kBalance;
        for (const Json& bet : match.server.call("ledger")) {
            const double cashedAt = bet.at("cashedAt").asDouble();
            EXPECT_EQ(bet.at("stake").asInt(), kStake);
            EXPECT_TRUE(cashedAt == 0 || (cashedAt > 1 && cashedAt <= bet.at("crash").asDouble())) << bet.dump();
            balance += std::floor(kStake * cashedAt * 100 + 1e-6) / 100 - kStake;
        }
        EXPECT_NEAR(match.server.balance(), balance, 0.001);
        // What the player was told was paid, was paid.
        double told = 0;
        for (const WireEvent& reply : match.server.sent("CashouRequest")) {
            if (reply.data.at("IsCashout").asBool()) told += reply.data.at("cashoutAmount").asDouble();
        }
        EXPECT_LE(told, balance - kBalance + kStake * static_cast<double>(match.server.call("ledger").size()) + 0.001);
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
};

CAMPAIGN(Nimbar);

}  // namespace
}  // namespace mg::test
