#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/wave.h"

namespace mg {

// A sound device. It only makes audible what the mixer says is playing.
class Speaker {
public:
    using Source = unsigned;  // 0 is none, and may be passed anywhere

    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    static std::unique_ptr<Speaker> open(AudioOutput output);  // null when there is no such device
    ~Speaker();

    Source start(const Clip& clip, const Wave& wave, Settings settings);
    void adjust(Source source, Settings settings);
    void stop(Source source);
    // The device runs a little behind the module's clock, so a clip that has ended by the clock is left to ring out.
    void release(Source source);
    void setSuspended(bool suspended);
    void render(std::span<float> samples);

private:
    struct Handles;

    Speaker(const Handles& handles, bool loopback);
    void select() const;
    unsigned bufferFor(const Clip& clip, const Wave& wave);

    std::unique_ptr<Handles> handles_;
    bool loopback_;
    bool suspended_ = false;
    std::map<Clip, unsigned> buffers_;
    std::vector<Source> ringing_;
};

}  // namespace mg
