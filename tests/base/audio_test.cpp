/*
 * Checks playback without a sound device. tone() builds a WAV in memory, and hear() reduces the
 * loopback output to a peak and a pitch, which the tests compare before and after a change. Time
 * moves only through advance(), so no test waits for real playback.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/log.h"

namespace mg {
namespace {

constexpr int kRate = 22050;

Clip tone(int hertz, float seconds) {
    // Takes the low bytes of the int as they lie in memory, which gives WAV's byte order on a
    // little-endian machine.
    const auto number = [](int value, int bytes) { return std::string(reinterpret_cast<char*>(&value), bytes); };
    std::string samples;
    for (int i = 0; i < seconds * kRate; ++i) {
        samples += number(std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * i / kRate)), 2);
    }
    const std::string format =
        number(1, 2) + number(1, 2) + number(kRate, 4) + number(kRate * 2, 4) + number(2, 2) + number(16, 2);
    const std::string body = "WAVEfmt " + number(16, 4) + format + "data" + number(samples.size(), 4) + samples;
    return std::make_shared<SoundData>(SoundData{"tone", "RIFF" + number(body.size(), 4) + body});
}

struct Heard {
    float peak = 0;
    float hertz = 0;
};

Heard hear(Audio& audio) {
    audio.listen(0.05f);  // changes are faded in
    const std::vector<float> samples = audio.listen(0.2f);
    // Moves the clock by the 0.05 and 0.2 seconds just heard.
    audio.advance(0.25f);
    Heard heard;
    for (size_t i = 1; i < samples.size(); ++i) {
        heard.peak = std::max(heard.peak, std::abs(samples[i]));
        // Each upward crossing is one cycle, and five windows of 0.2 seconds make a second: 80
        // crossings give 400 hertz.
        if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 5;
    }
    return heard;
}

TEST(Audio, VolumesAndPitchChangeWhatIsPlaying) {
    Log log;
    Audio audio(AudioOutput::Loopback, log);
    Audio neighbour(AudioOutput::Loopback, log);
    SoundSource source(audio, tone(400, 0.1f));
    // The clip lasts 0.1 seconds, less than one hear() takes.
    source.setLoop(true);
    source.play();
    const Heard full = hear(audio);
    EXPECT_GT(full.peak, 0.2f);
    EXPECT_NEAR(full.hertz, 400, 10);
    EXPECT_LT(hear(neighbour).peak, 0.001f);

    source.setPitch(2);
    source.setVolume(0.5f);
    audio.setMasterVolume(0.5f);
    const Heard changed = hear(audio);
    // Half the source volume times half the master volume leaves a quarter of the peak.
    EXPECT_NEAR(changed.peak, full.peak / 4, 0.02f);
    EXPECT_NEAR(changed.hertz, 800, 10);

    source.setMuted(true);
    EXPECT_LT(hear(audio).peak, 0.001f);
    source.setMuted(false);
    EXPECT_GT(hear(audio).peak, 0.02f);
    source = SoundSource(audio);
    EXPECT_LT(hear(audio).peak, 0.001f);
}

TEST(Audio, TheClockTellsWhatIsPlayingWithOrWithoutADevice) {
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        Log log;
        Audio audio(output, log);
        SoundSource source(audio, tone(400, 1));
        source.setPitch(2);
        source.play();
        audio.advance(0.4f);
        audio.setSuspended(true);
        audio.advance(5);
        audio.setSuspended(false);
        EXPECT_TRUE(source.isPlaying());
        // At pitch 2 the one-second clip lasts 0.5 seconds. It has played 0.4, the 5 suspended
        // seconds do not count, and 0.2 more passes its end.
        audio.advance(0.2f);
        EXPECT_FALSE(source.isPlaying());

        source.playOnce(tone(400, 1));
        // A one-shot sound does not depend on the source's own clip, yet stop() ends it too.
        source.setClip({});
        EXPECT_TRUE(source.isPlaying());
        source.stop();
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST(Audio, ABadClipOrALateSourceDoesNoHarm) {
    Log log([](const LogLine&) {});
    auto audio = std::make_unique<Audio>(AudioOutput::Loopback, log);
    SoundSource source(*audio, tone(400, 1));
    // The cuts fall inside the header, except 44, which keeps all of it and no samples.
    for (const size_t size : {0, 11, 30, 44}) {
        source.playOnce(std::make_shared<SoundData>(SoundData{"cut", source.clip()->wav.substr(0, size)}));
    }
    EXPECT_FALSE(source.isPlaying());
    source.play();
    // The source now outlives its Audio, and play() must do nothing.
    audio.reset();
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace mg
