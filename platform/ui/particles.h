#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace mg {

// Sprites thrown from anywhere in the node's rectangle. A Vec2 that is not a place is a range to pick from.
class Particles : public Widget {
public:
    struct Style {
        Sprite sprite;
        std::vector<Color> colors{kWhite};
        int burst = 0;   // at each play()
        float rate = 0;  // a second, until stop()
        Vec2 life{1, 1};
        Vec2 speed{100, 200};
        Vec2 angle{0, 360};
        Vec2 size{20, 20};
        Vec2 spin;
        Vec2 gravity;
        float endScale = 1;
        bool additive = false;
        bool trail = false;    // thrown particles stay behind when the node moves
        bool autoplay = true;  // whenever it is shown
    };

    using Widget::Widget;

    void play();
    void stop();
    void clear();
    bool isPlaying() const;

    Style style;
};

}  // namespace mg
