#pragma once

#include "platform/ui/text.h"

namespace mg::kit {

// Keeps its node's text at the local time, "07:05 PM".
class ClockLabel : public Component {
public:
    using Component::Component;

    void update(float elapsed) override;

private:
    Text& text_ = node().get<Text>();
    long shownMinute_ = -1;
};

}  // namespace mg::kit
