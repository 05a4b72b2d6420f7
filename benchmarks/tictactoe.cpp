#include "benchmarks/figures.h"
#include "tests/tictactoe/moves.h"

namespace mg::test {

TEST(TicTacToe, LargestBoard) {
    Match match({.game = "tictactoe", .players = 4, .overrides = board(15, 5), .frameStep = bench::kSixtieth});
    Player& me = match.player();
    for (int turn = 0; turn < 3; ++turn) playTurn(match);
    me.measureFrames();
    for (int turn = 0; turn < 5; ++turn) playTurn(match);
    // The frames that take a board are among these, and there are enough of them to set the 99th percentile: so it is
    // held to a board's limit, and the ordinary frames to theirs below.
    bench::reportFrames("Tic-Tac-Toe, 15 x 15 with four players", me, {.milliseconds = 2});
    std::vector<double> frames;
    for (const FrameCost& cost : me.frameCosts()) frames.push_back(cost.milliseconds);
    bench::report("Tic-Tac-Toe, an ordinary frame of those (median)", bench::percentile(frames, 50), "ms", 1);

    match.server.setScripted(true);
    std::vector<double> redraws;
    for (int i = 0; i < 200; ++i) {
        match.server.resend("onCellClicked");
        match.step();
        redraws.push_back(me.frameCosts().back().milliseconds);
    }
    bench::report("Tic-Tac-Toe, a frame that decrypts and redraws 15 x 15 (p99)", bench::percentile(redraws, 99), "ms",
                  2);
}

}  // namespace mg::test
