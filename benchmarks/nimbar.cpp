#include <malloc.h>

#include <filesystem>

#include "benchmarks/figures.h"
#include "tests/nimbar/moves.h"

namespace mg::test {
namespace {

struct Footprint {
    double kilobytes, nodes, descriptors;
};

int countNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.children()) count += countNodes(*child);
    return count;
}

// What the harness keeps for tests to look at is not the module's.
Footprint footprintOf(Match& match) {
    match.player().forget();
    match.server.forget();
    const std::filesystem::directory_iterator descriptors("/proc/self/fd");
    const auto heap = mallinfo2();
    return {(heap.uordblks + heap.hblkhd) / 1e3, static_cast<double>(countNodes(match.player().scene().root())),
            static_cast<double>(std::distance(descriptors, {}))};
}

}  // namespace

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
    options.serverOptions.set("crashes", Json::array(std::vector<Json>(kRounds, 1.05)));
    options.serverOptions.set("readySeconds", 1).set("balance", 100 * (kRounds + 1));
    options.frameStep = 0.08f;
    Match match(options);
    Player& me = match.player();

    Footprint early{}, late{};
    for (int round = 1; round <= kRounds; ++round) {
        bet(me);
        me.waitFor("Blast");
        waitForBetting(me);
        late = footprintOf(match);
        if (round == 10) early = late;
    }
    const std::string what = "Nimbar, from round 10 to round 500: ";
    bench::report(what + "more heap", late.kilobytes - early.kilobytes, "kB", 64);
    bench::report(what + "more nodes", late.nodes - early.nodes, "", 0);
    bench::report(what + "more descriptors", late.descriptors - early.descriptors, "", 0);
    bench::report("Nimbar, after 500 rounds: connections", match.server.connections(), "", 1);
}

}  // namespace mg::test
