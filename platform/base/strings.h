#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mg {

std::string_view trimmed(std::string_view text);
std::string lowerCase(std::string_view text);  // ASCII letters only
std::string upperCase(std::string_view text);  // ASCII letters only
bool contains(std::string_view text, std::string_view piece);
std::string replaceAll(std::string_view text, std::string_view piece, std::string_view replacement);
std::vector<std::string> split(std::string_view text, char separator);  // keeps empty pieces

// A character is what a reader sees as one: a letter with its marks, or a whole emoji sequence.
int countCharacters(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

}  // namespace mg
