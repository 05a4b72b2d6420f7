/*
 * Opens and closes the settings popup and the leave confirmation, and keeps the sound switch in
 * step with the stored preference. A change of the switch flips the stored value, and the switch
 * is then set from that value again. Only the confirm button raises onLeave.
 */
#include "kit/board_game/settings_panel.h"

#include "kit/ui/clicks.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

constexpr auto kSoundKey = "Sound";

}  // namespace

bool IsSounOn(const Prefs& prefs) {
    return prefs.getInt(kSoundKey, 1) != 0;
}

SettingsPanel::SettingsPanel(Node& root) : Component(root) {
    closable(SettingPopup);
    onEveryClick(root, "settingsButton", [this] { OnClickSetting(); });
    onEveryClick(root, "leaveButton", [this] { OnClickLeaveGame(); });
    onClick(_leavePanel, "stayButton", [this] { closeAll(); });
    onClick(_leavePanel, "confirmLeaveButton", [this] { onLeave(); });
    _soundOnOffBg.onChange.add([this](bool) { ToggleSound(); });
    SetSoundState();
}

void SettingsPanel::OnClickLeaveGame() {
    SettingPopup.hide();
    _leavePanel.setActive(!_leavePanel.isActive());
}

void SettingsPanel::closeAll() {
    SettingPopup.hide();
    _leavePanel.hide();
}

void SettingsPanel::CheckSoundStatus() {
    // A missing key already reads as on, so storing 1 here does not change what IsSounOn()
    // returns.
    if (!engine().prefs().has(kSoundKey)) engine().prefs().setInt(kSoundKey, 1);
    SetSoundState();
}

void SettingsPanel::ToggleSound() {
    engine().prefs().setInt(kSoundKey, IsSounOn(engine().prefs()) ? 0 : 1);
    SetSoundState();
}

void SettingsPanel::SetSoundState() {
    _soundOnOffBg.setOn(IsSounOn(engine().prefs()));
}

}  // namespace mg::kit
