/*
 * A color as four floats, with conversions from bytes, blending and a few constants. Nothing here
 * clamps, so values outside 0 to 1 pass through until toHex limits them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

// Channels run from 0 to 1.
struct Color {
    // The default is opaque white, which leaves another color unchanged when multiplied with it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color hex(uint32_t rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "green", in either letter case.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string toHex() const;  // "#RRGGBB"

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

// Alpha is blended like the other channels, and t beyond 0 to 1 extrapolates.
constexpr Color lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kYellow{1, 0.92f, 0.016f};
// Black as well as transparent, so a lerp from white to this darkens while it fades; withAlpha(0)
// keeps the hue.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace mg
