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
