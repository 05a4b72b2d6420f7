#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/content/assets.h"
#include "platform/text/fonts.h"
#include "platform/text/rich_text.h"

namespace mg {

// A rich text shaped into glyphs and set in lines. Lengths are the text's own units at the full font size, from the top
// left of its block with y running down; scale() then shrinks the whole. It reuses its memory.
class TextLayout {
public:
    // Fractions of the font size. Capitals stand in the middle of a line's height.
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kCapHeight = 0.714f;
    static constexpr float kDescent = (kLineHeight - kCapHeight) / 2;
    static constexpr float kSpriteHeight = 0.92f;
    static constexpr float kSpriteMargin = 0.05f;

    enum class Kind : uint8_t { Letter, Sprite, Space, Break };

    struct Glyph {
        Kind kind = Kind::Letter;
        Face face = Face::Regular;
        uint16_t id = 0;  // in the face, or of a sprite
        int source = 0;   // the first code point of its cluster
        float size = 0;
        float advance = 0;
        Vec2 offset;  // y up
        std::optional<Color> color;
    };

    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;  // without the blanks at its end
        float size = 0;   // of its largest glyph
        float baseline = 0;
        bool ellipsis = false;
    };

    struct Font {
        float size = 36;
        bool bold = false;
        float lineSpacing = 1;
    };

    struct Bounds {
        Vec2 size;  // 0 is unbounded
        bool wrap = false;
        float minScale = 1;
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    using SpriteSource = std::function<Sprite(int index)>;

    void shape(Fonts& fonts, std::string_view text, Font font, const SpriteSource& sprites = {});
    Vec2 measure(float widthLimit);  // 0 does not wrap
    // Shrinks the text until it fits, and cuts it if the smallest scale is not enough.
    void fit(Fonts& fonts, const Bounds& bounds);

    // Of the last fit.
    const std::vector<Line>& lines() const { return lines_; }
    float scale() const { return scale_; }
    float height() const { return heightOf(lines_); }
    bool isCut() const { return cut_; }

    std::span<const Glyph> glyphs(const Line& line) const;
    Glyph ellipsis(const Line& line) const;
    const Sprite& sprite(const Glyph& glyph) const { return sprites_[glyph.id]; }

    // Carets, by the number of code points before them.
    const Line& lineOf(int index) const;
    float caretOffset(int index) const;  // from the start of its line
    int caretIndex(const Line& line, float offset) const;

private:
    void addSprite(int index, const SpriteSource& sprites);
    int addRun(Fonts& fonts, int begin);
    bool breakLines(float width, std::vector<Line>& lines) const;
    void addLine(int begin, int end, std::vector<Line>& lines) const;
    bool fitsAt(float scale, const Bounds& bounds, bool wholeWords);
    void cut(Fonts& fonts, Vec2 room);
    bool startsCluster(int glyph) const;
    static float heightOf(std::span<const Line> lines);
    static float neededHeight(std::span<const Line> lines);

    Font font_;
    std::vector<RichChar> chars_;
    std::vector<char32_t> codes_;
    std::vector<Glyph> glyphs_;
    std::vector<Sprite> sprites_;
    std::vector<Line> lines_;
    std::vector<Line> measuredLines_;
    std::optional<float> measuredWidth_;
    std::optional<Bounds> fitted_;
    ShapedGlyph ellipsis_{};
    float scale_ = 1;
    bool cut_ = false;
};

}  // namespace mg
