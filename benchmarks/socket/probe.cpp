// Times our Socket.IO client against the server at argv[1], in a process of its own so that its memory can be told.
// probe.mjs does the same with the npm client. Prints one line of JSON.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/json/record.h"
#include "platform/net/socket_manager.h"

namespace {

using namespace mg;

constexpr int kConnects = 200;
constexpr int kEchoes = 5000;
constexpr int kCycles = 1000;

// A steady clock, so that a change of the system time cannot distort an interval. pumpUntil passes
// the same clock to the network, in seconds.
double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Finds the line "name:" and reads the number after it. std::stol skips the blanks and stops at
// the unit, so "VmRSS:   5120 kB" gives 5120. Without such a line the result is 0.
long statusFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ':')) return std::stol(line.substr(name.size() + 1));
    }
    return 0;
}

// The descriptor that the directory iterator opens is counted as well, equally in each reading.
Json holdings() {
    return Json::object({{"kilobytes", statusFigure("VmRSS")},
                         {"threads", statusFigure("Threads")},
                         {"descriptors", std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"))}});
}

// The condition is tested before the first pump, so one that already holds returns at once.
// Between pumps the thread yields instead of sleeping, because a sleep would add its own length to
// the measured times.
template <class Condition>
void pumpUntil(Network& network, Condition condition) {
    while (!condition()) {
        network.pump(milliseconds() / 1000);
        std::this_thread::yield();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Log log;
    Network network(log);
    const auto connect = [&](SocketManager& socket) {
        const double start = milliseconds();
        socket.open();
        pumpUntil(network, [&] { return socket.connected(); });
        return milliseconds() - start;
    };

    std::vector<double> connects;
    for (int i = 0; i < kConnects; ++i) {
        // Each sample gets a new socket, which is destroyed at the end of the pass, so none reuses
        // an open one.
        SocketManager socket(network, argv[1]);
        connects.push_back(connect(socket));
    }

    std::vector<double> echoes;
    SocketManager socket(network, argv[1]);
    int answers = 0;
    socket.on("echo", [&](const std::string&) { ++answers; });
    connect(socket);
    // Waiting for the upgrade keeps the change of transport out of the echo times.
    pumpUntil(network, [&] { return socket.upgraded(); });
    for (int i = 0; i < kEchoes; ++i) {
        const double start = milliseconds();
        socket.emit("echo", std::string(200, '!'));
        // Only one message is under way at a time: pass i ends when answer i + 1 has arrived, so a
        // sample is one round trip.
        pumpUntil(network, [&] { return answers > i; });
        echoes.push_back(milliseconds() - start);
    }
    socket.close();
    // The peak is read before the cycles below, which could raise it.
    Json result = Json::object({{"peakKilobytes", statusFigure("VmHWM")}});
    result.set("connects", toJson(connects)).set("echoes", toJson(echoes));

    // One in ten lives to be upgraded, which takes the server 100 ms.
    const auto cycle = [&](int count) {
        for (int i = 0; i < count; ++i) {
            SocketManager brief(network, argv[1]);
            connect(brief);
            // For i = 0, 10, 20 and so on this waits for the upgrade. For the others the condition
            // holds at once, and the socket goes right after connecting.
            pumpUntil(network, [&] { return i % 10 != 0 || brief.upgraded(); });
        }
        // Sessions can outlast their sockets, so the figures are read only when none is left.
        pumpUntil(network, [&] { return network.traffic().sessions.empty(); });
        return holdings();
    };
    // The first 100 cycles put what connections set up once into "before", so "after" shows what
    // 1,000 more add.
    result.set("before", cycle(kCycles / 10));
    result.set("after", cycle(kCycles));
    std::puts(result.dump().c_str());
}
