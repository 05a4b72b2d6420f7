#pragma once

namespace mg::rummy {

// Ticks once more than a second has gathered, and drops the remainder.
class SecondTicker {
public:
    bool ticks(float elapsed) {
        gathered_ += elapsed;
        if (gathered_ <= 1) return false;
        gathered_ = 0;
        return true;
    }

private:
    float gathered_ = 0;
};

}  // namespace mg::rummy
