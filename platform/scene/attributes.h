#pragma once

#include <initializer_list>

#include "platform/base/geometry.h"
#include "platform/content/assets.h"
#include "platform/scene/scene_file.h"

namespace mg {

class Scene;

// Reads an element's attributes, and notes which were asked for. An empty one counts as absent, so that a template's
// parameter can be optional. Every failure is a SceneError with the file and line.
class Attributes {
public:
    // Colours and sprites need the scene.
    explicit Attributes(const Element& element, const Scene* scene = nullptr)
        : element_(element), scene_(scene), asked_(element.attributes.size()) {}

    std::optional<std::string_view> text(std::string_view name);
    bool has(std::string_view name) { return text(name).has_value(); }
    std::string_view required(std::string_view name);
    std::vector<std::string_view> words(std::string_view name);
    std::vector<float> numbers(std::string_view name);
    float number(std::string_view name, float fallback);
    int integer(std::string_view name, int fallback);
    bool flag(std::string_view name, bool fallback = false);
    Vec2 pair(std::string_view name, Vec2 fallback = {});  // one number stands for both
    Insets insets(std::string_view name);
    Vec2 side(std::string_view name, Vec2 fallback);  // "top-left" and the like, as fractions
    Color color(std::string_view name, Color fallback);
    std::vector<Color> colors(std::string_view name);
    Sprite sprite(std::string_view name);
    std::vector<Sprite> sprites(std::string_view name);
    Variables withPrefix(std::string_view prefix);  // named without it

    template <class T>
    T choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const auto given = text(name);
        if (!given) return fallback;
        for (const auto& [word, value] : choices) {
            if (word == *given) return value;
        }
        reject(name);
    }

    float toNumber(std::string_view name, std::string_view word) const;
    [[noreturn]] void reject(std::string_view name) const;
    // Fails for an attribute that nobody asked for.
    void finish() const;

private:
    const Element& element_;
    const Scene* scene_;
    std::vector<char> asked_;
};

std::optional<Vec2> sideNamed(std::string_view name);

}  // namespace mg
