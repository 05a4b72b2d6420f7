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
    bool isPlaying() const;  // throwing, or some are still in the air
    int count() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onDisable() override;
    void update(float elapsed) override;
    void draw(Painter& painter) override;
    void copyTo(Node& clone) const override;

    Style style;

private:
    struct Particle {
        Transform birthToWorld;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void emit(int wanted);

    std::vector<Particle> particles_;
    float owed_ = 0;  // the fraction of a particle that the rate has earned so far
    bool emitting_ = false;
    bool justShown_ = false;
};

}  // namespace mg
