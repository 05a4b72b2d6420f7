#pragma once

#include "platform/scene/component.h"

namespace mg::kit {

// A node that shows for a while and then hides itself.
class Notice : public Widget {
public:
    using Widget::Widget;

    // Showing it again starts its time afresh.
    void showFor(float seconds) {
        stopRoutines();
        show();
        after(seconds, [this] { hide(); });
    }
};

}  // namespace mg::kit
