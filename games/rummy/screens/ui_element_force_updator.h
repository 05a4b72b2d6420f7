#pragma once

#include "platform/scene/component.h"

namespace mg::rummy {

// Hides its node as the scene starts, and shows it a moment later.
class UIElementForceUpdator : public Widget {
public:
    using Widget::Widget;

    void onStart() override {
        hide();
        after(0.1f, [this] { show(); });
    }
};

}  // namespace mg::rummy
