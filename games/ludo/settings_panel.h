/*
 * Declares the settings component, which keeps its values in the shared params and uses the
 * scene's toggles to show them.
 */
#pragma once

#include "games/ludo/theme_manager.h"
#include "games/ludo/ui_manager.h"

namespace mg::ludo {

// The player's choices of sound, theme and colour.
class SettingsPanel : public Component {
public:
    SettingsPanel(Node& root, Services& services, UiManager& ui, ThemeManager& theme);

    void SettingBtn();
    void SoundTogggle(bool IsSoundOn);
    void choosethemebtn();
    void choosetheme(int number);
    void Changecolor(const std::string& colorName);
    void Nextbtn();

private:
    void showChoices();

    Services& services_;
    GlobalParams& params = services_.params;
    UiManager& ui_;
    ThemeManager& theme_;
    Toggle& SoundToggle = bind("SoundToggle");
    // Shown while the sound is off.
    Node& BG_SoundToggle = bind("BG_SoundToggle");
    // A toggle's place in this list is its theme number, so the order in the scene must match the
    // order of the themes.
    const std::vector<Node*> toggles = node().findAll("themeToggle");
};

}  // namespace mg::ludo
