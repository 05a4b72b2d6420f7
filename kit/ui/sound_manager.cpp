/*
 * Makes a source when a clip is first named and keeps it in AudioFiles, so that playing, stopping
 * and asking about a clip reach the same source. SoundChannel swaps the clip of its single source
 * instead.
 */
#include "kit/ui/sound_manager.h"

#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace mg::kit {

SoundManager::SoundManager(Node& node, std::function<bool()> isSoundOn)
    : Component(node), isSoundOn_(std::move(isSoundOn)) {}

void SoundManager::PlaySound(std::string_view clip) {
    // The setting is asked at each start, so a sound already playing goes on when it changes.
    if (!isSoundOn_ || isSoundOn_()) source(clip).play();
}

void SoundManager::StopAllSounds() {
    for (auto& [name, source] : AudioFiles) source.stop();
}

SoundSource& SoundManager::source(std::string_view clip) {
    if (const auto found = AudioFiles.find(clip); found != AudioFiles.end()) return found->second;
    // Entries of a std::map do not move, so references handed out earlier stay valid.
    return AudioFiles.emplace(clip, SoundSource(engine().audio(), scene().clip(clip))).first->second;
}

void SoundManager::playOnClicks(Node& root, std::string clip) {
    if (auto* button = root.tryGet<Button>(); button && !root.hasData("silent")) {
        button->onClick.add(*this, [this, clip] { PlaySound(clip); });
    }
    // A silent button still has its children visited, as the mark counts for that node alone.
    for (Node* child : root.children()) playOnClicks(*child, clip);
}

SoundChannel::SoundChannel(Node& node) : Component(node), source(engine().audio()) {}

void SoundChannel::play(std::string_view clip) {
    source.setClip(scene().clip(clip));
    source.play();
}

}  // namespace mg::kit
