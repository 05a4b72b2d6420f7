/*
 * Turns the command line into an Arguments value, or throws std::invalid_argument with a message
 * for the user. parse() first walks all the words and merely notes the two file names, then reads
 * the files and makes the data folder. The order of the options therefore does not matter, and
 * --help needs none of the others.
 */
#include "hosts/desktop/arguments.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::desktop {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::string readFile(std::string_view option, const std::string& path) {
    // An empty path also stands for an option that was never given, since parse() starts from
    // empty strings.
    if (path.empty()) throw std::invalid_argument(fmt::format("{} FILE is missing; see --help", option));
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux and fail only on reading, so it is
    // ruled out separately.
    if (!file || std::filesystem::is_directory(path)) {
        throw std::invalid_argument(fmt::format("{}: cannot read {}", option, path));
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

Vec2 parseSize(const std::string& text) {
    const auto isSide = [](int pixels) { return pixels >= kSmallestSide && pixels <= kLargestSide; };
    try {
        const std::vector<std::string> sides = split(text, 'x');
        // "720x1280" passes and gives {720, 1280}. "32x800" has a side below 64 and "720x1280x2"
        // has three parts, so both fall through to the error at the end.
        if (sides.size() == 2 && isSide(parseInt(sides[0])) && isSide(parseInt(sides[1]))) {
            return {parseFloat(sides[0]), parseFloat(sides[1])};
        }
    } catch (const ParseError&) {
        // Reported below, in the same words as a size out of range.
    }
    throw std::invalid_argument(
        fmt::format("--size takes WxH, each from {} to {} pixels, not \"{}\"", kSmallestSide, kLargestSide, text));
}

void makeFolder(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("--data-dir DIR is missing; see --help");
    std::error_code error;
    // With an error code this call reports failure without throwing, so the message can name the
    // option. A folder that already exists is no error.
    std::filesystem::create_directories(path, error);
    if (error) throw std::invalid_argument(fmt::format("--data-dir: cannot make {}: {}", path, error.message()));
}

}  // namespace

const char* Arguments::usage() {
    return R"(usage: minigames-host --record FILE --settings FILE --data-dir DIR [--size WxH] [--headless] [--control]

  --record FILE    the launch record, plain or encrypted
  --settings FILE  a JSON object with dataKey, dataIv, rummyKey, apiKey and apiIv
  --data-dir DIR   where preferences and game bundles are stored
  --size WxH       the screen in pixels; without it, the screen turns with the game
  --headless       no window and no sound
  --control        take one JSON command a line on stdin, and end when it is closed; see docs/host.md
)";
}

Arguments Arguments::parse(const std::vector<std::string>& words) {
    Arguments arguments;
    std::string recordFile;
    std::string settingsFile;
    for (size_t at = 0; at < words.size(); ++at) {
        const std::string& option = words[at];
        // Moves the loop's own index on to the value, so the loop does not take it for an option:
        // with --record at 0, the file name is read at 1 and the loop goes on at 2. The reference
        // option still names the word at 0.
        const auto value = [&] {
            if (++at == words.size()) throw std::invalid_argument(option + " needs a value");
            // The next word is taken as it is, even if it starts with dashes: "--record
            // --headless" names a file called --headless.
            return words[at];
        };
        if (option == "--record") {
            recordFile = value();
        } else if (option == "--settings") {
            settingsFile = value();
        } else if (option == "--data-dir") {
            arguments.dataDir = value();
        } else if (option == "--size") {
            arguments.size = parseSize(value());
        } else if (option == "--headless") {
            arguments.headless = true;
        } else if (option == "--control") {
            arguments.control = true;
        } else if (option == "--help") {
            // Returns at once, before a file is read or a folder made. A faulty word ahead of
            // --help still throws first.
            return {.help = true};
        } else {
            throw std::invalid_argument(fmt::format("unknown argument \"{}\"; see --help", option));
        }
    }
    arguments.record = readFile("--record", recordFile);
    arguments.settings = readFile("--settings", settingsFile);
    // Comes last, so that an unreadable file leaves no new folder behind.
    makeFolder(arguments.dataDir);
    return arguments;
}

}  // namespace mg::desktop
