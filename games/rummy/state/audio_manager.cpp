/*
 * Builds one sound source for each child of its node, then plays, stops or repitches them by name.
 * The child's id is the name, and its data gives the clip, volume, pitch and loop. Only Play
 * checks the shared sound setting, so turning that off does not by itself stop a sound already
 * playing.
 */
#include "games/rummy/state/audio_manager.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

AudioManager::AudioManager(Node& node) : Component(node), params_(engine().shared<GlobalParams>()) {
    for (const Node* entry : node.children()) {
        const auto number = [&](std::string_view key) {
            return entry->hasData(key) ? parseFloat(entry->data(key)) : 1;
        };
        SoundSource source(engine().audio(), scene().clip(entry->data("clip")));
        source.setVolume(number("volume"));
        // Having the key is enough; its value is not read.
        source.setLoop(entry->hasData("loop"));
        sounds.push_back({entry->id(), std::move(source), number("pitch")});
    }
}

void AudioManager::Play(std::string_view soundName) {
    Sound* found = find(soundName);
    if (!found || !params_.isSoundOn || soundName == "BackgroundSound") return;
    found->audioSource.setPitch(found->pitch);
    found->audioSource.play();
}

void AudioManager::Stop(std::string_view soundName) {
    if (Sound* found = find(soundName)) found->audioSource.stop();
}

void AudioManager::ChangePitch(std::string_view soundName, float pitch) {
    if (Sound* found = find(soundName)) found->audioSource.setPitch(pitch);
}

AudioManager::Sound* AudioManager::find(std::string_view soundName) {
    const auto found = std::ranges::find(sounds, soundName, &Sound::soundName);
    // The pointer stays valid because sounds grows only in the constructor.
    return found == sounds.end() ? nullptr : &*found;
}

}  // namespace mg::rummy
