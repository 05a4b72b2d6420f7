/*
 * Answers lookups of launch extras from fields that the test sets, and keeps each call with its
 * arguments as a JSON array.
 */
#include "tests/support/recording_host.h"

namespace mg::test {

std::optional<std::string> RecordingHost::extra(std::string_view name) {
    if (!hasExtras) throw HostError("the intent has no extras");
    if (name == "data") return record;
    if (name == "arguments" && hasArguments) return "";
    return {};
}

void RecordingHost::call(std::string_view method, const std::vector<HostArgument>& arguments) {
    Json values = Json::array();
    for (const HostArgument& argument : arguments) std::visit([&](const auto& value) { values.push(value); }, argument);
    // Kept before the throw below, so that a failing call is found in calls too.
    calls.push_back({std::string(method), std::move(values)});
    if (failingCalls.contains(method)) throw HostError("the host has no " + std::string(method));
}

}  // namespace mg::test
