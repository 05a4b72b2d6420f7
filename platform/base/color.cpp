/*
 * Turns text into colors and back. A leading # selects the hex reader, and other text is looked up
 * by name after lowering its case, so names in the table must be lower case. Failure is an empty
 * result, never a default color.
 */
#include "platform/base/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/base/strings.h"

namespace mg {
namespace {

constexpr std::pair<std::string_view, Color> kNames[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"red", kRed},
    {"green", kGreen},
    {"yellow", kYellow},
    {"clear", kClear},
    {"blue", Color::hex(0x0000FF)},
    {"cyan", Color::hex(0x00FFFF)},
    {"magenta", Color::hex(0xFF00FF)},
    {"orange", Color::hex(0xFF8000)},
    {"purple", Color::hex(0xA020F0)},
    {"grey", Color::hex(0x808080)},
    {"gray", Color::hex(0x808080)},
};

std::optional<Color> parseHex(std::string_view digits) {
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // Reading stops at the first character that is no hex digit, so the end must be reached for
    // the whole text to count.
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    switch (digits.size()) {
        // Multiplying by 17 doubles a hex digit: 8 becomes 136, or 0x88, and F becomes 255.
        case 3: return Color::bytes((bits >> 8 & 15) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
        case 6: return Color::hex(bits);
        // The lowest byte is alpha, so 80 in hex gives 128 / 255, about 0.5.
        case 8: return Color::hex(bits >> 8).withAlpha((bits & 255) / 255.0f);
        default: return {};
    }
}

long toByte(float channel) {
    // Clamping first keeps each channel to two hex digits.
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) return parseHex(text.substr(1));
    const std::string wanted = lowerCase(text);
    for (const auto& [name, color] : kNames) {
        if (name == wanted) return color;
    }
    return {};
}

std::string Color::toHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}", toByte(r), toByte(g), toByte(b));
}

}  // namespace mg
