/*
 * Plays whole matches with random taps and compares the board with the server's own state. The
 * seed fixes the kind of match; play() makes the player's taps, difference() names the first thing
 * on which screen and snapshot disagree, and checkEnd() looks at the result once isOver() holds.
 * The campaign's base class calls these hooks.
 */
#include "tests/support/campaign.h"

#include "games/snakesladders/players.h"
#include "moves.h"

namespace mg::test {
namespace {

using snakesladders::Players;

class SnakesAndLadders : public Campaign {
public:
    // The remainders spread the seeds over 2 to 4 players, both modes and 1 to 4 tokens. Seed 7
    // gives 3 players (2 + 1), "moves" and 4 tokens (1 + 3).
    explicit SnakesAndLadders(int seed)
        : Campaign({.game = "snakesladders",
                    .players = 2 + seed % 3,
                    .mode = seed % 2 ? "moves" : "classic",
                    .seed = seed,
                    .overrides = snakes::contest(1 + seed % 4, 30).set("auto_play_count", 10)},
                   // Back online, its reachability request goes again every 3 s until the server first
                   // authenticates it; after that the connection's own retries bring it back.
                   {.reachabilitySeconds = 3,
                    .reachabilityUntilAuthenticated = true,
                    .repeatable = {"authStatus", "roomJoined", "gameStart", "turn", "myTurnData", "diceData",
                                   "playerMovableTokens", "sendMoveTokenData", "openTokenData", "sendSnakeTokenData",
                                   "sendLadderTokenData", "currentMoves", "sendRemainingSkipChancesData",
                                   "tokenReachedAtHome", "tokenAdditionalPointsMove", "sendGameOver", "reconnectToGame",
                                   "gameSync", "pong"}}) {}

private:
    void play() override {
        // Acts on about one call in ten that finds the hint, so that taps fall at varying moments
        // of the turn.
        if (!me.sees("hint") || random.below(10) > 0) return;
        if (me.canTap("_btnDice")) return me.tapAt("_btnDice");
        for (const Node* highlight : me.nodes("_highlight")) {
            const Node& token = *highlight->parent();
            // Either the token, or the cell that it stands in, unless a popup lies over them.
            const Node& spot = random.below(2) ? token : *token.parent();
            // The hit must land in the token's own cell or base. If something else lies on top,
            // the next highlight is tried, and with none left this call taps nothing.
            const Node* reached = me.scene().hitTest(me.pixelOf(spot));
            if (token.isTouchable() && reached && reached->isInside(*token.parent())) return me.tapAt(spot);
        }
    }

    bool isOver() override { return me.sees("GameOverPanel") || me.sees("gameAlreadyCompleted"); }

    // Where each token stands, each seat's score, and the player's moves left.
    std::string difference() override {
        if (!me.sees("board")) return "no board";
        const Json truth = match.server.call("snapshot").at("playersInRoom");
        for (int i = 0; i < 4; ++i) {
            const Players& seat = me.scene().find(fmt::format("seat{}", i)).get<Players>();
            // Matches of two or three leave seats without a player.
            if (seat.PlayerID.empty()) continue;
            const Json* player = nullptr;
            // Seats are matched by ID because the snapshot's order need not be the order on
            // screen.
            for (const Json& each : truth) {
                if (each.at("playerID").asText() == seat.PlayerID) player = &each;
            }
            if (!player) return "a seat for " + seat.PlayerID;
            const Json& tokens = player->at("myTokens");
            for (size_t t = 0; t < tokens.size(); ++t) {
                const Node& parent = *seat.Tokens.at(t)->node().parent();
                // A cell with index 24 is number 25, and a base counts as 0. A token anywhere
                // else, such as one still moving, gives -1, which matches no position and so
                // counts as a difference.
                const int shown = parent.id() == "cell" ? parent.index() + 1 : parent.id() == "TokenBasePos" ? 0 : -1;
                if (std::to_string(shown) != tokens.at(t).at("tokenPosition").asText()) {
                    return fmt::format("{}'s token {} in {}", seat.PlayerID, t, shown);
                }
            }
            // Scores and moves are compared where they are on screen; classic matches show
            // neither.
            if (me.sees("_scoreTxt") && seat.node().find<Text>("_scoreTxt").text() != player->at("myScore").asText()) {
                return seat.PlayerID + "'s score";
            }
            // The first seat is the player's own, and the counter shows that player's moves.
            if (i == 0 && me.sees("_turnsValueTxt") &&
                me.text("_turnsValueTxt") != player->at("currentMove").asText()) {
                return "the moves left";
            }
        }
        return {};
    }

    void checkEnd() override { expectPrizeAndHome(); }
};

CAMPAIGN(SnakesAndLadders);

}  // namespace
}  // namespace mg::test
