/*
 * Reports the frame cost of a six-seat Rummy table while a card is dragged to and fro, then the
 * cost of a frame that takes in a server snapshot.
 */
#include "benchmarks/figures.h"
#include "tests/rummy/moves.h"

namespace mg::test {

TEST(Rummy, SixSeats) {
    MatchOptions options = prepared({{"turnSeconds", 90}}, 6);
    options.frameStep = bench::kSixtieth;
    Match match(options);
    Player& me = match.player();
    pick(me);

    const Vec2 left = cardSpot(me, "QS");
    const Vec2 right = cardSpot(me, "KH");
    me.press(left);
    me.measureFrames();
    // The press was at `left`, so even sweeps go right and odd ones come back.
    for (int sweep = 0; sweep < 12; ++sweep) me.moveTo(sweep % 2 ? left : right, 1);
    bench::reportFrames("Rummy, six seats while a card is dragged", me);
    me.release();

    const Json snapshot = match.server.call("snapshot");
    std::vector<double> frames;
    for (int i = 0; i < 100; ++i) {
        match.send("reconnection", snapshot);
        // Frames are still being recorded since measureFrames, so the last entry belongs to the
        // snapshot just sent.
        frames.push_back(me.frameCosts().back().milliseconds);
    }
    bench::report("Rummy, a frame that applies a snapshot (median)", bench::percentile(frames, 50), "ms", 8);
}

}  // namespace mg::test
