/*
 * Turns tagged text into a flat list of characters and sprites, each carrying the size, weight and
 * color in force where it stands. Parser goes through the string once from left to right and keeps
 * the values of open tags on stacks. A tag that it cannot apply is kept as ordinary characters, so
 * bad markup is not an error. Parser decodes without checks, so parseRichText mends invalid UTF-8
 * before handing it over.
 */
#include "platform/text/rich_text.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/strings.h"

namespace mg {
namespace {

// Counts the opening bracket, so each one costs a short search at the most.
constexpr size_t kMaxTagLength = 64;
constexpr float kMaxSizeFactor = 100;

// The values of nested tags. Deeper than it has room for, the innermost replaces the one before it.
template <class T>
class TagStack {
public:
    // The base sits in slot 0, which push does not overwrite, so there is a value even with no tag
    // open.
    explicit TagStack(T base) { values_[0] = base; }

    void push(T value) {
        // Depth goes on counting past the last slot, so that closing tags still pair up with their
        // opening ones.
        ++depth_;
        top() = value;
    }
    // A stray closing tag at depth 0 changes nothing.
    void pop() { depth_ -= depth_ > 0; }
    T& top() { return values_[std::min(depth_, values_.size() - 1)]; }

private:
    std::array<T, 16> values_{};
    size_t depth_ = 0;
};

// Removes one pair of quotes; a quote on one side only is kept.
std::string_view unquoted(std::string_view value) {
    value = trimmed(value);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Takes the number off the front of `text`.
template <class T>
std::optional<T> takeNumber(std::string_view& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On failure the text is left as it was. Leading blanks and a plus sign count as failure, as
    // from_chars does not take them.
    if (error != std::errc()) return {};
    text.remove_prefix(end - text.data());
    return value;
}

class Parser {
public:
    Parser(float fontSize, std::vector<RichChar>& out) : fontSize_(fontSize), sizes_(fontSize), out_(out) {}

    // The text must be valid UTF-8. Each round adds at most one entry, so the limit is not
    // overshot.
    void read(std::string_view text) {
        while (!text.empty() && out_.size() < kMaxRichChars) {
            if (text.front() == '<') {
                const size_t end = text.substr(0, kMaxTagLength).find('>');
                // When apply refuses, the bracket itself is added below and reading goes on right
                // after it. For that, apply must leave the list and the stacks untouched whenever
                // it returns false.
                if (end != text.npos && apply(lowerCase(text.substr(1, end - 1)))) {
                    text.remove_prefix(end + 1);
                    continue;
                }
            }
            const char* next = text.data();
            add(utf8::unchecked::next(next));
            text.remove_prefix(next - text.data());
        }
    }

private:
    // A sprite index of -1 marks an ordinary character, which plainText relies on.
    void add(char32_t code) { out_.push_back({code, -1, sizes_.top(), boldDepth_ > 0, colors_.top()}); }

    bool apply(std::string_view tag) {
        // The name ends at the first equals sign or blank, so either may come before the value.
        // Bold, br and lt are matched against the whole tag and so take no value.
        const size_t split = tag.find_first_of("= ");
        const std::string_view name = tag.substr(0, split);
        const std::string_view value = split == tag.npos ? "" : unquoted(tag.substr(split + 1));

        if (name == "color") return openColor(value);
        if (name == "size") return openSize(value);
        if (name == "sprite") return addSprite(value);

        if (name == "/color") {
            colors_.pop();
        } else if (name == "/size") {
            sizes_.pop();
        } else if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b") {
            boldDepth_ -= boldDepth_ > 0;
        } else if (tag == "br") {
            add('\n');
        } else if (tag == "lt") {
            add('<');
        } else {
            return false;
        }
        return true;
    }

    bool openColor(std::string_view value) {
        const auto color = Color::parse(value);
        if (color) colors_.push(color);
        return color.has_value();
    }

    bool openSize(std::string_view value) {
        const auto number = takeNumber<float>(value);
        // from_chars also reads infinity and not-a-number, which must not become a size.
        if (!number || !std::isfinite(*number) || *number < 0) return false;
        if (!value.empty() && value != "%" && value != "px") return false;
        // Only the unit is left in value here. At a font size of 20, 150% gives 30, a bare 30 or
        // 30px also gives 30, and the cap is 2000.
        sizes_.push(std::min(value == "%" ? *number / 100 * fontSize_ : *number, fontSize_ * kMaxSizeFactor));
        return true;
    }

    bool addSprite(std::string_view value) {
        const auto index = takeNumber<int>(value);
        if (!index || *index < 0) return false;

        constexpr std::string_view kColor = "color=";
        std::optional<Color> tint;
        if (value = trimmed(value); !value.empty()) {
            if (value.starts_with(kColor)) tint = Color::parse(unquoted(value.substr(kColor.size())));
            // Anything after the index other than a readable color refuses the whole tag.
            if (!tint) return false;
        }
        // The code is Unicode's object replacement character. Only the tag's own tint is passed
        // on, not that of an enclosing color tag.
        out_.push_back({0xFFFC, *index, sizes_.top(), false, tint});
        return true;
    }

    float fontSize_;
    TagStack<float> sizes_;
    TagStack<std::optional<Color>> colors_{std::nullopt};
    int boldDepth_ = 0;
    std::vector<RichChar>& out_;
};

}  // namespace

// The parser turns each lt tag back into a bracket, so the text shows as written and its brackets
// open no tags.
std::string literal(std::string_view text) {
    return replaceAll(text, "<", "<lt>");
}

std::string plainText(std::string_view rich) {
    std::vector<RichChar> chars;
    // The sizes are thrown away, so any font size would do. The limit on characters applies here
    // as well.
    parseRichText(rich, 1, chars);
    std::string plain;
    for (const RichChar& c : chars) {
        if (c.sprite < 0) utf8::append(c.code, plain);
    }
    return plain;
}

void parseRichText(std::string_view text, float fontSize, std::vector<RichChar>& out) {
    out.clear();
    Parser parser(fontSize, out);
    if (utf8::is_valid(text.begin(), text.end())) return parser.read(text);

    // The blank completes a sequence that is cut short by the end of the text, which the library would throw at.
    const std::string padded = std::string(text) + ' ';
    std::string mended;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(mended));
    // Takes the added blank off again; it is valid by itself and so is still the last byte.
    mended.pop_back();
    parser.read(mended);
}

}  // namespace mg
