/*
 * Records the frames of a Call Break match from the left seat's name showing until isMyBid holds,
 * and reports their cost.
 */
#include "benchmarks/figures.h"
#include "tests/callbreak/moves.h"

namespace mg::test {

TEST(CallBreak, FourPlayers) {
    Match match({.game = "callbreak", .frameStep = bench::kSixtieth});
    Player& me = match.player();
    me.waitFor("leftSeat/PlayerNameGameTxt");
    me.measureFrames();
    me.waitUntil([&] { return isMyBid(me); });
    bench::reportFrames("Call Break, the deal for four", me);
}

}  // namespace mg::test
