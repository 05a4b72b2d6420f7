#pragma once

#include "platform/ui/image.h"

namespace mg::rummy {

// Fixes the screen mode, and scales the table for the shape of the screen.
class DisplayManager : public Component {
public:
    explicit DisplayManager(Node& node);

    void onScreenResized() override;

private:
    void fitTable();

    Node& gamePlayCanvas = bind("GamePlayCanvas");
    Image& backgroundImage = bind("backgroundImage");
    Node& girlImageGO = bind("girlImageGO");
    const Vec2 leastSize_ = gamePlayCanvas.size();  // of the table's layout, in its own units
    const float largestScale_ = gamePlayCanvas.scale().x;
};

}  // namespace mg::rummy
