/*
 * Plays clips through a Mixer that an Audio shares with its SoundSources. Mixer::start() parses
 * the WAV data, records a Voice and passes it to the Speaker if there is one; advance() counts the
 * time played and drops voices that are over. As the count is kept here, isPlaying() also works
 * without a sound device. Setters go through Mixer::change(), which adjusts the voices already
 * sounding. Once the Audio is gone, its sources can still call the mixer, but nothing starts.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/speaker.h"
#include "platform/base/log.h"

namespace mg {
namespace {

constexpr float kHighestPitch = 10;

float within(float value, float highest) {
    // std::clamp would let NaN through, since comparisons with it are false, so it becomes 0 here.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0f, highest);
}

}  // namespace

// Voices point to this, so a SoundSource holds it by unique_ptr: moving the source leaves its
// address the same.
struct SoundChannel {
    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
};

// Shared by the Audio and its sources, so that they may die in any order.
class Mixer {
public:
    struct Voice {
        // Stays valid because a SoundSource stops its voices before it frees or replaces its
        // channel.
        const SoundChannel* channel;
        bool oneShot;
        float volume;
        double length;  // seconds of the clip
        double played = 0;
        Speaker::Source source = 0;

        // A one-shot ends after one pass even on a channel set to loop.
        bool loops() const { return channel->loop && !oneShot; }
    };

    Mixer(Audio& audio, AudioOutput output, Log& log) : audio_(&audio), log_(log), speaker_(Speaker::open(output)) {
        if (!speaker_ && output != AudioOutput::None) log.warning("There is no sound device; playing in silence");
    }

    void start(const SoundChannel& channel, const Clip& clip, bool oneShot, float volume) {
        // audio_ is null after close(), which turns away sources that outlive the Audio.
        if (!clip || !audio_) return;
        const std::optional<Wave> wave = Wave::parse(clip->wav);
        if (!wave) return log_.warning("The sound " + clip->name + " is not a plain WAV file");
        // Recorded with or without a speaker, so that advance() can time it either way.
        Voice& voice = voices_.emplace_back(Voice{&channel, oneShot, volume, wave->seconds()});
        const Speaker::Settings settings = settingsOf(voice);
        if (speaker_) voice.source = speaker_->start(clip, *wave, settings);
        audio_->onStart(clip->name, settings.gain);
    }

    template <class Predicate>
    void stopIf(Predicate matches) {
        std::erase_if(voices_, [&](const Voice& voice) {
            if (matches(voice) && speaker_) speaker_->stop(voice.source);
            return matches(voice);
        });
    }

    void stopClip(const SoundChannel& channel) {
        // Spares the one-shots, so play() and setClip() cut off only the channel's own clip.
        stopIf([&](const Voice& voice) { return voice.channel == &channel && !voice.oneShot; });
    }

    bool isPlaying(const SoundChannel& channel) const {
        return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.channel == &channel; });
    }

    void advance(float seconds) {
        if (suspended_) return;
        for (Voice& voice : voices_) {
            // Pitch changes the speed: a clip of 2 seconds at pitch 2 is over after 1 second, and
            // at pitch 0 it stands still.
            voice.played += seconds * voice.channel->pitch;
            // Wraps before the check below, so a loop goes on: in a clip of 2 seconds, 2.2 becomes
            // 0.2. Once looping is switched off, the current pass plays to its end.
            if (voice.loops()) voice.played = std::fmod(voice.played, voice.length);
        }
        std::erase_if(voices_, [this](const Voice& voice) {
            const bool over = voice.played >= voice.length;
            if (over && speaker_) speaker_->release(voice.source);
            return over;
        });
    }

    // Sets one of the values that decide how voices sound.
    template <class T>
    void change(T& setting, T value) {
        // The new value is stored even when there is no speaker; an unchanged one leaves the
        // voices alone.
        if (std::exchange(setting, value) == value || !speaker_) return;
        // Goes through all the voices, because the setting may be the master volume as well as a
        // field of one channel.
        for (const Voice& voice : voices_) speaker_->adjust(voice.source, settingsOf(voice));
    }

    void setSuspended(bool suspended) {
        suspended_ = suspended;
        if (speaker_) speaker_->setSuspended(suspended);
    }

    void render(std::span<float> samples) {
        if (speaker_) speaker_->render(samples);
    }

    void close() {
        // The voices are stopped while the speaker still exists.
        stopIf([](const Voice&) { return true; });
        speaker_.reset();
        audio_ = nullptr;
    }

    float masterVolume = 1;

private:
    Speaker::Settings settingsOf(const Voice& voice) const {
        const SoundChannel& channel = *voice.channel;
        // The volumes multiply: a master of 0.5, a channel of 0.5 and a one-shot of 0.4 give 0.1.
        // A muted voice has gain 0 but its time runs on.
        return {channel.muted ? 0 : masterVolume * channel.volume * voice.volume, channel.pitch, voice.loops()};
    }

    Audio* audio_;
    Log& log_;
    std::unique_ptr<Speaker> speaker_;
    std::vector<Voice> voices_;
    bool suspended_ = false;
};

Audio::Audio(AudioOutput output, Log& log) : mixer_(std::make_shared<Mixer>(*this, output, log)) {}

Audio::~Audio() {
    mixer_->close();
}

void Audio::advance(float seconds) {
    mixer_->advance(seconds);
}

void Audio::setSuspended(bool suspended) {
    mixer_->setSuspended(suspended);
}

void Audio::setMasterVolume(float volume) {
    mixer_->change(mixer_->masterVolume, within(volume, 1));
}

float Audio::masterVolume() const {
    return mixer_->masterVolume;
}

std::vector<float> Audio::listen(float seconds) {
    // Starts as zeros, so without a speaker the result is silence of the length asked for.
    std::vector<float> samples(std::lround(seconds * kLoopbackRate));
    mixer_->render(samples);
    return samples;
}

SoundSource::SoundSource(Audio& audio, Clip clip) : mixer_(audio.mixer_), channel_(std::make_unique<SoundChannel>()) {
    channel_->clip = std::move(clip);
}

// Leaves the other source without a channel, which is why the destructor and the assignment test
// channel_ before they stop.
SoundSource::SoundSource(SoundSource&&) noexcept = default;

SoundSource& SoundSource::operator=(SoundSource&& other) noexcept {
    if (this == &other) return *this;
    // Must come before the new channel is taken over, or the mixer would keep voices that point to
    // the freed one.
    if (channel_) stop();
    mixer_ = std::move(other.mixer_);
    channel_ = std::move(other.channel_);
    return *this;
}

SoundSource::~SoundSource() {
    if (channel_) stop();
}

void SoundSource::setClip(Clip clip) {
    mixer_->stopClip(*channel_);
    channel_->clip = std::move(clip);
}

const Clip& SoundSource::clip() const {
    return channel_->clip;
}

void SoundSource::play() {
    mixer_->stopClip(*channel_);
    mixer_->start(*channel_, channel_->clip, false, 1);
}

void SoundSource::playOnce(const Clip& clip, float volume) {
    // Stops nothing first, so one-shots overlap each other and the channel's own clip.
    mixer_->start(*channel_, clip, true, within(volume, 1));
}

void SoundSource::stop() {
    // Unlike stopClip(), this ends the one-shots too, so no voice is left pointing to the channel.
    mixer_->stopIf([this](const Mixer::Voice& voice) { return voice.channel == channel_.get(); });
}

bool SoundSource::isPlaying() const {
    return mixer_->isPlaying(*channel_);
}

void SoundSource::setVolume(float volume) {
    mixer_->change(channel_->volume, within(volume, 1));
}

void SoundSource::setPitch(float pitch) {
    mixer_->change(channel_->pitch, within(pitch, kHighestPitch));
}

void SoundSource::setLoop(bool loop) {
    mixer_->change(channel_->loop, loop);
}

void SoundSource::setMuted(bool muted) {
    mixer_->change(channel_->muted, muted);
}

float SoundSource::volume() const {
    return channel_->volume;
}

float SoundSource::pitch() const {
    return channel_->pitch;
}

bool SoundSource::isMuted() const {
    return channel_->muted;
}

}  // namespace mg
