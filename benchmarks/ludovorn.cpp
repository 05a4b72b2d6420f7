/*
 * Runs two LudoVorn benchmarks: the frames of one long walk up to its cash-out and win effect, and
 * the growth in heap, nodes and descriptors over 500 short games in a single match.
 */
#include "benchmarks/figures.h"
#include "tests/ludovorn/moves.h"

namespace mg::test {

TEST(LudoVorn, WalksOfSix) {
    Match match({.game = "ludovorn",
                 .serverOptions = Json::object({{"playSeconds", 40}, {"dice", dice({{6, 6, 6, 6, 6, 6, 6, 6, 6, 2}})}}),
                 .frameStep = bench::kSixtieth});
    Player& me = match.player();
    waitForBetting(me);
    me.tap("PlayBetButton");
    waitForCashOut(me);
    me.measureFrames();
    waitForMultiplier(me, "55.67x");
    me.tap("CashoutButton");
    me.waitUntilGone("WinEffect");
    bench::reportFrames("LudoVorn, the token's walk to the finish", me);
}

// Each game: a stake, a roll of six and a roll into the bomb on spot 7.
TEST(LudoVorn, FiveHundredGames) {
    constexpr int kGames = 500;
    Json rolls = Json::array();
    for (int game = 0; game < kGames + 1; ++game) rolls.push(Json::array({6, 1}));
    Match match({.game = "ludovorn",
                 .serverOptions = Json::object(
                     {{"countdownSeconds", 4}, {"rollSeconds", 0.5}, {"balance", 10 * (kGames + 1)}, {"dice", rolls}}),
                 .frameStep = 0.08f});
    Player& me = match.player();

    bench::Footprint early{}, late{};
    for (int game = 1; game <= kGames; ++game) {
        me.tap("BetAmt_Slide[0]");
        me.tap("PlayBetButton");
        me.waitFor("AcceptedGameProgressPanel");
        me.waitFor("explonObject");
        // Once betting is open again the game is over, so the footprints are taken at the same
        // point of each game.
        waitForBetting(me);
        // Taken after every game although only two are compared: footprintOf also makes the
        // harness drop its records, which would otherwise pile up through the run.
        late = bench::footprintOf(match);
        if (game == 10) early = late;
    }
    bench::reportGrowth("LudoVorn, from game 10 to game 500: ", early, late);
    bench::report("LudoVorn, after 500 games: connections", match.server.connections(), "", 1);
    // The balance starts at 10 * 501 = 5010. Stakes of ₹10 lost in 500 games leave 10, so the row
    // should show 0.
    bench::report("LudoVorn, after 500 games: the wallet less its last ₹10", match.server.balance() - 10, "₹", 0);
}

}  // namespace mg::test
