/*
 * Passes the voice panel's microphone and speaker buttons on to the host bridge and swaps their
 * icons. The two methods that take a name call the host directly instead, and throw on a dotted
 * name before anything is called.
 */
#include "games/ludo/audio_manager.h"

#include "kit/host/host_bridge.h"
#include "kit/ui/clicks.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

AudioManager::AudioManager(Node& root) : Component(root) {
    kit::onClick(AudioPanel, "MicBtn", [this] { MicMethod(); });
    kit::onClick(AudioPanel, "speakerBtn", [this] { speakerMethod(); });
}

void AudioManager::initialize() {
    engine().shared<kit::HostBridge>().initializeSocket();
    AudioPanel.show();
    IsStartAudio = true;
}

void AudioManager::MicMethod() {
    swapSprite(MicBtn, "icons/mic_on", "icons/mic_off");
    engine().shared<kit::HostBridge>().stopMic();
}

void AudioManager::speakerMethod() {
    swapSprite(speakerBtn, "icons/speaker_on", "icons/speaker_off");
    engine().shared<kit::HostBridge>().Speaker();
}

void AudioManager::AndroidMethod(const std::string& MethodName) {
    // A dotted name would reach one of the host's other classes.
    if (contains(MethodName, ".")) throw std::invalid_argument("not a method of the activity: " + MethodName);
    engine().host().call(MethodName);
}

void AudioManager::AndroidMethodAudio(const std::string& MethodName) {
    // Tests the bare name, since the prefix added below brings a dot of its own.
    if (contains(MethodName, ".")) throw std::invalid_argument("not a method of the audio chat: " + MethodName);
    engine().host().call("AudioChat." + MethodName);
}

// The icon itself is the only record of on or off: showing `first` it turns to `second`, and
// showing anything else it turns to `first`.
void AudioManager::swapSprite(Image& icon, std::string_view first, std::string_view second) {
    icon.setSprite(icon.sprite() == scene().sprite(first) ? second : first);
}

}  // namespace mg::ludo
