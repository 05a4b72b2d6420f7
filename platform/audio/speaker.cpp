/*
 * Plays clips through OpenAL, either on a real device or on a loopback device whose sound is
 * computed only when render asks for it. A source made by start belongs to the caller until stop
 * deletes it or release hands it to ringing_, which the next start sweeps. Each clip's samples are
 * uploaded once and shared by its sources. The OpenAL calls act on the current context, so they
 * rely on select having run first on the same thread.
 */
#include "platform/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace mg {
namespace {

// Pairs of attribute and value, closed by a zero. Mono floats make one frame one float, which is
// what render counts on.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      Audio::kLoopbackRate,
                                      0};

ALenum formatOf(const Wave& wave) {
    if (wave.channels == 1) return wave.bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return wave.bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// A predicate with a side effect: the source it reports as silent is already deleted, so the
// caller must drop the handle. The state starts as stopped, so a failed query counts as silent.
bool deleteIfSilent(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alDeleteSources(1, &source);
    return state != AL_PLAYING;
}

}  // namespace

struct Speaker::Handles {
    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<Speaker> Speaker::open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    const bool loopback = output == AudioOutput::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr);
    if (!context) {
        // No Speaker owns the device yet, so it has to be closed by hand.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker({device, context}, loopback));
}

Speaker::Speaker(const Handles& handles, bool loopback)
    : handles_(std::make_unique<Handles>(handles)), loopback_(loopback) {}

Speaker::~Speaker() {
    select();
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The context is then unset before it is destroyed, and the device closes last.
    alDeleteSources(ringing_.size(), ringing_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcSetThreadContext(nullptr);
    alcDestroyContext(handles_->context);
    alcCloseDevice(handles_->device);
}

// Another module, or the app around this one, may have a context of its own.
void Speaker::select() const {
    alcSetThreadContext(handles_->context);
}

unsigned Speaker::bufferFor(const Clip& clip, const Wave& wave) {
    // A clip not seen before gets 0 here, which marks it as not yet uploaded.
    ALuint& buffer = buffers_[clip];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, formatOf(wave), wave.samples.data(), wave.samples.size(), wave.rate);
    }
    return buffer;
}

Speaker::Source Speaker::start(const Clip& clip, const Wave& wave, Settings settings) {
    select();
    // Sweeping first gives finished sources back before another is asked for, as a device has a
    // limited number.
    std::erase_if(ringing_, deleteIfSilent);
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return 0;
    alSourcei(source, AL_BUFFER, bufferFor(clip, wave));
    adjust(source, settings);
    alSourcePlay(source);
    return source;
}

void Speaker::adjust(Source source, Settings settings) {
    if (!source) return;
    select();
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
}

void Speaker::stop(Source source) {
    if (!source) return;
    select();
    alDeleteSources(1, &source);
}

void Speaker::release(Source source) {
    if (source) ringing_.push_back(source);
}

void Speaker::setSuspended(bool suspended) {
    suspended_ = suspended;
    // A loopback device has no clock of its own, so the flag that render checks is enough to hold
    // it.
    if (!loopback_) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device);
}

void Speaker::render(std::span<float> samples) {
    if (loopback_ && !suspended_) alcRenderSamplesSOFT(handles_->device, samples.data(), samples.size());
}

}  // namespace mg
