#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace mg {

// Text from outside, such as a name, made safe to put between tags. Text without a "<" comes back as it is.
std::string literal(std::string_view text);

// Rich text: <color>, <size>, <b>, <br> and <sprite>.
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
    };

    using Widget::Widget;

    const std::string& text() const;  // as set, tags included
    void setText(std::string_view text);
    void setLiteral(std::string_view text) { setText(literal(text)); }
    Color color() const;
    void setColor(Color color);
    void setAlpha(float alpha) { setColor(color().withAlpha(alpha)); }
    const Style& style() const;
    void setStyle(const Style& style);
    void setFontSize(float size);
    Vec2 measure(float widthLimit = 0);  // at the full font size; 0 does not wrap
};

}  // namespace mg
