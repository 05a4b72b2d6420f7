#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/content/bitmap.h"

namespace mg {

enum class Face : uint8_t { Regular, Bold, Devanagari, DevanagariBold, Symbols, Math, Emoji };

// Lengths are fractions of the font size, so one shaping serves every size.
struct ShapedGlyph {
    uint16_t id;
    int source;  // the first code point of the cluster that it belongs to
    float advance;
    Vec2 offset;
};

// Lengths are pixels.
struct GlyphRequest {
    Face face;
    uint16_t id;
    float size;
    float shift = 0;    // to the right, less than a pixel
    float outline = 0;  // how far the shape is grown on every side
    bool hinted = false;
};

// The typefaces. Each file is mapped when it is first needed; a missing one is a ContentError.
class Fonts {
public:
    explicit Fonts(std::string folder);
    ~Fonts();

    // The face for the character that `text` starts with.
    Face faceFor(std::span<const char32_t> text, bool bold);
    // The result holds until the next call.
    std::span<const ShapedGlyph> shape(Face face, std::span<const char32_t> text);
    // White, but for emoji. `corner` is set to where its top left lies from the pen, y down.
    Bitmap rasterise(const GlyphRequest& request, Vec2& corner);

private:
    struct Typeface;
    struct Libraries;

    Typeface& load(Face face);
    bool covers(Face face, char32_t code);

    std::string folder_;
    std::unique_ptr<Libraries> libraries_;
    std::array<std::unique_ptr<Typeface>, static_cast<size_t>(Face::Emoji) + 1> faces_;
    std::vector<ShapedGlyph> shaped_;
};

}  // namespace mg
