/*
 * Turns samples into rows of a printed table and holds the program's main. main narrows the gtest
 * filter to the words on the command line, replaces gtest's printer with one that shows only
 * failures, prints the heading and runs the benchmarks, whose reports print row by row. A missed
 * target changes only the verdict in its row; it does not fail the test. The replaced global
 * operator new does the counting behind allocations().
 */
#include "benchmarks/figures.h"

#include <fmt/core.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::bench {
namespace {

// Kept per thread, so what other threads allocate does not enter a figure. The standard operator
// new[] calls the replaced operator and is counted as well.
thread_local long allocationCount = 0;

void printRow(std::string_view what, std::string_view value, std::string_view target, std::string_view verdict) {
    fmt::print("{}\n", trimmed(fmt::format("{:<68} {:>14} {:>14}  {}", what, value, target, verdict)));
    // Without the flush, rows sent to a pipe would stay in the buffer until it fills or the
    // program ends.
    std::fflush(stdout);
}

std::string figure(double value, const std::string& unit) {
    // The smaller the value, the more decimals: 123.4 prints as 123, 12.34 as 12.3, 1.234 as 1.23
    // and 0.0123 as 0.012. Whole numbers get none.
    const int decimals = value == std::floor(value) || value >= 100 ? 0 : value >= 10 ? 1 : value >= 0.1 ? 2 : 3;
    return formatFixed(value, decimals) + (unit.empty() ? "" : " " + unit);
}

// The table is the only output, unless a benchmark cannot run.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) fmt::print(stderr, "A benchmark failed: {}\n", result.message());
    }
};

// The benchmarks with one of these words in their names, in any letter case.
std::string filterFor(const std::vector<std::string>& words) {
    std::string filter;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const std::string suite = all.GetTestSuite(i)->name();
        const auto isNamed = [&](const std::string& word) { return contains(lowerCase(suite), lowerCase(word)); };
        // The word "ludo" picks both Ludo and LudoVorn, which adds "Ludo.*:" and "LudoVorn.*:". No
        // words at all pick every suite.
        if (words.empty() || std::ranges::any_of(words, isNamed)) filter += suite + ".*:";
    }
    // gtest takes an empty positive part as everything, so "-*" excludes all tests: words that
    // match nothing run nothing.
    return filter.empty() ? "-*" : filter;
}

int countNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.children()) count += countNodes(*child);
    return count;
}

}  // namespace

Footprint footprintOf(test::Match& match) {
    // The harness's records go first, or they would be counted in the heap figure below.
    match.player().forget();
    match.server.forget();
    // Reading the folder takes a descriptor of its own. It is in each footprint alike and cancels
    // out in the growth.
    const std::filesystem::directory_iterator descriptors("/proc/self/fd");
    const auto heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps separately; hblkhd adds them.
    return {(heap.uordblks + heap.hblkhd) / 1e3, static_cast<double>(countNodes(match.player().scene().root())),
            static_cast<double>(std::distance(descriptors, {}))};
}

// `what` is put before the row names as it stands, so callers end it with their own separator, as
// in "game 500: ".
void reportGrowth(const std::string& what, Footprint early, Footprint late, double kilobytes) {
    report(what + "more heap", late.kilobytes - early.kilobytes, "kB", kilobytes);
    report(what + "more nodes", late.nodes - early.nodes, "", 0);
    report(what + "more descriptors", late.descriptors - early.descriptors, "", 0);
}

void report(const std::string& what, double value, const std::string& unit, std::optional<double> target) {
    // A value equal to its target is "ok". A target of 0 still counts as one, because the test is
    // whether the optional holds a value.
    printRow(what, figure(value, unit), target ? figure(*target, unit) : "",
             !target            ? ""
             : value <= *target ? "ok"
                                : "MISSED");
}

void reportFrames(const std::string& what, const test::Player& player, FrameTargets targets) {
    std::vector<double> times;
    int drawCalls = 0;
    for (const test::FrameCost& cost : player.frameCosts()) {
        times.push_back(cost.milliseconds);
        drawCalls = std::max(drawCalls, cost.drawCalls);
    }
    report(what + ": frame, p99", percentile(times, 99), "ms", targets.milliseconds);
    report(what + ": draw calls, most", drawCalls, "", targets.drawCalls);
}

// Sorts its own copy and picks the nearest rank without interpolating: 200 samples at 99 give
// lround(197.01) = 197, the third largest, and five samples at 50 give index 2, the middle one.
// Empty input throws, since size() - 1 would wrap round.
double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) throw std::logic_error("nothing was measured");
    std::ranges::sort(samples);
    return samples[std::lround((samples.size() - 1) * percent / 100)];
}

long allocations() {
    return allocationCount;
}

}  // namespace mg::bench

// The sanitizers bring an allocator of their own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++mg::bench::allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// The replaced operator new takes its memory from malloc, so this form and the sized one must both
// end in free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    using namespace mg::bench;
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has removed the flags it knows from argv, so the rest are the words. The
    // filter set here replaces one given by flag.
    GTEST_FLAG_SET(filter, filterFor({argv + 1, argv + argc}));
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release passes ownership to the caller, hence the delete; Append gives the new printer to
    // gtest.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    printRow("what", "measured", "at most", "");
    return RUN_ALL_TESTS();
}
