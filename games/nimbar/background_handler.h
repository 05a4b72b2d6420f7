#pragma once

#include "games/nimbar/values.h"
#include "platform/ui/image.h"

namespace mg::nimbar {

// Scrolls the sky while the flight runs: once from the ground into space, and then through space without end.
class BackgroundHandler : public Component {
public:
    BackgroundHandler(Node& node, const Values& values);

    void reset() { scrollTo(0); }
    void fixedUpdate(float step) override;

private:
    void scrollTo(float value);

    const Values& values;
    Image& renderer = node().get<Image>();
    const float speed;  // pictures a second
    const Sprite mat1, mat2;
    float updatedBgChangeVal = 0;
};

}  // namespace mg::nimbar
