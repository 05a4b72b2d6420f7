#pragma once

#include <cmath>

namespace mg::rummy {

// Ticks once more than a second has gathered, and drops the remainder. A frame that ran long, of several seconds,
// brings as many ticks as it holds whole seconds: a count-down that the server keeps too falls no further behind it
// than by a frame.
class SecondTicker {
public:
    int ticks(float elapsed) {
        gathered_ += elapsed;
        if (gathered_ <= 1) return 0;
        const int whole = static_cast<int>(std::floor(gathered_));
        gathered_ = 0;
        return whole;
    }

    // The count was just told by the news, this long into the frame: the frame's ticks are those of the time since.
    void toldLate(float beforeTheNews) { gathered_ = -beforeTheNews; }

private:
    float gathered_ = 0;
};

}  // namespace mg::rummy
