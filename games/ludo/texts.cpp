/*
 * Turns names, amounts and seconds into the short texts that the screens show.
 */
#include "games/ludo/texts.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::ludo {

std::string TruncateLongString(std::string_view str, int maxLength) {
    return firstCharacters(str, maxLength);
}

std::string CheckAndFormatDecimal(std::string_view value) {
    const double amount = parseDouble(value);
    if (amount != std::floor(amount)) return formatFixed(amount, 2);
    const size_t point = value.find('.');
    const std::string_view fraction = point == std::string_view::npos ? "" : value.substr(point + 1);
    // With nothing but zeros the search gives npos, and min turns that into the length: "20.00"
    // counts 2 zeros and keeps two decimals.
    const size_t zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
    return formatFixed(amount, static_cast<int>(std::min<size_t>(zeros, 8)));
}

std::string ConvertSectoMin(float secs) {
    // 3670 seconds leave 70 past the hour, which gives "01:10". Negative times give "00:00".
    const int whole = std::max(truncateToInt(secs), 0);
    return formatPadded(whole % 3600 / 60, 2) + ":" + formatPadded(whole % 60, 2);
}

float DisplayTime(float secs) {
    return std::floor(std::fmod(secs, 60.0f));
}

}  // namespace mg::ludo
