#pragma once

#include <functional>
#include <map>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace mg::kit {

// Plays a scene's clips by name, each on a source of its own.
class SoundManager : public Component {
public:
    // Nothing starts while `isSoundOn` says no.
    explicit SoundManager(Node& node, std::function<bool()> isSoundOn = {});

    void PlaySound(std::string_view clip);
    void StopSound(std::string_view clip) { source(clip).stop(); }
    void StopAllSounds();
    bool isPlaying(std::string_view clip) { return source(clip).isPlaying(); }
    SoundSource& source(std::string_view clip);

    // Every button now below `root` plays the clip when it is clicked, unless it has data-silent.
    void playOnClicks(Node& root, std::string clip = "click");

private:
    std::function<bool()> isSoundOn_;
    std::map<std::string, SoundSource, std::less<>> AudioFiles;
};

// Plays a scene's clips by name on one source, so that each cuts off the one before.
class SoundChannel : public Component {
public:
    explicit SoundChannel(Node& node);

    void play(std::string_view clip);

    SoundSource source;
};

}  // namespace mg::kit
