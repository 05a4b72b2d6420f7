#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/match.h"

// A benchmark is written like a test, and reports figures instead of asserting them:
//
//     TEST(TicTacToe, WholeMatch) {
//         Match match({.game = "tictactoe", .frameStep = bench::kSixtieth});
//         match.player().measureFrames();
//         playToTheEnd(match);
//         bench::reportFrames("Tic-Tac-Toe, a whole match", match.player());
//     }
namespace mg::bench {

inline constexpr float kSixtieth = 1 / 60.0f;

// A row of the table. The target is an upper limit.
void report(const std::string& what, double value, const std::string& unit, std::optional<double> target = {});

struct FrameTargets {
    double milliseconds = 1;  // at the 99th percentile
    int drawCalls = 40;
};

// Two rows for the frames since Player::measureFrames(): processor time to run and paint one, and draw calls.
void reportFrames(const std::string& what, const test::Player& player, FrameTargets targets = {});

double percentile(std::vector<double> samples, double percent);

// How often this thread has called operator new.
long allocations();

// What the module holds, less what the harness keeps for tests to look at, which this forgets.
struct Footprint {
    double kilobytes, nodes, descriptors;
};
Footprint footprintOf(test::Match& match);

// Three rows: how much the heap, the nodes and the open descriptors grew from `early` to `late`.
void reportGrowth(const std::string& what, Footprint early, Footprint late, double kilobytes = 64);

}  // namespace mg::bench
