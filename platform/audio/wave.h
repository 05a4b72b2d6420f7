#pragma once

#include <optional>
#include <string_view>

namespace mg {

// The samples of a WAV file, in place.
struct Wave {
    int channels = 0;  // 1 or 2
    int bits = 0;      // 8 or 16
    int rate = 0;      // frames a second
    std::string_view samples;

    // Empty for anything but whole, uncompressed sound of those shapes.
    static std::optional<Wave> parse(std::string_view file);

    int frameBytes() const { return channels * bits / 8; }
    double seconds() const { return static_cast<double>(samples.size()) / frameBytes() / rate; }
};

}  // namespace mg
