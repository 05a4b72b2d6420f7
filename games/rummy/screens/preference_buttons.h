/*
 * Ties the sound and vibration flags in params to stored preferences and to two sets of buttons,
 * which are redrawn together after each change.
 */
#pragma once

#include "games/rummy/state/table_component.h"

namespace mg::rummy {

// Sound and vibration: the stored choices, and their buttons on the top bar and in the settings.
class PreferenceButtons : public TableComponent {
public:
    explicit PreferenceButtons(Node& node);

    void SetSoundButtonInitialState();
    void SetVibrationButtonInitialState();
    void showStoredStates();
    void EnableDisableSound();
    void EnableDisableVibration();

private:
    // Returns true for a key that does not exist yet and stores that default.
    bool load(std::string_view key);
    void store(std::string_view key, bool on);
    void showSound();
    void showVibration(bool onTopBar);

    // Buttons come in enable and disable pairs; within a pair at most one is active once the
    // states have been shown.
    Node& soundEnableButton = bind("soundEnableButton");
    Node& soundDisableButton = bind("soundDisableButton");
    Node& soundEnableSettingsButton = bind("soundEnableSettingsButton");
    Node& soundDisableSettingsButton = bind("soundDisableSettingsButton");
    Node& vibrationEnableButton = bind("vibrationEnableButton");
    Node& vibrationDisableButton = bind("vibrationDisableButton");
    Node& vibrationEnableSettingButton = bind("vibrationEnableSettingButton");
    Node& vibrationDisableSettingButton = bind("vibrationDisableSettingButton");
};

}  // namespace mg::rummy
