/*
 * Turns rich text into glyphs once, then sets those glyphs in lines anew for whatever width or
 * scale is tried. shape() comes first: it fills chars_ and codes_, which share their indices, and
 * makes glyphs_ from them, where source leads back to the character. measure() and fit() both
 * break lines through breakLines() and addLine(), but into separate lists, so measuring leaves the
 * last fit alone. Lines are index ranges into glyphs_ and mean nothing after the next shape(). The
 * carets go the other way, from places in the lines back to characters.
 */
#include "platform/text/text_layout.h"

#include <limits>

namespace mg {
namespace {

// Comparing with infinity lets a side without a limit go through the same tests as one with a
// limit.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// A text must fit the size that it was measured at, whatever the rounding on the way.
constexpr float kTolerance = 1.001f;
constexpr char32_t kJoiner = 0x200D;

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// Marks, joiners, selectors, skin tones and tags, which go with the character before them.
bool isAttached(char32_t code) {
    return (code >= 0x300 && code <= 0x36F) || code == 0x200C || code == kJoiner || code == 0x20E3 ||
           (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x1F3FB && code <= 0x1F3FF) ||
           (code >= 0xE0020 && code <= 0xE007F);
}

// Glyphs keep their full size while scales are tried; the room grows instead. At scale 0.5, a side
// of 100 gives 200 units, or 200.2 with the tolerance.
Vec2 roomAt(float scale, Vec2 size) {
    const auto side = [&](float length) { return length == 0 ? kUnbounded : length / scale * kTolerance; };
    return {side(size.x), side(size.y)};
}

}  // namespace

void TextLayout::shape(Fonts& fonts, std::string_view text, Font font, const SpriteSource& sprites) {
    font_ = font;
    // A negative size or NaN fails the comparison and becomes 0.
    font_.size = font.size > 0 ? std::min(font.size, 1e6f) : 0;
    // Both caches are keyed by width or bounds, not by text, so without these resets a new text
    // would keep the old lines.
    measuredWidth_.reset();
    fitted_.reset();
    glyphs_.clear();
    sprites_.clear();
    codes_.clear();
    parseRichText(text, font_.size, chars_);
    // A tab becomes a blank here, before isControl() could drop it.
    for (const RichChar& c : chars_) codes_.push_back(c.code == '\t' ? ' ' : c.code);

    for (int i = 0; i < std::ssize(chars_);) {
        if (chars_[i].sprite >= 0) {
            addSprite(i++, sprites);
        } else if (isControl(codes_[i])) {
            // The break keeps the size at its place, from which addLine() gives an empty line its
            // height. Other control characters leave no glyph but still count in the source
            // indices.
            if (codes_[i] == '\n') glyphs_.push_back({.kind = Kind::Break, .source = i, .size = chars_[i].size});
            ++i;
        } else {
            i = addRun(fonts, i);
        }
    }
}

void TextLayout::addSprite(int index, const SpriteSource& sprites) {
    const RichChar& c = chars_[index];
    Sprite sprite = sprites ? sprites(c.sprite) : nullptr;
    if (!sprite) return;
    // A picture twice as wide as it is high takes 0.92 * 2 + 2 * 0.05 = 1.94 font sizes.
    const float width = kSpriteHeight * sprite->size().x / sprite->size().y + 2 * kSpriteMargin;
    // The id is the place in sprites_, not the number in the tag, and must be taken before the
    // push below. kMaxRichChars keeps it within 16 bits.
    const auto id = static_cast<uint16_t>(sprites_.size());
    glyphs_.push_back({Kind::Sprite, {}, id, index, c.size, width * c.size, {}, c.color});
    sprites_.push_back(std::move(sprite));
}

// Shapes as many characters as share one face, and returns where they end.
int TextLayout::addRun(Fonts& fonts, int begin) {
    const std::span codes(codes_);
    const auto faceAt = [&](int i) { return fonts.faceFor(codes.subspan(i), font_.bold || chars_[i].bold); };
    const Face face = faceAt(begin);
    int end = begin + 1;
    for (; end < std::ssize(codes) && chars_[end].sprite < 0 && !isControl(codes[end]); ++end) {
        // Keeps a joined emoji in one run even if the part after the joiner would get another face
        // by itself, such as U+2640.
        const bool joined = face == Face::Emoji && codes[end - 1] == kJoiner && codes[end] >= 0x2000;
        if (!joined && !isAttached(codes[end]) && faceAt(end) != face) break;
    }

    for (const ShapedGlyph& shaped : fonts.shape(face, codes.subspan(begin, end - begin))) {
        const int source = begin + shaped.source;
        // Size and colour are looked up for each glyph, so a change of either does not end a run;
        // bold does when it changes the face.
        const RichChar& c = chars_[source];
        const Kind kind = codes[source] == ' ' ? Kind::Space : Kind::Letter;
        glyphs_.push_back(
            {kind, face, shaped.id, source, c.size, shaped.advance * c.size, shaped.offset * c.size, c.color});
    }
    return end;
}

// Glyphs with the same source belong together and must not be parted. The index just past the last
// glyph counts as a start, since cut() asks about i + 1.
bool TextLayout::startsCluster(int glyph) const {
    return glyph == 0 || glyph == std::ssize(glyphs_) || glyphs_[glyph].source != glyphs_[glyph - 1].source;
}

// Returns whether every word stayed whole.
bool TextLayout::breakLines(float width, std::vector<Line>& lines) const {
    lines.clear();
    const int count = static_cast<int>(glyphs_.size());
    bool whole = true;
    int begin = 0;
    int wordStart = 0;
    int clusterStart = 0;
    float used = 0;
    for (int i = 0; i < count; ++i) {
        const Glyph& glyph = glyphs_[i];
        if (glyph.kind == Kind::Break) {
            addLine(begin, i, lines);
            begin = i + 1;
            used = 0;
            continue;
        }
        used += glyph.advance;
        // Blanks add to the width used but do not end a line themselves, so they may hang over its
        // edge.
        if (glyph.kind == Kind::Space) continue;

        if (startsCluster(i)) {
            clusterStart = i;
            if (i > 0 && (glyphs_[i - 1].kind == Kind::Space || glyphs_[i - 1].face == Face::Emoji)) wordStart = i;
        }
        // With advances of 10 and a width of 35, "ab cd" overflows at "c" with 40 and is broken
        // before it. Asking for clusterStart > begin leaves at least one cluster in a line,
        // however narrow, so the loop gets on.
        if (used > width && clusterStart > begin) {
            const int end = wordStart > begin ? wordStart : clusterStart;
            whole = whole && wordStart > begin;
            addLine(begin, end, lines);
            begin = end;
            // Goes back so that the glyphs carried over are counted again from the start of the
            // new line.
            i = end - 1;
            used = 0;
        }
    }
    // Added even when empty, so there is a last line after a final break, and heightOf() can rely
    // on having one.
    addLine(begin, count, lines);
    return whole;
}

void TextLayout::addLine(int begin, int end, std::vector<Line>& lines) const {
    Line line{begin, end};
    float used = 0;
    for (const Glyph& glyph : glyphs(line)) {
        used += glyph.advance;
        if (glyph.kind != Kind::Space) line.width = used;
        line.size = std::max(line.size, glyph.size);
    }
    if (begin == end) line.size = end < std::ssize(glyphs_) ? glyphs_[end].size : font_.size;

    line.baseline = line.size * (kLineHeight - kDescent);
    if (!lines.empty()) {
        // Spacing stretches the distance between baselines but not the place of the first. At size
        // 100 and spacing 1, the baselines are at 98.2 and 223.2, and the height is 250.
        line.baseline = lines.back().baseline + (lines.back().size * kDescent + line.baseline) * font_.lineSpacing;
    }
    lines.push_back(line);
}

float TextLayout::heightOf(std::span<const Line> lines) {
    return lines.back().baseline + lines.back().size * kDescent;
}

// Less than the height: the air above the first line and below the last may stand out. One line needs only room for its
// capitals.
float TextLayout::neededHeight(std::span<const Line> lines) {
    if (lines.size() == 1) return lines[0].size * kCapHeight;
    return heightOf(lines) - (lines.front().size + lines.back().size) * kDescent / 2;
}

Vec2 TextLayout::measure(float widthLimit) {
    if (glyphs_.empty()) return {};
    const float limit = widthLimit > 0 ? widthLimit * kTolerance : kUnbounded;
    if (measuredWidth_ != limit) breakLines(limit, measuredLines_);
    measuredWidth_ = limit;
    return {std::ranges::max(measuredLines_, {}, &Line::width).width, heightOf(measuredLines_)};
}

// Leaves its scale and lines behind as the result, whether they fit or not, so the last call
// decides what is shown.
bool TextLayout::fitsAt(float scale, const Bounds& bounds, bool wholeWords) {
    const Vec2 room = roomAt(scale, bounds.size);
    scale_ = scale;
    const bool whole = breakLines(bounds.wrap ? room.x : kUnbounded, lines_);
    return (whole || !wholeWords) && neededHeight(lines_) <= room.y &&
           std::ranges::max(lines_, {}, &Line::width).width <= room.x;
}

void TextLayout::fit(Fonts& fonts, const Bounds& bounds) {
    if (fitted_ == bounds) return;
    fitted_ = bounds;
    cut_ = false;
    if (fitsAt(1, bounds, true) || glyphs_.empty()) return;

    float low = bounds.minScale > 0.01f ? std::min(bounds.minScale, 1.0f) : 0.01f;
    // A word that must be broken even at the smallest size is no reason to shrink.
    const bool wholeWords = fitsAt(low, bounds, true);
    // The second try has left lines_ broken at the smallest scale, which is what cut() starts
    // from.
    if (!wholeWords && !fitsAt(low, bounds, false)) return cut(fonts, roomAt(low, bounds.size));
    if (!wholeWords && fitsAt(1, bounds, false)) return;

    // From here low fits and high does not. Seven halvings leave a gap of (1 - low) / 128, about
    // 0.004 for a low of 0.5.
    float high = 1;
    for (int step = 0; step < 7; ++step) {
        const float middle = (low + high) / 2;
        (fitsAt(middle, bounds, wholeWords) ? low : high) = middle;
    }
    // The last middle may have failed, so the lines are set again at the scale known to fit.
    fitsAt(low, bounds, wholeWords);
}

void TextLayout::cut(Fonts& fonts, Vec2 room) {
    const char32_t dots[] = {U'…'};
    ellipsis_ = fonts.shape(font_.bold ? Face::Bold : Face::Regular, dots)[0];

    while (lines_.size() > 1 && neededHeight(lines_) > room.y) {
        // A blank line that is dropped passes on the mark it got from the lines below it, so lost
        // words still show as dots further up.
        const bool lostWords = lines_.back().width > 0 || lines_.back().ellipsis;
        lines_.pop_back();
        lines_.back().ellipsis = lostWords;
    }
    for (Line& line : lines_) {
        if (!line.ellipsis && line.width <= room.x) continue;
        cut_ = true;
        const int end = line.end;
        float used = 0;
        // Starts again from an empty line, keeping size and baseline so that the other lines stay
        // in place.
        line = {line.begin, line.begin, 0, line.size, line.baseline};
        for (int i = line.begin; i < end; ++i) {
            used += glyphs_[i].advance;
            const float width = used + ellipsis_.advance * glyphs_[i].size;
            if (width > room.x) break;
            // The dots follow a whole cluster and not a blank. With advances of 10, dots of 8 and
            // room for 35, "abcd" ends after "b" at 28, since "c" would need 38.
            if (glyphs_[i].kind == Kind::Space || !startsCluster(i + 1)) continue;
            line.end = i + 1;
            line.width = width;
        }
        if (line.end == line.begin) line.width = ellipsis(line).advance;
        // If not even the dots fit, the line shows nothing.
        line.ellipsis = line.width <= room.x;
        if (!line.ellipsis) line.width = 0;
    }
}

std::span<const TextLayout::Glyph> TextLayout::glyphs(const Line& line) const {
    return std::span(glyphs_).subspan(line.begin, line.end - line.begin);
}

TextLayout::Glyph TextLayout::ellipsis(const Line& line) const {
    Glyph glyph{.face = font_.bold ? Face::Bold : Face::Regular, .id = ellipsis_.id, .size = line.size};
    if (line.end > line.begin) {
        const Glyph& last = glyphs_[line.end - 1];
        // The same size as cut() reckoned with, so that the advance agrees with the line's width.
        glyph.size = last.size;
        if (last.kind != Kind::Sprite) glyph.color = last.color;
    }
    glyph.advance = ellipsis_.advance * glyph.size;
    return glyph;
}

const TextLayout::Line& TextLayout::lineOf(int index) const {
    for (size_t i = 1; i < lines_.size(); ++i) {
        const int begin = lines_[i].begin;
        // A line reaches up to the first character of the next. In "ab\ncd" index 2, before the
        // break, is on the first line and 3 on the second.
        if (index < (begin < std::ssize(glyphs_) ? glyphs_[begin].source : std::ssize(chars_))) return lines_[i - 1];
    }
    return lines_.back();
}

float TextLayout::caretOffset(int index) const {
    float offset = 0;
    for (const Glyph& glyph : glyphs(lineOf(index))) {
        // A caret inside a cluster stands after the whole of it.
        if (glyph.source < index) offset += glyph.advance;
    }
    return offset;
}

int TextLayout::caretIndex(const Line& line, float offset) const {
    for (const Glyph& glyph : glyphs(line)) {
        // The nearer side wins: on a first glyph 10 wide, an offset of 4 gives the place before it
        // and 6 the place after.
        if (offset < glyph.advance / 2) return glyph.source;
        offset -= glyph.advance;
    }
    return line.end < std::ssize(glyphs_) ? glyphs_[line.end].source : static_cast<int>(chars_.size());
}

}  // namespace mg
