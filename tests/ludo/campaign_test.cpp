#include "tests/support/campaign.h"

#include "moves.h"

namespace mg::test {
namespace {

constexpr const char* kModes[] = {"classic", "quick", "moves", "timer"};

class Ludo : public Campaign {
public:
    explicit Ludo(int seed)
        : Campaign({.game = "ludo",
                    .players = 2 + seed % 3,
                    .mode = kModes[seed % 4],
                    .seed = seed,
                    .overrides = Json::object({{"noOfTokensPerPlayer", seed % 4 ? "4" : "2"},
                                               {"noOfMovesEachPlayerInitiallyHave", "10"},
                                               {"timerModeTimerDuration", "90"},
                                               {"auto_play_count", "10"},
                                               {"isTournament", seed % 5 == 0},
                                               {"isGroupContest", seed % 5 == 1}}),
                    // The server's late, missing and patchy answers are counted with the slow line: each ping gives
                    // a reading, and one that reads slow covers the dice, never the tokens on offer.
                    .serverOptions = json(R"({"choices": true})")},
                   {.mishaps = 8,
                    // Its line reads slow, and covers the dice, on a ping answered 0.7 s or more after it was sent, or
                    // not at all.
                    // Back online, its reachability check runs every 3 s until the server first authenticates it;
                    // after that the connection's own retries bring it back.
                    .reachabilitySeconds = 3,
                    .reachabilityUntilAuthenticated = true,
                    .heldWhenLateBy = 0.7,
                    .pingEvent = "ping",
                    .reading = Pace::Reading::ping,
                    .repeatable = {"authStatus", "roomJoined", "turn", "diceData", "playerMovableTokens",
                                   "openTokenData", "sendMoveTokenData", "killedPlayerTokenData", "sendPlayerScore",
                                   "sendPlayerRemainingMoves", "sendRemainingAutoplayChancesData", "gameOver",
                                   "reconnection", "pong"}}) {}

private:
    void play() override {
        if (random.below(10) > 0) return;
        if (me.sees("yourTurn") && me.canTap("diceButton")) return me.tapAt("diceButton");
        if (!paramsOf(me).areTokensActive) return;
        if (me.sees("Heiglight")) return me.tapAt(*me.node("Heiglight").parent());
        // A snapshot names no token on offer: the player, who sees the dice and the board, taps one that may move.
        const Json movable = match.server.call("movable");
        if (paramsOf(me).IS_MyPlayerTurn && !movable.empty())
            me.tapAt(token(me, movable[random.below(static_cast<int>(movable.size()))].asText()).node());
    }

    // A slow reading covers the dice, and nothing holds the tokens on offer: a turn whose tokens were offered to the
    // player could be played on a slow line.
    bool isHeldWhileSlow(double from, double to) override {
        for (const WireEvent& offer : match.server.sent("playerMovableTokens", "player1")) {
            if (offer.time >= from && offer.time <= to && offer.data["currentTurnPlayerID"] == "player1") return false;
        }
        return true;
    }

    bool isOver() override { return me.sees("WinPanel") || me.sees("GameAlreadyComplete"); }

    std::string difference() override {
        if (!me.sees("seat0/Player")) return "no table";
        const Json table = match.server.call("table");
        for (const Json::Member& place : table["cells"].members()) {
            const int shown = cellOf(me, place.key);
            if (token(me, place.key).isMoving() || shown != place.value.asInt())
                return fmt::format("{} on cell {}, not {}", place.key, shown, place.value.asInt());
        }
        return {};
    }

    void checkEnd() override {
        EXPECT_DOUBLE_EQ(match.server.balance(), 1000 - 10 + match.server.call("prize").asDouble());
        // A round that was won leads on to the next.
        for (const char* button : {"NextbtnRound", "NextBtn", "WinBackBtn", "GameAllreadyBackBtn"}) {
            if (!me.canTap(button)) continue;
            me.tap(button);
            EXPECT_TRUE(me.hasQuit());
            return;
        }
        ADD_FAILURE() << "no way out\n" << me.describe();
    }
};

CAMPAIGN(Ludo);

}  // namespace
}  // namespace mg::test
