/*
 * Carries the module's calls to the desktop: they are printed as JSON lines, and web links go to
 * the screen. The launch record travels the other way, through extra().
 */
#include "hosts/desktop/desktop_host.h"

#include <cstdio>

namespace mg::desktop {

void printLine(const Json& line) {
    std::puts(line.dump().c_str());
    // Stdout into a pipe is buffered in blocks, so without this a waiting reader would not see the
    // line yet.
    std::fflush(stdout);
}

std::optional<std::string> DesktopHost::extra(std::string_view name) {
    if (name == "data") return record_;
    // Present but empty, so hasExtra() is true for it, unlike for unknown names.
    if (name == "arguments") return "";
    return {};
}

void DesktopHost::call(std::string_view method, const std::vector<HostArgument>& arguments) {
    Json args = Json::array();
    for (const HostArgument& argument : arguments) std::visit([&](const auto& value) { args.push(value); }, argument);
    try {
        printLine(Json::object({{"host", method}, {"args", args}}));
    } catch (const JsonError& error) {
        throw HostError(error.what());
    }
}

void DesktopHost::openUrl(std::string_view url) {
    // The desktop would open a file or start a program just as readily.
    if (url.starts_with("https://") || url.starts_with("http://")) screen_.openUrl(std::string(url));
}

float DesktopHost::frameSeconds() const {
    const float fastest = screen_.refreshRate();
    // 30 frames asked for on a 60 Hz screen give 1/30 second, 120 give 1/60, and 0 follows the
    // screen.
    return 1 / (frameRate_ > 0 ? std::min<float>(frameRate_, fastest) : fastest);
}

}  // namespace mg::desktop
