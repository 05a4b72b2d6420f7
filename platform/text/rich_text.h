#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace mg {

// Text from outside, such as a name, made safe to put between tags. Text without a "<" comes back as it is.
std::string literal(std::string_view text);

// What a reader sees of a rich text: no tags and no sprites, and "\n" for <br>.
std::string plainText(std::string_view rich);

// One code point or sprite, with the tags that hold for it.
struct RichChar {
    char32_t code = 0;
    int sprite = -1;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  // without one, a letter has the text's colour and a sprite its own
};

inline constexpr size_t kMaxRichChars = 20000;

// Replaces `out` with the first kMaxRichChars characters of any bytes at all. Tags are read in either letter case:
//
//     <color=red> <color=#RRGGBB> <color #RRGGBB> </color>    <size=27> <size=120%> </size>    <b> </b>
//     <br>    <sprite=0> <sprite=0 color=#RRGGBB>    <lt>, which is a "<"
//
// A tag that is not closed holds to the end, one that is not understood is text, and bad UTF-8 becomes U+FFFD.
void parseRichText(std::string_view text, float fontSize, std::vector<RichChar>& out);

}  // namespace mg
