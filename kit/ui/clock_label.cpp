/*
 * Compares whole minutes of Unix time at each update, so the text is rebuilt only when the minute
 * changes.
 */
#include "kit/ui/clock_label.h"

#include "kit/host/local_time.h"
#include "platform/scene/engine.h"

namespace mg::kit {

void ClockLabel::update(float) {
    const auto minute = static_cast<long>(engine().clock().unixTime / 60);
    if (std::exchange(shownMinute_, minute) != minute) text_.setText(clockText(engine()));
}

}  // namespace mg::kit
