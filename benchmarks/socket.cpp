#include "benchmarks/figures.h"
#include "platform/json/record.h"
#include "tests/support/child_process.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_folder.h"

namespace mg::bench {
namespace {

// Each client meets a fresh server, so that neither profits from the other having warmed it up.
Json measure(std::vector<std::string> command) {
    test::StandIn server({.lockstep = false});
    server.replyRaw("echo", "echo");
    command.push_back(server.url());
    return Json::parse(test::ChildProcess(command).readLine());
}

// The targets are what the npm client does in the same run.
TEST(Socket, BesideTheNpmClient) {
    const Json theirs = measure({"node", test::sourcePath("benchmarks/socket/probe.mjs")});
    const Json ours = measure({test::buildPath("benchmarks/socket-probe")});

    const auto compare = [&](const std::string& what, std::string_view samples, double percent) {
        const auto of = [&](const Json& run) {
            return percentile(fromJson<std::vector<double>>(run.at(samples)), percent);
        };
        report("Socket.IO: " + what + " (target: the npm client)", of(ours), "ms", of(theirs));
    };
    compare("connect, median", "connects", 50);
    compare("connect, p99", "connects", 99);
    compare("echo, median", "echoes", 50);
    compare("echo, p99", "echoes", 99);
    const auto megabytes = [](const Json& run) { return run.at("peakKilobytes").asDouble() / 1024; };
    report("Socket.IO: peak memory (target: half the npm client's)", megabytes(ours), "MiB", megabytes(theirs) / 2);

    // A few HTTP connections are kept for reuse, and the allocator keeps a few pages.
    const auto growth = [&](std::string_view key) { return ours["after"][key].asInt() - ours["before"][key].asInt(); };
    report("Socket.IO: memory gained over 1,000 opens and closes", growth("kilobytes"), "KiB", 256);
    report("Socket.IO: threads gained over them", growth("threads"), "", 0);
    report("Socket.IO: descriptors gained over them", growth("descriptors"), "", 2);
}

}  // namespace
}  // namespace mg::bench
