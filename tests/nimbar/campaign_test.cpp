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
        if (hasMissedTheEnd()) return leave();
        if (me.canTap("AddCoinsDialog/closeButton")) return me.tap("AddCoinsDialog/closeButton");
        if (me.canTap("NextRoundButton")) return me.tap("NextRoundButton");
        if (!me.canTap("BetBtn") || random.below(12) > 0) return;
        const std::string label = betLabel(me);
        if (label == "PLAY" && me.sees("RoundWaitingScreen")) me.tapAt("BetBtn");
        if (label.starts_with("CASH OUT\n") && random.below(4) == 0) me.tapAt("BetBtn");
    }

    bool isOver() override { return me.hasQuit(); }

    // A session that ended while the player's connection was away, or not yet accepted, is told by no event: every
    // join after it finds no room. The player sees no next round come, and leaves.
    bool hasMissedTheEnd() {
        if (me.now() < nextLook_) return false;
        nextLook_ = me.now() + 2;
        if (match.server.call("state").at("phase").asText() != "closed") return false;
        if (closedAt_ < 0) closedAt_ = me.now();
        for (const WireEvent& status : match.server.sent("sendGameStatus", "player1")) {
            if (status.data.at("roomTimeOver").asBool()) return false;  // it was told
        }
        return me.now() - closedAt_ > 30;
    }

    void leave() {
        leftUntold_ = true;
        if (me.canTap("Exit")) return me.tap("Exit");
        if (me.canTap("ShowExitDialog")) me.tap("ShowExitDialog");
    }

    std::string difference() override {
        const Json round = match.server.call("state");
        const std::string wallet = "<sprite=0> " + nimbar::generalNumber(static_cast<float>(match.server.balance()));
        // A server may tell the wallet only after the first bet: until it has, the screen has no amount to show.
        const bool isWalletTold = !match.server.sent("walletDetails", "player1").empty();
        if (me.text("walletAmtValue") != wallet && (isWalletTold || !me.text("walletAmtValue").empty())) {
            return "the wallet reads " + me.text("walletAmtValue");
        }
        const bool isRiding = round.at("phase").asText() == "running" && round.at("stake").asInt() > 0 &&
                              round.at("cashedAt").asDouble() == 0;
        if (isRiding && !betLabel(me).starts_with("CASH OUT")) return "a riding stake shows " + betLabel(me);
        return {};
    }

    void checkEnd() override {
        if (!leftUntold_) {
            EXPECT_EQ(me.text("Toast"), "This session is over.");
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

    double nextLook_ = 0;
    double closedAt_ = -1;
    bool leftUntold_ = false;
};

CAMPAIGN(Nimbar);

}  // namespace
}  // namespace mg::test
