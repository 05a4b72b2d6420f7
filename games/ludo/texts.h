#pragma once

#include <string>
#include <string_view>

namespace mg::ludo {

std::string TruncateLongString(std::string_view str, int maxLength);
// A player's name as seats, rows and bubbles show it.
inline std::string shortName(std::string_view name) {
    return TruncateLongString(name, 8);
}

// "5.5" gives "5.50"; "20" and "20.00" stay. Throws ParseError for anything but a number.
std::string CheckAndFormatDecimal(std::string_view value);

// "01:10"; whole hours are dropped.
std::string ConvertSectoMin(float secs);
// The whole seconds past the minute.
float DisplayTime(float secs);

}  // namespace mg::ludo
