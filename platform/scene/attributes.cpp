/*
 * Reads an element's attributes as typed values and remembers which ones were asked for. Most
 * readers reach the raw value through text(), which marks it in `asked_`, a list that runs
 * parallel to the element's attributes; what cannot be read ends in an error that names the
 * element or the offending word. finish() comes last and fails on a filled attribute that was
 * never asked for, so a caller must ask for all it supports. Colours and sprites also need the
 * scene.
 */
#include "platform/scene/attributes.h"

#include <fmt/format.h>

#include "platform/base/numbers.h"
#include "platform/scene/scene_state.h"

namespace mg {

// Sides are fractions of a box with y running up, so "top-left" is (0, 1). An unknown name gives
// nothing, which lets side() try numbers instead.
std::optional<Vec2> sideNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Vec2> kSides[] = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
        {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};
    for (const auto& [word, side] : kSides) {
        if (word == name) return side;
    }
    return {};
}

std::optional<std::string_view> Attributes::text(std::string_view name) {
    const auto* const all = element_.attributes.data();
    for (size_t i = 0, count = asked_.size(), length = name.size(); i < count; ++i) {
        if (all[i].first.size() != length || all[i].first != name) continue;
        asked_[i] = true;
        // An empty value counts as absent, and the search goes on to a later attribute of the same
        // name. The view points into the element, so it must not outlive it.
        if (!all[i].second.empty()) return all[i].second;
    }
    return {};
}

std::string_view Attributes::required(std::string_view name) {
    if (const auto given = text(name)) return *given;
    element_.fail(fmt::format("<{}> needs {}", element_.name, name));
}

std::vector<std::string_view> Attributes::words(std::string_view name) {
    constexpr std::string_view kSeparators = " ,\t\n";
    std::vector<std::string_view> found;
    const auto all = text(name);
    if (!all) return found;
    for (size_t start = all->find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = all->find_first_of(kSeparators, start);
        // In "a, b" the last word has no separator after it, so `end` is npos: substr() stops at
        // the end of the text and the next search ends the loop. Runs of separators yield no empty
        // words.
        found.push_back(all->substr(start, end - start));
        start = all->find_first_not_of(kSeparators, end);
    }
    return found;
}

float Attributes::toNumber(std::string_view name, std::string_view word) const {
    try {
        return parseFloat(word);
    } catch (const ParseError&) {
        // Turns the parser's error into one that shows the element and the attribute; `name`
        // serves only for this message.
        reject(name);
    }
}

std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string_view word : words(name)) values.push_back(toNumber(name, word));
    return values;
}

float Attributes::number(std::string_view name, float fallback) {
    const auto given = text(name);
    return given ? toNumber(name, *given) : fallback;
}

int Attributes::integer(std::string_view name, int fallback) {
    if (!has(name)) return fallback;
    const float value = number(name, 0);
    // Whole numbers written as "3.0" pass, while 2.5 is refused.
    if (value != std::floor(value)) reject(name);
    return truncateToInt(value);
}

bool Attributes::flag(std::string_view name, bool fallback) {
    return has(name) ? choice(name, fallback, {{"true", true}, {"false", false}, {"1", true}, {"0", false}}) : fallback;
}

Vec2 Attributes::pair(std::string_view name, Vec2 fallback) {
    if (!has(name)) return fallback;
    const std::vector<float> values = numbers(name);
    if (values.empty() || values.size() > 2) reject(name);
    // A single number serves for both: "3" gives (3, 3) and "3 4" gives (3, 4). A value of nothing
    // but separators has no numbers and was refused above.
    return {values.front(), values.back()};
}

Insets Attributes::insets(std::string_view name) {
    if (!has(name)) return {};
    const std::vector<float> values = numbers(name);
    const size_t count = values.size();
    if (count != 1 && count != 2 && count != 4) reject(name);
    // The remainder repeats short lists: "5" gives 5 four times, and "1 2" gives 1, 2, 1, 2. Three
    // values are refused, as the fourth would wrap round to the first.
    return {values[0], values[1 % count], values[2 % count], values[3 % count]};
}

Vec2 Attributes::side(std::string_view name, Vec2 fallback) {
    const auto given = text(name);
    if (!given) return fallback;
    const std::optional<Vec2> named = sideNamed(*given);
    return named ? *named : pair(name);
}

Color Attributes::color(std::string_view name, Color fallback) {
    const std::vector<Color> given = colors(name);
    if (given.size() > 1) reject(name);
    return given.empty() ? fallback : given.front();
}

std::vector<Color> Attributes::colors(std::string_view name) {
    std::vector<Color> found;
    for (const std::string_view word : words(name)) {
        // Needs an Attributes made with a scene. An absent attribute has no words, so the scene is
        // not touched then.
        const std::optional<Color> color = scene_->internals().file.color(word);
        if (!color) reject(name);
        found.push_back(*color);
    }
    return found;
}

Sprite Attributes::sprite(std::string_view name) {
    const std::vector<Sprite> given = sprites(name);
    if (given.size() > 1) reject(name);
    // Null when the attribute is absent, so callers must expect it.
    return given.empty() ? nullptr : given.front();
}

std::vector<Sprite> Attributes::sprites(std::string_view name) {
    std::vector<Sprite> found;
    for (const std::string_view word : words(name)) {
        // The failure names the missing sprite, not the attribute that asked for it.
        if (!found.emplace_back(scene_->trySprite(word))) element_.fail(fmt::format("no sprite \"{}\"", word));
    }
    return found;
}

Variables Attributes::withPrefix(std::string_view prefix) {
    Variables found;
    for (size_t i = 0; i < asked_.size(); ++i) {
        const auto& [name, value] = element_.attributes[i];
        if (!name.starts_with(prefix)) continue;
        asked_[i] = true;
        // With the prefix "on-", an attribute "on-tap" is returned as "tap". Unlike text(), this
        // keeps empty values too.
        found.emplace_back(name.substr(prefix.size()), value);
    }
    return found;
}

// Callers count on this not returning: colors() dereferences its optional straight afterwards.
void Attributes::reject(std::string_view name) const {
    const std::string* value = lookUp(element_.attributes, name);
    element_.fail(fmt::format("<{}> cannot have {}=\"{}\"", element_.name, name, value ? *value : ""));
}

void Attributes::finish() const {
    for (size_t i = 0; i < asked_.size(); ++i) {
        const auto& [name, value] = element_.attributes[i];
        // An unknown attribute with an empty value is let through, in line with text() treating it
        // as absent.
        if (!asked_[i] && !value.empty()) element_.fail(fmt::format("<{}> has no attribute {}", element_.name, name));
    }
}

}  // namespace mg
