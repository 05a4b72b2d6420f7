/*
 * Converts with from_chars and to_chars, which ignore the locale. The parse functions share one
 * template that accepts the whole trimmed text or throws. Fixed formatting works on decimal digits
 * as text, starting from the shortest form, so binary rounding errors don't show.
 */
#include "platform/base/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/strings.h"

namespace mg {
namespace {

[[noreturn]] void reject(std::string_view text, std::string_view kind) {
    constexpr int kLongestQuote = 40;
    throw ParseError('"' + firstCharacters(text, kLongestQuote) + "\" is not " + std::string(kind));
}

template <class T>
T parse(std::string_view text, std::string_view kind) {
    std::string_view number = trimmed(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so is rejected.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end check refuses leftovers such as "12px", and isfinite refuses "inf" and "nan", which
    // from_chars would accept.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) reject(text, kind);
    return value;
}

template <class T>
std::string shortestDecimal(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals zero, so it loses its sign here.
    if (value == 0) return "0";
    std::array<char, 352> text;  // the smallest double has 324 decimals
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

// Adds one to a decimal number held as text: "199" becomes "200", and "99" grows to "100".
void addOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

template <class T>
std::string fixed(T value, int decimals, int digits) {
    if (!std::isfinite(value)) return shortestDecimal(value);
    const size_t kept = std::max(decimals, 0);
    std::string text = shortestDecimal(std::abs(value));
    const size_t point = std::min(text.find('.'), text.size());
    text.erase(point, 1);
    // With the point removed, 2.675 is "2675". For two decimals the digit at index 3 is 5, so
    // "267" goes up to "268" and ends as "2.68".
    const bool roundsUp = text.size() > point + kept && text[point + kept] >= '5';
    text.resize(point + kept, '0');
    if (roundsUp) addOne(text);

    // Judged after rounding, so -0.004 with two decimals gives "0.00".
    const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
    const size_t shortest = std::max(digits, 1) + kept;
    if (text.size() < shortest) text.insert(0, shortest - text.size(), '0');
    // Counted from the right, since rounding up may have added a digit in front: 9.99 with one
    // decimal becomes "100", then "10.0".
    if (kept > 0) text.insert(text.size() - kept, 1, '.');
    return negative ? '-' + text : text;
}

}  // namespace

int parseInt(std::string_view text) {
    return parse<int>(text, "an integer");
}

int64_t parseInt64(std::string_view text) {
    return parse<int64_t>(text, "an integer");
}

float parseFloat(std::string_view text) {
    return parse<float>(text, "a number");
}

double parseDouble(std::string_view text) {
    return parse<double>(text, "a number");
}

bool parseBool(std::string_view text) {
    const std::string word = lowerCase(trimmed(text));
    if (word != "true" && word != "false") reject(text, "true or false");
    return word == "true";
}

std::string formatFixed(float value, int decimals, int digits) {
    return fixed(value, decimals, digits);
}

std::string formatFixed(double value, int decimals, int digits) {
    return fixed(value, decimals, digits);
}

std::string formatPadded(int64_t value, int digits) {
    std::string text = std::to_string(value);
    const int sign = value < 0;
    // Zeros go behind the sign, which does not count as a digit: -7 with 3 digits gives "-007".
    text.insert(sign, std::max(digits + sign - static_cast<int>(text.size()), 0), '0');
    return text;
}

std::string formatNumber(float value) {
    return shortestDecimal(value);
}

std::string formatNumber(double value) {
    return shortestDecimal(value);
}

int roundToInt(double value) {
    // nearbyint follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives
    // 4.
    return truncateToInt(std::nearbyint(value));
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, because converting a double outside int's range is
    // undefined. NaN would pass through the clamp, so it is handled first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace mg
