#pragma once

#include <memory>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/text/rich_text.h"

namespace mg {

class TextLayout;

// Rich text: <color>, <size>, <b>, <br> and <sprite>. Pass text from outside through literal().
class Text : public Widget {
public:
    enum class Align { Start, Center, End };  // Start is left, or top

    struct Style {
        float fontSize = 36;
        float minFontSize = 0;  // shrinks as far as this to fit, and is then cut with "…"; 0 means half of fontSize
        bool bold = false;
        bool wrap = false;
        Align horizontal = Align::Center;
        Align vertical = Align::Center;
        float lineSpacing = 1;
        Color shadow = kClear;
        Color outline = kClear;
        float outlineWidth = 3;
        int firstGlyph = 0;  // which of the scene's glyphs is this text's <sprite=0>

        friend bool operator==(const Style&, const Style&) = default;
    };

    // The insertion point of a text that is being edited. Such a text scrolls sideways instead of shrinking.
    struct Caret {
        int index = 0;  // code points before it
        bool lit = true;
        bool selectsAll = false;
    };

    explicit Text(Node& node);
    ~Text() override;

    const std::string& text() const { return text_; }  // as set, tags included
    void setText(std::string_view text);
    void setLiteral(std::string_view text) { setText(literal(text)); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { setColor(color().withAlpha(alpha)); }
    const Style& style() const { return style_; }
    void setStyle(const Style& style);
    void setFontSize(float size);
    Vec2 measure(float widthLimit = 0);  // at the full font size; 0 does not wrap
    bool isCut();                        // some of it does not fit the node even at the smallest size
    float fittedFontSize();              // after shrinking

    void setCaret(std::optional<Caret> caret) { caret_ = caret; }
    int caretIndexAt(Vec2 pixel);

    void draw(Painter& painter) override;
    std::optional<Vec2> preferredSize(float widthLimit) override;
    void copyTo(Node& clone) const override;

private:
    TextLayout& shaped();
    TextLayout& fitted();
    bool isMoving(const Transform& placement);

    std::string text_;
    Style style_;
    Color color_;
    std::optional<Caret> caret_;
    float scroll_ = 0;
    std::unique_ptr<TextLayout> layout_;  // made when it is first measured or drawn
    bool stale_ = true;
    Transform lastPlacement_;
    long lastDrawnFrame_ = -2;
    bool moving_ = false;
};

}  // namespace mg
