#pragma once

#include "platform/base/color.h"
#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace mg {

// Where a partly filled image starts. The radial ones start at the top.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A sprite over the node's rectangle, nine-sliced if the sprite has borders. Without a sprite, a plain colour.
class Image : public Widget {
public:
    struct Style {
        Fill fill = Fill::None;
        bool keepAspect = false;
        bool round = false;  // cut to the inscribed circle, the picture covering it
        bool tiled = false;  // repeated at its own size
        bool additive = false;
        float sliceScale = 1;              // of the borders
        std::optional<Color> bottomColor;  // a vertical gradient from color() down to this
    };

    using Widget::Widget;

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite);
    void setSprite(std::string_view name);  // throws SceneError for an unknown name
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { setColor(color().withAlpha(alpha)); }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 offset) { textureOffset_ = offset; }  // in whole pictures; it wraps round

    void draw(Painter& painter) override;
    std::optional<Vec2> preferredSize(float widthLimit) override;  // the sprite's
    void copyTo(Node& clone) const override;

    Style style;

private:
    Sprite sprite_;
    Color color_;
    float fillAmount_ = 1;
    Vec2 textureOffset_;
};

}  // namespace mg
