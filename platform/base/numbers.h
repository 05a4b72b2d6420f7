#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace mg {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// White space around the text and a sign are allowed; anything else, or a value out of range, throws ParseError.
int parseInt(std::string_view text);
int64_t parseInt64(std::string_view text);
float parseFloat(std::string_view text);    // always finite
double parseDouble(std::string_view text);  // always finite
bool parseBool(std::string_view text);      // "true" or "false" in any letter case

// `decimals` digits after the point and at least `digits` before it. What is rounded is the number as it is written,
// so 2.675f gives "2.68"; halves go away from zero, and there is no "-0".
std::string formatFixed(float value, int decimals, int digits = 1);
std::string formatFixed(double value, int decimals, int digits = 1);
std::string formatPadded(int64_t value, int digits);  // 7, 2 gives "07"
// The shortest text that reads back as the same number: "2", "2.5".
std::string formatNumber(float value);
std::string formatNumber(double value);

// Both stop at the ends of int's range, and give 0 for what is not a number.
int roundToInt(double value);  // halves go to the even neighbour
int truncateToInt(double value);

}  // namespace mg
