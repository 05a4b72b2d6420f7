/*
 * Prepares player names for display by cutting long ones, evening out their case and escaping
 * them.
 */
#include "games/rummy/state/names.h"

#include "platform/base/strings.h"
#include "platform/text/rich_text.h"

namespace mg::rummy {

std::string CapitalizePlayerNameFirstLetter(std::string_view name) {
    return name.empty() ? "" : upperCase(name.substr(0, 1)) + lowerCase(name.substr(1));
}

std::string GetShortenPlayerName(std::string_view playerName) {
    // Nine characters stay whole; ten become the first six and three dots.
    return countCharacters(playerName) < 10 ? std::string(playerName) : firstCharacters(playerName, 6) + "...";
}

std::string shownName(std::string_view name) {
    // Escaping comes last, so shortening cannot cut an escape in half.
    return literal(CapitalizePlayerNameFirstLetter(GetShortenPlayerName(name)));
}

}  // namespace mg::rummy
