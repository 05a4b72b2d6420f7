#pragma once

#include "platform/ui/controls.h"

namespace mg {
class Prefs;
}

namespace mg::kit {

// The "Sound" preference, which both games share. On unless it was turned off.
bool IsSounOn(const Prefs& prefs);

// The settings popup with its sound switch, and the confirmation before leaving. Every "settingsButton" opens the one,
// and every "leaveButton" the other.
class SettingsPanel : public Component {
public:
    explicit SettingsPanel(Node& root);

    void OnClickSetting() { SettingPopup.setActive(!SettingPopup.isActive()); }
    void OnClickLeaveGame();
    void CheckSoundStatus();
    void closeAll();

    Signal<> onLeave;  // the player has confirmed

private:
    void ToggleSound();
    void SetSoundState();

    Node& SettingPopup = bind("SettingPopup");
    Node& _leavePanel = bind("LeaveGamePopup");
    Toggle& _soundOnOffBg = bind("_soundOnOffBg");
};

}  // namespace mg::kit
