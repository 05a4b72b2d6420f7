/*
 * Calls act eight times to get a four-player Snakes and Ladders match under way, then records the
 * frames of ten more calls.
 */
#include "benchmarks/figures.h"
#include "tests/snakesladders/moves.h"

namespace mg::test::snakes {

TEST(SnakesAndLadders, FourPlayers) {
    Match match({.game = "snakesladders", .players = 4, .overrides = contest(4, 20), .frameStep = bench::kSixtieth});
    Player& me = match.player();
    for (int i = 0; i < 8; ++i) act(me);
    me.measureFrames();
    for (int i = 0; i < 10; ++i) act(me);
    bench::reportFrames("Snakes and Ladders, four players with tokens walking", me);
}

}  // namespace mg::test::snakes
