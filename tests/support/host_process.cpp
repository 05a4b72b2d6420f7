/*
 * Starts the host program through a shell, in a data folder of its own, and drives it with JSON
 * lines: a command goes out, and the next line without a "host" key is its answer. Lines with that
 * key are set aside in hostCalls_. command() builds on ask(), find() on command(), and waitFor()
 * on find(), so when the program dies or falls silent they all pass on ask()'s error, which
 * carries the program's log.
 */
#include "tests/support/host_process.h"

#include <fmt/core.h>

#include <chrono>

namespace mg::test {

// commandLine() already uses folder_ here, which works because folder_ is declared before process_
// and so is constructed first.
HostProcess::HostProcess(StandIn& server, const HostProcessOptions& options) : process_(commandLine(server, options)) {}

std::vector<std::string> HostProcess::commandLine(StandIn& server, const HostProcessOptions& options) const {
    folder_.storeBundles();
    if (options.prepare) options.prepare(folder_);
    // The shell takes the word after its script, the log's path, as $0 and the rest as "$@".
    // Through exec the program keeps the shell's process id, so signals to that id reach the
    // program itself. env reads the leading NAME=value words, so the environment must come before
    // the program.
    std::vector<std::string> words = {"sh", "-c", R"(exec env "$@" 2>"$0")", folder_.write("log", "")};
    words.insert(words.end(), options.environment.begin(), options.environment.end());
    words.insert(words.end(), {buildPath(options.program), "--control", "--data-dir", folder_.path()});
    words.insert(words.end(), {"--record", folder_.write("record", server.launchRecord(options.launch))});
    words.insert(words.end(), {"--settings", folder_.write("settings", server.settings().dump())});
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    return words;
}

Json HostProcess::ask(const Json& command) {
    try {
        process_.writeLine(command.dump());
        for (;;) {
            Json line = Json::parse(process_.readLine());
            if (!line.contains("host")) return line;
            hostCalls_.push_back(std::move(line));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("no answer to {}: {}\n{}", command.dump(), error.what(), log()));
    }
}

Json HostProcess::command(const Json& command) {
    Json answer = ask(command);
    if (!answer.at("ok").asBool()) throw std::runtime_error(command.dump() + " failed: " + answer.dump());
    return answer;
}

std::optional<Json> HostProcess::find(std::string_view id) {
    const Json answer = command(Json::object({{"do", "nodes"}}));
    for (const Json& node : answer.at("nodes")) {
        if (node["id"] == Json(id)) return node;
    }
    return {};
}

Json HostProcess::waitFor(std::string_view id, const std::function<bool(const Json&)>& test) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const std::optional<Json> node = find(id);
        if (node && (!test || test(*node))) return *node;
        // Checked only after a look at the nodes, so there is at least one look. No sleep is
        // needed: each find() waits for the program's answer.
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error(fmt::format("waited in vain for \"{}\", which is {}\n{}", id,
                                                 node ? node->dump() : "not shown", log()));
        }
    }
}

void HostProcess::waitForText(std::string_view id, std::string_view text) {
    waitFor(id, [text](const Json& node) { return node["text"] == Json(text); });
}

void HostProcess::tap(std::string_view id) {
    // The node returned is the one that passed the test, so the tap goes to where it was in that
    // answer.
    const Vec2 at = middleOf(waitFor(id, [](const Json& node) { return node.at("tappable").asBool(); }));
    command(Json::object({{"do", "tap"}, {"x", at.x}, {"y", at.y}}));
}

Vec2 HostProcess::middleOf(const Json& node) {
    // The rect is x, y, width and height: [10, 20, 100, 40] has its middle at (60, 40).
    const auto rect = [&](size_t index) { return node.at("rect").at(index).asFloat(); };
    return {rect(0) + rect(2) / 2, rect(1) + rect(3) / 2};
}

}  // namespace mg::test
