#pragma once

#include <cstdint>

namespace mg {

// For effects only: nothing that decides a game is drawn on the client.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 8) / (1 << 24); }
    int below(int count) { return count > 0 ? static_cast<int>(next() % count) : 0; }

private:
    uint32_t next() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return state_ >> 32;
    }

    uint64_t state_;
};

}  // namespace mg
