/*
 * Shapes a string into glyphs, fits them to the node and paints shadow, outline, glyphs and caret,
 * in that order. Two stages share layout_: shaped() repeats the shaping only after stale_ was set,
 * while fitted() fits to the node's present size on each call and works out scroll_. Block then
 * turns the layout's own units into node coordinates, for drawing and for finding the caret under
 * a pixel alike. Because fitted() updates scroll_, it has to run before a Block is built.
 */
#include "platform/ui/text.h"

#include "platform/scene/engine.h"
#include "platform/text/glyph_painter.h"
#include "platform/text/text_layout.h"

namespace mg {
namespace {

using Glyph = TextLayout::Glyph;

// Fractions of the font size.
constexpr float kShadowDrop = 0.06f;
constexpr float kCaretWidth = 0.06f;

float fractionOf(Text::Align align) {
    return align == Text::Align::Start ? 0 : align == Text::Align::Center ? 0.5f : 1;
}

// Where a fitted layout lies in its node.
struct Block {
    const TextLayout& layout;
    Rect box;
    const Text::Style& style;
    float scroll;

    // The left end of the line's baseline. What is too wide starts at the left; what is too tall is centred.
    Vec2 start(const TextLayout::Line& line) const {
        const Vec2 spare = box.size() - Vec2{line.width, layout.height()} * layout.scale();
        // A box without width anchors the line instead: a centred line of 100 gets left = -50,
        // half on each side. In a box of 80 the same line gets 0.
        const float left = (box.size().x > 0 ? std::max(spare.x, 0.0f) : spare.x) * fractionOf(style.horizontal);
        // Text 70 tall in a box of 50 gets above = -10, so 10 stick out at the top and at the
        // bottom.
        const float above = spare.y * (spare.y < 0 && box.size().y > 0 ? 0.5f : fractionOf(style.vertical));
        return {box.min.x + left - scroll, box.max.y - above - line.baseline * layout.scale()};
    }

    // Spaces only advance the pen. The pen handed to visit includes the glyph's offset, except for
    // the ellipsis, which follows the line's last glyph.
    void forEachGlyph(auto visit) const {
        for (const TextLayout::Line& line : layout.lines()) {
            Vec2 pen = start(line);
            for (const Glyph& glyph : layout.glyphs(line)) {
                if (glyph.kind != TextLayout::Kind::Space) visit(glyph, pen + glyph.offset * layout.scale());
                pen.x += glyph.advance * layout.scale();
            }
            if (line.ellipsis) visit(layout.ellipsis(line), pen);
        }
    }

    // From one offset on a line to another, as tall as a caret and kept inside the box.
    Rect span(const TextLayout::Line& line, float from, float to) const {
        // The offsets are in unscaled layout units. At a size of 100 the span reaches from 20
        // below the baseline to 92 above; only its sides are held inside the box.
        const float size = line.size * layout.scale();
        const Vec2 pen = start(line);
        return {{std::max(pen.x + from * layout.scale(), box.min.x), pen.y - size * 0.2f},
                {std::min(pen.x + to * layout.scale(), box.max.x), pen.y + size * 0.92f}};
    }
};

void drawSprite(Painter& painter, const Sprite& sprite, Vec2 pen, float fontSize, Pixel ink) {
    const Vec2 size = sprite->size() * (TextLayout::kSpriteHeight * fontSize / sprite->size().y);
    // Centred on the height of the capitals, so a taller sprite sticks out equally above them and
    // below the baseline.
    const Vec2 min = pen + Vec2{TextLayout::kSpriteMargin * fontSize, (TextLayout::kCapHeight * fontSize - size.y) / 2};
    if (!painter.isVisible({min, min + size})) return;
    painter.addQuad(painter.atlas().picture(sprite, size * painter.pixelsPerUnit()), {min, min + size}, ink);
}

void drawCaret(Painter& painter, const Block& block, Text::Caret caret, Color color) {
    const Region white = painter.atlas().white();
    if (caret.selectsAll) {
        for (const TextLayout::Line& line : block.layout.lines()) {
            painter.addQuad(white, block.span(line, 0, line.width), painter.ink(color.withAlpha(color.a * 0.3f)));
        }
    } else if (caret.lit) {
        const float offset = block.layout.caretOffset(caret.index);
        Rect bar = block.span(block.layout.lineOf(caret.index), offset, offset);
        const float pixel = 1 / painter.pixelsPerUnit().x;
        // Rounded to whole pixels, and at least one, so that the bar never vanishes. Font size 20
        // at 2 pixels a unit gives 2.4 pixels, hence 2, which is 1 unit.
        bar.max.x = bar.min.x + std::max(std::round(block.style.fontSize * kCaretWidth / pixel), 1.0f) * pixel;
        painter.addQuad(white, bar, painter.ink(color));
    }
}

}  // namespace

Text::Text(Node& node) : Widget(node) {}

// Defaulted here, where TextLayout is a complete type, as destroying layout_ requires.
Text::~Text() = default;

void Text::setText(std::string_view text) {
    // Setting the same text again, as a caller may do on every caret move, costs neither shaping
    // nor layout.
    if (text == text_) return;
    text_ = text;
    stale_ = true;
    node().invalidateLayout();
}

void Text::setStyle(const Style& style) {
    if (style == style_) return;
    style_ = style;
    stale_ = true;
    node().invalidateLayout();
}

void Text::setFontSize(float size) {
    Style style = style_;
    style.fontSize = size;
    setStyle(style);
}

Vec2 Text::measure(float widthLimit) {
    return text_.empty() ? Vec2{} : shaped().measure(widthLimit);
}

bool Text::isCut() {
    return !text_.empty() && fitted().isCut();
}

float Text::fittedFontSize() {
    return style_.fontSize * fitted().scale();
}

int Text::caretIndexAt(Vec2 pixel) {
    // Braced initialisers are evaluated in order, so fitted() has brought scroll_ up to date
    // before it is read.
    const Block block{fitted(), node().rect(), style_, scroll_};
    const Vec2 point = node().toScreen().inverse()(pixel);
    // Takes the line whose middle is nearest in height, so a point above or below the text still
    // finds one.
    const auto line = std::ranges::min(block.layout.lines(), {}, [&](const TextLayout::Line& candidate) {
        return std::abs(block.span(candidate, 0, 0).center().y - point.y);
    });
    // Back to unscaled units: at scale 0.5, a point 30 to the right of the start is offset 60.
    return block.layout.caretIndex(line, (point.x - block.start(line).x) / block.layout.scale());
}

std::optional<Vec2> Text::preferredSize(float widthLimit) {
    return measure(style_.wrap ? widthLimit : 0);
}

void Text::copyTo(Node& clone) const {
    Text& copy = clone.add<Text>();
    copy.setStyle(style_);
    copy.setText(text_);
    copy.setColor(color_);
}

TextLayout& Text::shaped() {
    if (!layout_) layout_ = std::make_unique<TextLayout>();
    if (stale_) {
        // Sprite numbers in the text count from firstGlyph: with firstGlyph 10, index 2 asks the
        // scene for glyph 12.
        layout_->shape(engine().fonts(), text_, {style_.fontSize, style_.bold, style_.lineSpacing},
                       [this](int index) { return scene().glyph(index + style_.firstGlyph); });
        stale_ = false;
    }
    return *layout_;
}

TextLayout& Text::fitted() {
    TextLayout& layout = shaped();
    const Vec2 size = node().size();
    // With a caret and no wrapping, the width is left out of the fit and the line scrolls sideways
    // instead.
    const bool scrolls = caret_ && !style_.wrap;
    // A minimum of 12 for font size 24 allows a scale down to 0.5, which is also the floor when no
    // minimum is set.
    const float minScale = style_.minFontSize > 0 ? style_.minFontSize / style_.fontSize : 0.5f;
    layout.fit(engine().fonts(), {{scrolls ? 0 : size.x, size.y}, style_.wrap, minScale});

    if (scrolls) {
        const float room = size.x - style_.fontSize * kCaretWidth;
        const float caret = layout.caretOffset(caret_->index) * layout.scale();
        const float end = layout.caretOffset(kMaxRichChars) * layout.scale();
        // Moves no further than the caret needs. With room 100, caret 130, end 150 and no scroll
        // yet, it becomes 30, which puts the caret at the right edge. If deleting brings caret and
        // end to 110, it falls back to 10, leaving no needless gap.
        scroll_ = std::max(std::min({std::max(scroll_, caret - room), caret, end - room}), 0.0f);
    } else {
        scroll_ = 0;
    }
    return layout;
}

// Whether it stood elsewhere in the frame before.
bool Text::isMoving(const Transform& placement) {
    const long frame = engine().clock().frame;
    // Further draws within one frame keep the first answer. After a frame in which it was not
    // drawn, the text counts as still.
    if (frame != lastDrawnFrame_) {
        moving_ = frame == lastDrawnFrame_ + 1 && (placement.origin != lastPlacement_.origin ||
                                                   placement.x != lastPlacement_.x || placement.y != lastPlacement_.y);
    }
    lastDrawnFrame_ = frame;
    lastPlacement_ = placement;
    return moving_;
}

void Text::draw(Painter& painter) {
    if ((text_.empty() && !caret_) || color_.a <= 0) return;
    const Rect box = node().rect();
    // One font size of margin allows for glyphs, shadow and outline that reach beyond the box. A
    // box lacking width or height says nothing about where the text lies, so it is not used for
    // culling.
    const Vec2 margin{style_.fontSize, style_.fontSize};
    const bool bounded = box.size().x > 0 && box.size().y > 0;
    if (bounded && !painter.isVisible({box.min - margin, box.max + margin})) return;

    const TextLayout& layout = fitted();
    const Block block{layout, box, style_, scroll_};
    const float scale = layout.scale();
    GlyphPainter glyphs(painter, engine().fonts(), isMoving(painter.toScreen()));
    const auto inkOf = [&](Color color) { return painter.ink(color.withAlpha(color.a * color_.a)); };
    const auto isScrolledOut = [&](const Glyph& glyph, Vec2 pen) {
        // Glyphs are dropped whole, not clipped, so a small overhang is tolerated: 0.06 of the
        // size, or 1.2 units at size 20.
        const float slack = glyph.size * scale * kCaretWidth;
        return caret_ && (pen.x < box.min.x - slack || pen.x + glyph.advance * scale > box.max.x + slack);
    };

    const float outline = style_.outline.a > 0 ? style_.outlineWidth * scale : 0;
    const auto drawBacking = [&](Color color, float drop) {
        if (color.a <= 0) return;
        const Pixel ink = inkOf(color);
        block.forEachGlyph([&](const Glyph& glyph, Vec2 pen) {
            // Sprites and emoji get neither shadow nor outline.
            if (glyph.kind == TextLayout::Kind::Sprite || glyph.face == Face::Emoji || isScrolledOut(glyph, pen))
                return;
            const float size = glyph.size * scale;
            glyphs.draw(glyph.face, glyph.id, pen - Vec2{0, drop * size}, size, outline, ink);
        });
    };
    // Each backing covers the whole text before the next pass, so no outline lies over a
    // neighbouring glyph. The shadow is drawn with the outline's width too, matching the outlined
    // shape, and at size 50 it drops by 3 units.
    drawBacking(style_.shadow, kShadowDrop);
    drawBacking(style_.outline, 0);

    const Pixel plain = painter.ink(color_);
    block.forEachGlyph([&](const Glyph& glyph, Vec2 pen) {
        if (isScrolledOut(glyph, pen)) return;
        const float size = glyph.size * scale;
        if (glyph.kind == TextLayout::Kind::Sprite) {
            drawSprite(painter, layout.sprite(glyph), pen, size, inkOf(glyph.color.value_or(kWhite)));
        } else {
            // Emoji take white ink, so the text's colour reaches them only through its alpha. A
            // glyph's own colour goes before the text's, but still fades with it.
            const Pixel ink = glyph.face == Face::Emoji ? inkOf(kWhite) : glyph.color ? inkOf(*glyph.color) : plain;
            glyphs.draw(glyph.face, glyph.id, pen, size, 0, ink);
        }
    });
    if (caret_) drawCaret(painter, block, *caret_, color_);
}

}  // namespace mg
