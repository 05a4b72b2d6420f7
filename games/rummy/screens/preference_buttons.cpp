/*
 * Switches sound and vibration on and off and remembers both choices in the preferences. Each
 * toggle flips the flag in params, stores it and then redraws the buttons from that flag. The
 * showStoredStates path goes the other way, from the preferences to params to the buttons. The
 * flags in params must be loaded before a toggle, which simply inverts what it finds there.
 */
#include "games/rummy/screens/preference_buttons.h"

#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace mg::rummy {
namespace {

// The choices are stored under these names, so a renamed key would start again from the default.
constexpr std::string_view IS_SOUND_ENABLE_KEY = "soundEnableKey";
constexpr std::string_view VIBRATION_ENABLE_KEY = "vibrationEnableKey";

}  // namespace

PreferenceButtons::PreferenceButtons(Node& node) : TableComponent(node) {
    // The enable and disable buttons share one handler: only one of each pair is active, and a
    // click on it always means the opposite of the present state.
    for (Node* button :
         {&soundEnableButton, &soundDisableButton, &soundEnableSettingsButton, &soundDisableSettingsButton}) {
        button->get<Touchable>().onClick.add([this] { EnableDisableSound(); });
    }
    for (Node* button : {&vibrationEnableButton, &vibrationDisableButton, &vibrationEnableSettingButton,
                         &vibrationDisableSettingButton}) {
        button->get<Touchable>().onClick.add([this] { EnableDisableVibration(); });
    }
}

void PreferenceButtons::SetSoundButtonInitialState() {
    params.isSoundOn = load(IS_SOUND_ENABLE_KEY);
    showSound();
}

void PreferenceButtons::SetVibrationButtonInitialState() {
    // Must be asked before load(), which writes the missing key and would make the first run look
    // like a later one.
    const bool isFirstRun = !engine().prefs().has(VIBRATION_ENABLE_KEY);
    params.vibrationOn = load(VIBRATION_ENABLE_KEY);
    // On the first run the top bar shows the vibration button even in practice; after that only
    // outside practice.
    showVibration(isFirstRun || !params.myPlayer.isPractice());
}

void PreferenceButtons::showStoredStates() {
    SetSoundButtonInitialState();
    SetVibrationButtonInitialState();
}

void PreferenceButtons::EnableDisableSound() {
    params.isSoundOn = !params.isSoundOn;
    store(IS_SOUND_ENABLE_KEY, params.isSoundOn);
    showSound();
    if (!params.isSoundOn) audio.Stop(sound::Timer);
    // Switching the sound on in the middle of a turn takes up the timer sound again.
    if (params.timerIsRunning) audio.Play(sound::Timer);
    audio.Play(sound::ButtonClick);
}

void PreferenceButtons::EnableDisableVibration() {
    params.vibrationOn = !params.vibrationOn;
    store(VIBRATION_ENABLE_KEY, params.vibrationOn);
    showVibration(!params.myPlayer.isPractice());
    // A short buzz confirms switching on; switching off stays still.
    if (params.vibrationOn) engine().host().vibrate();
}

bool PreferenceButtons::load(std::string_view key) {
    // A key that is missing is stored as on, so reading a preference can also write one.
    if (!engine().prefs().has(key)) store(key, true);
    // Only "false", in upper or lower case, means off. "False" gives off, while "0" gives on.
    return lowerCase(engine().prefs().getText(key)) != "false";
}

void PreferenceButtons::store(std::string_view key, bool on) {
    engine().prefs().setText(key, on ? "true" : "false");
}

void PreferenceButtons::showSound() {
    for (Node* button : {&soundEnableButton, &soundEnableSettingsButton}) button->setActive(params.isSoundOn);
    for (Node* button : {&soundDisableButton, &soundDisableSettingsButton}) button->setActive(!params.isSoundOn);
}

// The settings pair follows the flag alone. With onTopBar false both top bar buttons are hidden,
// whatever the flag says.
void PreferenceButtons::showVibration(bool onTopBar) {
    vibrationEnableSettingButton.setActive(params.vibrationOn);
    vibrationDisableSettingButton.setActive(!params.vibrationOn);
    vibrationEnableButton.setActive(onTopBar && params.vibrationOn);
    vibrationDisableButton.setActive(onTopBar && !params.vibrationOn);
}

}  // namespace mg::rummy
