/*
 * Plays seeded matches of tic-tac-toe on the shared campaign. The overrides take moves from the
 * server's hint, recognise the panels that end a match, compare the drawn board with the server's
 * snapshot, and check how the match was settled.
 */
#include "tests/support/campaign.h"

#include "moves.h"

namespace mg::test {
namespace {

class TicTacToe : public Campaign {
public:
    // The seed varies seats from 2 to 4 and the board's side from 6 to 9: seed 7 gives 3 seats and
    // a side of 9.
    explicit TicTacToe(int seed)
        : Campaign(
              {.game = "tictactoe",
               .players = 2 + seed % 3,
               .seed = seed,
               .overrides = board(6 + seed % 4, 5).set("auto_play_count", 10)},
              // Back online, the device's flag, read every frame, starts the next connection: its reachability
              // request starts none.
              {.repeatable = {"authStatus", "roomJoined", "preStart", "gameStart", "onCellClicked", "sendWinningLine",
                              "sendRemainingSkipChancesData", "sendGameOver", "reconnectToGame", "turn", "pong"},
               .playsWithheldTurns = true}) {}

private:
    void play() override {
        // A server's message in mid-match is read and put away.
        if (me.canTap("serverMessage/closeButton")) return me.tapAt("serverMessage/closeButton");
        // Acts on about one call in ten, which spreads the moves over different moments of a turn.
        if (!isMyTurn(me) || random.below(10) > 0) return;
        const std::string cell = fmt::format("cell[{}]", match.server.call("hint").asInt());
        if (me.canTap(cell)) me.tapAt(cell);
    }

    bool isOver() override {
        return me.sees("GameOverPanel") || me.sees("gameAlreadyCompleted") || me.sees("GameCancelled");
    }

    std::string difference() override {
        const auto cells = me.nodes("cell");
        // Reported as a difference, since at() below would throw on an empty list.
        if (cells.empty()) return "no board";
        const Json truth = match.server.call("snapshot").at("gameBoardPaths");
        for (size_t i = 0; i < truth.size(); ++i) {
            const std::string sign = truth[i]["sign"].asText();
            const bool cross = cells.at(i)->find("imageSignX").isActive();
            const bool nought = cells.at(i)->find("imageSign").isActive();
            // Signs other than "X" share one image, so this cannot tell the third or fourth seat's
            // sign from the second's.
            if (cross != (sign == "X") || nought != (sign != "X" && !sign.empty())) return fmt::format("cell {}", i);
        }
        return {};
    }

    void checkEnd() override {
        // A cancelled match has no prize to expect: the balance must be back at 1000, and the
        // button must quit.
        if (!me.sees("GameCancelled")) return expectPrizeAndHome();
        EXPECT_DOUBLE_EQ(match.server.balance(), 1000) << "a match called off pays the entry back";
        me.tap("GameCancelled/homeButton");
        EXPECT_TRUE(me.hasQuit());
    }
};

CAMPAIGN(TicTacToe);

}  // namespace
}  // namespace mg::test
