#pragma once

#include <string>
#include <string_view>

namespace mg::rummy {

std::string CapitalizePlayerNameFirstLetter(std::string_view name);
std::string GetShortenPlayerName(std::string_view playerName);
// Shortened, capitalised, and safe to put between tags.
std::string shownName(std::string_view name);

}  // namespace mg::rummy
