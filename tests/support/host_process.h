#pragma once

#include <functional>
#include <optional>

#include "platform/base/geometry.h"
#include "tests/support/child_process.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_folder.h"

namespace mg::test {

struct HostProcessOptions {
    std::string program = "minigames-host";
    std::vector<std::string> arguments = {"--headless"};
    std::vector<std::string> environment;  // "NAME=value"
    LaunchOptions launch;
    std::function<void(const TempFolder&)> prepare;  // gets the data folder before the start
};

// The desktop host as a program of its own, in real time, driven through --control. Its server must not be in lockstep.
class HostProcess {
public:
    HostProcess(StandIn& server, const HostProcessOptions& options = {});

    Json ask(const Json& command);      // gives the answer, whatever it is
    Json command(const Json& command);  // throws unless the answer is ok

    std::optional<Json> find(std::string_view id);  // the first shown node with that id
    // Asks for the nodes until one with that id passes the test. Throws after a minute.
    Json waitFor(std::string_view id, const std::function<bool(const Json&)>& test = {});
    void waitForText(std::string_view id, std::string_view text);
    void tap(std::string_view id);  // once it is tappable
    static Vec2 middleOf(const Json& node);

    const std::vector<Json>& hostCalls() const { return hostCalls_; }  // up to the last answer
    std::string log() const { return readFile(folder_.path() + "/log"); }
    const TempFolder& folder() const { return folder_; }
    ChildProcess& process() { return process_; }

private:
    std::vector<std::string> commandLine(StandIn& server, const HostProcessOptions& options) const;

    TempFolder folder_;
    ChildProcess process_;
    std::vector<Json> hostCalls_;
};

}  // namespace mg::test
