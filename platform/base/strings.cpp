/*
 * Cleans, recases, searches and splits strings byte by byte, and counts or cuts UTF-8 text by the
 * characters that a reader sees. Counting and cutting share skipCharacter, which shortens a view
 * from the front for as long as the next code point joins the one before it. No state is kept
 * between calls. The result of trimmed points into the caller's text and must not outlive it,
 * while the strings returned elsewhere are copies.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <utility>

namespace mg {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kVirama = 0x094D;

// Marks, selectors and modifiers: what belongs to the character before it.
constexpr std::pair<char32_t, char32_t> kExtenders[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x0951, 0x0954}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF},   {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0x093A, 0x093B}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// The blocks from Devanagari to Malayalam all keep their signs in the same places.
bool isIndicSign(char32_t code) {
    if (code < 0x0900 || code > 0x0D7F) return false;
    // Each block is 0x80 long and starts at a multiple of 0x80, so the low seven bits give the
    // place in it: 0x09CD gives 0x4D, a sign.
    const char32_t place = code & 0x7F;
    return place <= 0x03 || place == 0x3C || (place >= 0x3E && place <= 0x4F) || (place >= 0x55 && place <= 0x57) ||
           place == 0x62 || place == 0x63;
}

bool isExtender(char32_t code) {
    const auto holds = [code](auto range) { return code >= range.first && code <= range.second; };
    // No range starts below 0x0300, so plain Latin text skips the search.
    return code >= 0x0300 && (isIndicSign(code) || std::ranges::any_of(kExtenders, holds));
}

bool isFlagHalf(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool isConsonant(char32_t code) {
    return (code >= 0x0915 && code <= 0x0939) || (code >= 0x0958 && code <= 0x095F);
}

// Takes one code point off the front. A byte that starts none counts as one.
char32_t takeCodePoint(std::string_view& text) {
    // The text must not be empty. At least one byte is taken, which is what lets the callers'
    // loops end.
    const unsigned char lead = text.front();
    const size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Keeps the payload bits of the lead byte: for three bytes 0x7F >> 3 is 0x0F, the low four.
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    size_t taken = 1;
    // Stops at a byte that continues nothing, so a sequence cut short gives kReplacement and the
    // next character still starts at its own lead byte.
    for (; taken < size && taken < text.size() && (text[taken] & 0xC0) == 0x80; ++taken) {
        code = code << 6 | (text[taken] & 0x3F);
    }
    text.remove_prefix(taken);
    return taken == size ? code : kReplacement;
}

void skipCharacter(std::string_view& text) {
    char32_t last = takeCodePoint(text);
    // Flag halves pair up only on the first pass, so four in a row make two flags, not one.
    for (bool second = true; !text.empty(); second = false) {
        // Looks ahead on a copy, so that a code point that does not join stays in the text.
        std::string_view rest = text;
        const char32_t next = takeCodePoint(rest);
        const bool joined = isExtender(next) || (last == kJoiner && next >= 0x0900) ||
                            (last == kVirama && isConsonant(next)) || (second && isFlagHalf(last) && isFlagHalf(next));
        if (!joined) return;
        text = rest;
        last = next;
    }
}

std::string shifted(std::string_view text, char first, char last, int distance) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= first && letter <= last) letter += distance;
    }
    return result;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    // Without this a blank or empty text would make substr throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string lowerCase(std::string_view text) {
    return shifted(text, 'A', 'Z', 'a' - 'A');
}

std::string upperCase(std::string_view text) {
    return shifted(text, 'a', 'z', 'A' - 'a');
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result;
    // An empty piece is found at every place and would loop for ever, so it replaces nothing.
    // Replacements are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (size_t at; !piece.empty() && (at = text.find(piece)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + piece.size());
    }
    result.append(text);
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator is a piece even when empty, so an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

int countCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) skipCharacter(text);
    return count;
}

std::string firstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    // A count of zero or less gives an empty string, and one past the end the whole text.
    for (; count > 0 && !rest.empty(); --count) skipCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace mg
