#include "tests/support/campaign.h"

#include "moves.h"

namespace mg::test {
namespace {

constexpr int kGames = 4;
constexpr double kBalance = 5000;

class LudoVorn : public Campaign {
public:
    explicit LudoVorn(int seed)
        : Campaign({.game = "ludovorn",
                    .seed = seed,
                    .serverOptions = Json::object({{"countdownSeconds", 6},
                                                   {"playSeconds", 30},
                                                   {"dice", toTheFinish()},
                                                   {"balance", kBalance},
                                                   {"choices", choices()}})},
                   {.mishaps = 5,
                    .endSeconds = 240,
                    .repeatable = {"authStatus", "gameJoined", "walletDetails", "diceDetails", "tokenMovement",
                                   "rollDiceTimer", "gameTimer", "gameOver", "playerList", "multiplierList", "pong",
                                   "errorBetPlace", "errorCashout"}}) {}

private:
    // Every choice but one. A bet whose answer comes only after the next join leaves the player without its cash-out
    // for the whole game, and the wallet without the stake until then: the game learns that a stake rides only from
    // that answer. Stake.AnAnswerThatComesAfterTheNextJoinChangesNothingButTheWallet plays it.
    static Json choices() { return Json::object({{"*", true}, {"ludovorn.answerAfterNextJoin", false}}); }

    // The second game walks to the finish, where a server may pay the riders, and a cash-out's answer may come on the
    // way; the others roll as the server's dice fall, and mostly end on a bomb.
    static Json toTheFinish() { return dice({{}, {6, 6, 6, 6, 6, 6, 6, 6, 6, 2}}); }

    // Bets on most games, and cashes out at some moment of the walk.
    void play() override {
        if (me.canTap("PlayBetButton") && random.below(20) == 0) {
            if (random.below(2) == 0) me.tapAt(fmt::format("BetAmt_Slide[{}]", random.below(5)));
            if (me.canTap("PlayBetButton")) me.tapAt("PlayBetButton");
        } else if (me.canTap("CashoutButton") && random.below(40) == 0) {
            me.tapAt("CashoutButton");
        }
    }

    // Slow accepts and games that end with their first bomb can take every betting window of a few games: play on
    // until a stake has gone.
    bool isOver() override {
        return parseInt(replaceAll(match.server.call("state").at("gameID").asText(), "game", "")) > kGames &&
               !match.server.received("placeBet").empty();
    }

    std::string difference() override {
        if (me.sees("SplashScreen")) return "the splash";
        if (me.text("WalletText") != formatNumber(match.server.balance())) return "the wallet";
        const Json state = match.server.call("state");
        const std::string phase = state.at("phase").asText();
        const bool joined = state.at("joined").asBool();
        if (phase == "countdown") {
            if (!me.sees("GameStartTimer")) return "the start countdown";
            if (joined != me.sees("AcceptedGameProgressPanel")) return "the bet";
            if (!joined && !me.sees("PlayBetButton")) return "the Play button";
        }
        if (phase == "playing" && joined && !state.at("cashedOut").asBool() && !me.sees("ContinuePanel") &&
            !me.sees("AswoneCotinuePanel")) {
            return "the cash-out";
        }
        // A connection that joins after the cash-out learns from its snapshot only that one was made, and waits for the
        // next game; the result shows where the answer came.
        if (state.at("cashedOut").asBool() && !me.sees("CashOutPanel") && !me.sees("WaitforNextPanel")) {
            return "the cash-out's result";
        }
        if (phase == "playing") {
            const Vec2 token = me.node("Token").screenBounds().center();
            const Vec2 spot = me.node(fmt::format("spot[{}]", state.at("spot").asInt())).screenBounds().center();
            if (distance(token, spot) > 1) return "the token";
        }
        return {};
    }

    void checkEnd() override {
        // The app may have been started again at the very end, and the server be slow to let it in: once, or an accept
        // held past the client's timeout and then another.
        const auto isWalletRight = [&] {
            return me.sees("WalletText") && me.text("WalletText") == formatNumber(match.server.balance());
        };
        double since = match.server.now();
        for (int wait = 0; wait < 8 && !isWalletRight() && (wait == 0 || wasServerInTheWay(since)); ++wait) {
            since = match.server.now();
            for (const double end = me.now() + 30; me.now() < end && !isWalletRight();) match.step();
        }
        me.waitUntil(isWalletRight, 1, "the wallet");
        EXPECT_GT(match.server.received("placeBet").size(), 0u);
        // Every stake and every payout is in the wallet, and each cash-out carried the stake that rode.
        const Json books = match.server.call("ledger");
        EXPECT_NEAR(match.server.balance(), kBalance - books.at("stakes").asDouble() + books.at("payouts").asDouble(),
                    1e-6);
        me.tap("LeaveBtn");
        me.tap("ExitBtn");
        EXPECT_TRUE(me.hasQuit());
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
};

CAMPAIGN(LudoVorn);

}  // namespace
}  // namespace mg::test
