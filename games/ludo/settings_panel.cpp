/*
 * Connects the settings controls to the player's choices and applies them at once. Sound and theme
 * are also written to the prefs, while the colour goes to the shared params alone. showChoices
 * sets the toggles from the params, so it has to run after those are changed.
 */
#include "games/ludo/settings_panel.h"

#include "kit/ui/clicks.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

SettingsPanel::SettingsPanel(Node& root, Services& services, UiManager& ui, ThemeManager& theme)
    : Component(root), services_(services), ui_(ui), theme_(theme) {
    // Without a stored value the sound is on. The clamp keeps the value at 0 or 1, so a stored 5
    // becomes 1.
    params.SoundValue = std::clamp(engine().prefs().getInt(SoundKey, 1), 0, 1);
    engine().audio().setMasterVolume(static_cast<float>(params.SoundValue));

    kit::onClick(root, "settingsButton", [this] { SettingBtn(); });
    kit::onClick(root, "themeButton", [this] { choosethemebtn(); });
    kit::onEveryClick(root, "nextButton", [this] { Nextbtn(); });
    SoundToggle.onChange.add([this](bool on) { SoundTogggle(on); });
    for (const char* id : {"themeToggle", "themeCard"}) {
        // Counting restarts for each id, so the third toggle and the third card both choose theme
        // 2.
        int number = 0;
        for (Node* choice : root.findAll(id))
            choice->get<Button>().onClick.add([this, n = number++] { choosetheme(n); });
    }
    for (Node* button : root.findAll("colorButton")) {
        button->get<Button>().onClick.add([this, button] { Changecolor(button->data("color")); });
    }
}

void SettingsPanel::SettingBtn() {
    services_.sound.BtnClick_Audio();
    ui_.ResetPanel();
    showChoices();
    ui_.SettingPanel.show();
}

void SettingsPanel::SoundTogggle(bool IsSoundOn) {
    params.SoundValue = IsSoundOn ? 1 : 0;
    // The volume changes before the click sound is played, so switching on is heard and switching
    // off is silent.
    engine().audio().setMasterVolume(static_cast<float>(params.SoundValue));
    engine().prefs().setInt(SoundKey, params.SoundValue);
    services_.sound.BtnClick_Audio();
    showChoices();
}

void SettingsPanel::choosethemebtn() {
    ui_.ThemePanel.show();
    services_.sound.BtnClick_Audio();
}

void SettingsPanel::choosetheme(int number) {
    engine().prefs().setInt(ThemeID, number);
    services_.sound.BtnClick_Audio();
    // Sets CurrentThemeNumbe, which showChoices compares with the toggles, so the two calls must
    // keep this order.
    theme_.changetheme(number);
    showChoices();
}

void SettingsPanel::Changecolor(const std::string& colorName) {
    params.ColorName = colorName;
    services_.sound.BtnClick_Audio();
}

void SettingsPanel::Nextbtn() {
    ui_.ResetPanel();
    services_.sound.BtnClick_Audio();
}

void SettingsPanel::showChoices() {
    SoundToggle.setOn(params.SoundValue == 1);
    BG_SoundToggle.setActive(params.SoundValue != 1);
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->get<Toggle>().setOn(i == params.CurrentThemeNumbe);
}

}  // namespace mg::ludo
