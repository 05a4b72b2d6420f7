/*
 * Records five MinesVorn rounds on a 5x5 grid, each with four picks and a cash-out, and reports
 * their frame cost.
 */
#include "benchmarks/figures.h"
#include "tests/minesvorn/moves.h"

namespace mg::test {

TEST(MinesVorn, LargestGridWithTheCoinBurst) {
    Match match({.game = "minesvorn", .mode = "5x5", .frameStep = bench::kSixtieth});
    Player& me = match.player();
    me.waitFor("home");
    me.measureFrames();
    for (int round = 0; round < 5; ++round) {
        startRound(match);
        for (int pick = 0; pick < 4; ++pick) {
            hitSix(match);
            me.run(0.5f);
        }
        me.tap("cashOutButton");
        // The coin is awaited before home, so the burst has begun within the recorded frames.
        me.waitFor("coin");
        me.waitFor("home");
    }
    bench::reportFrames("MinesVorn, 5 x 5 with the coin burst", me);
}

}  // namespace mg::test
