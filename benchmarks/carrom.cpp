/*
 * Times 200 shot simulations on a board where nothing has been played yet, then the frames of five
 * played turns.
 */
#include <ctime>

#include "benchmarks/figures.h"
#include "tests/carrom/moves.h"

namespace mg::test {

TEST(Carrom, FullBoard) {
    Match match({.game = "carrom", .humans = 2, .serverOptions = coinsCount(9), .frameStep = bench::kSixtieth});
    Player& me = match.player();
    waitForTurn(me);

    std::vector<double> predictions;
    // The argument runs from 75 to 104.85 in steps of 0.15, so the percentile covers many
    // different breaks instead of one shot repeated.
    for (int i = 0; i < 200; ++i) {
        // std::clock counts the processor time of the process, so time spent waiting for a core is
        // not charged to the simulation.
        const std::clock_t start = std::clock();
        boardOf(me).RunSimulation(direction(75 + 0.15f * i) * 2800);
        predictions.push_back(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
    }
    bench::report("Carrom, predicting a full-force break of 19 pieces (99th percentile)",
                  bench::percentile(predictions, 99), "ms", 4);

    me.measureFrames();
    for (int turn = 0; turn < 5; ++turn) playTurn(match);
    bench::reportFrames("Carrom, five shots on a full board", me);
}

}  // namespace mg::test
