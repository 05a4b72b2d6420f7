#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "benchmarks/figures.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "tests/support/host_process.h"

namespace mg::bench {
namespace {

using namespace std::chrono_literals;

double processorSeconds(int process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

double residentMegabytes(int process) {
    const std::string pages = split(test::readFile(fmt::format("/proc/{}/statm", process)), ' ').at(1);
    return parseDouble(pages) * sysconf(_SC_PAGESIZE) / 1e6;
}

// The real host, headless, in a room whose second player never comes.
TEST(WaitingClient, EveryGame) {
    for (const std::string& game : split(MINIGAMES_GAMES, ' ')) {
        if (game.empty()) continue;
        test::StandIn server({.game = game, .lockstep = false});
        test::HostProcess host(server, {.launch = {.humans = 2}});
        for (int tries = 0; server.connections() == 0; ++tries) {
            ASSERT_LT(tries, 600) << game << " never connected\n" << host.log();
            std::this_thread::sleep_for(50ms);
        }
        std::this_thread::sleep_for(1s);

        const int process = host.process().id();
        const double before = processorSeconds(process);
        std::this_thread::sleep_for(3s);
        report(game + ", headless and waiting: share of a core", (processorSeconds(process) - before) / 3 * 100, "%",
               5);
        report(game + ", headless and waiting: resident memory", residentMegabytes(process), "MB", 60);
    }
}

// Only a wait that lies between the start and the first event is taken off. Rummy connects on the first tick of its
// watchdog, once a second has gathered. Ludo's splash waits too, 0.2 s before its checks and 0.2 s after, but its first
// check is asked for as the splash begins and its answer opens the connection, so none of that lies in the way.
double prescribedMilliseconds(std::string_view game) {
    return game == "rummy" ? 1000 : 0;
}

TEST(Start, EveryGame) {
    for (const std::string& game : split(MINIGAMES_GAMES, ' ')) {
        if (game.empty()) continue;
        std::vector<double> starts;
        for (int run = 0; run < 5; ++run) {
            test::StandIn server({.game = game, .lockstep = false});
            auto began = std::chrono::steady_clock::now();
            test::HostProcess host(server, {.prepare = [&](auto&) { began = std::chrono::steady_clock::now(); }});
            while (server.received().empty()) {
                ASSERT_LT(std::chrono::steady_clock::now() - began, 30s) << game << " sent nothing\n" << host.log();
                std::this_thread::sleep_for(2ms);
            }
            starts.push_back((std::chrono::steady_clock::now() - began) / 1.0ms - prescribedMilliseconds(game));
        }
        report(game + ", process start to first event, less its own waits (median)", percentile(starts, 50), "ms", 300);
    }
}

TEST(Bundles, Sizes) {
    std::error_code noneBuilt;
    std::map<std::string, double> megabytes;
    for (const auto& bundle : std::filesystem::directory_iterator(test::buildPath("bundles"), noneBuilt)) {
        megabytes[bundle.path().filename()] = bundle.file_size() / 1e6;
    }
    for (const auto& [name, size] : megabytes) report("bundle " + name, size, "MB", 2);
}

}  // namespace
}  // namespace mg::bench
