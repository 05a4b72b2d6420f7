/*
 * Measures the frames of one Nimbar flight, from the rocket's appearance until it is gone after
 * the cash-out, and what 500 rounds in a single match add to heap, nodes and descriptors.
 */
#include "benchmarks/figures.h"
#include "tests/nimbar/moves.h"

namespace mg::test {

TEST(Nimbar, Flight) {
    MatchOptions options = flights({20});
    options.frameStep = bench::kSixtieth;
    Match match(options);
    Player& me = match.player();
    bet(me);
    me.waitFor("Rocket");
    me.measureFrames();
    waitForMultiplier(me, 10);
    cashOut(match);
    me.waitUntilGone("Rocket");
    bench::reportFrames("Nimbar, a flight to 20x", me);
}

TEST(Nimbar, FiveHundredRounds) {
    constexpr int kRounds = 500;
    MatchOptions options = flights({}, 1);
    // One crash value for each round, all 1.05, so that the flights are short.
    options.serverOptions.set("crashes", Json::array(std::vector<Json>(kRounds, 1.05)));
    options.serverOptions.set("readySeconds", 1).set("balance", 100 * (kRounds + 1));
    options.frameStep = 0.08f;
    Match match(options);
    Player& me = match.player();

    bench::Footprint early{}, late{};
    for (int round = 1; round <= kRounds; ++round) {
        bet(me);
        me.waitFor("Blast");
        waitForBetting(me);
        late = bench::footprintOf(match);
        // Round 10 is the baseline, so what the first rounds build once and keep is not taken for
        // growth.
        if (round == 10) early = late;
    }
    bench::reportGrowth("Nimbar, from round 10 to round 500: ", early, late);
    bench::report("Nimbar, after 500 rounds: connections", match.server.connections(), "", 1);
}

}  // namespace mg::test
