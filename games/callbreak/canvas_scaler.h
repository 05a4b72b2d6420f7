#pragma once

#include "kit/host/game_log.h"
#include "platform/scene/component.h"

namespace mg::callbreak {

// Matches the canvas to the height of a phone, or to the width of a tablet.
class CanvasScaler : public Component {
public:
    CanvasScaler(Node& root, const kit::GameLog& log) : Component(root), log(log) { scale(); }

    void onScreenResized() override { scale(); }

private:
    void scale();

    const kit::GameLog& log;
};

}  // namespace mg::callbreak
