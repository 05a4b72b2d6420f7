/*
 * Plays a four-player Ludo match until Move_text reads 23, then records frames until it reads 17
 * and reports their cost.
 */
#include "benchmarks/figures.h"
#include "tests/ludo/moves.h"

namespace mg::test {

TEST(Ludo, FourPlayersWalking) {
    Match match({.game = "ludo", .players = 4, .mode = "moves", .frameStep = bench::kSixtieth});
    Player& me = match.player();
    // The text may not be on screen yet, so sees() is asked before it is read.
    playUntil(me, [&] { return me.sees("Move_text") && me.text("Move_text") == "23"; });
    me.measureFrames();
    playUntil(me, [&] { return me.text("Move_text") == "17"; });
    bench::reportFrames("Ludo, four players with tokens walking", me);
}

}  // namespace mg::test
