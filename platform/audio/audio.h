#pragma once

#include <memory>
#include <vector>

#include "platform/base/signal.h"
#include "platform/content/assets.h"

namespace mg {

class Log;
class Mixer;
struct SoundChannel;

enum class AudioOutput { Device, None, Loopback };

// The mixer. What is playing is told by the module's clock, so games behave the same with and without a device.
class Audio {
public:
    Audio(AudioOutput output, Log& log);
    ~Audio();

    void advance(float seconds);  // once a frame
    void setSuspended(bool suspended);
    void setMasterVolume(float volume);
    float masterVolume() const;

    // The next stretch of a Loopback output, mono at kLoopbackRate. Any other output gives silence.
    std::vector<float> listen(float seconds);
    static constexpr int kLoopbackRate = 44100;

    // A clip's name and how loud it starts: 0 when its source is muted or a volume is down.
    Signal<const std::string&, float> onStart;

private:
    friend class SoundSource;

    std::shared_ptr<Mixer> mixer_;
};

// Plays one clip at a time, and any number of one-shots beside it. Falls silent when it is destroyed.
class SoundSource {
public:
    explicit SoundSource(Audio& audio, Clip clip = {});
    SoundSource(SoundSource&&) noexcept;
    SoundSource& operator=(SoundSource&&) noexcept;
    ~SoundSource();

    void setClip(Clip clip);  // stops what was playing
    const Clip& clip() const;
    void play();  // from the start
    void playOnce(const Clip& clip, float volume = 1);
    void stop();  // the one-shots too
    bool isPlaying() const;

    void setVolume(float volume);
    void setPitch(float pitch);
    void setLoop(bool loop);
    void setMuted(bool muted);
    float volume() const;
    float pitch() const;
    bool isMuted() const;

private:
    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<SoundChannel> channel_;
};

}  // namespace mg
