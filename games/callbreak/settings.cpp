/*
 * Keeps each switch the same in three places: the stored preference, the shared params and the two
 * toggles. A change on either toggle flips the stored value, and check() then copies it to the
 * rest.
 */
#include "games/callbreak/settings.h"

#include "platform/scene/engine.h"

namespace mg::callbreak {

// Each isOff refers to a field of params, so check() writes 1 there for off and 0 for on.
Settings::Settings(Node& root, GlobalParams& params)
    : Component(root),
      sound_{"CallBreakSound", params.IsSounOn, bind("soundButton"), bind("menuSoundButton")},
      vibration_{"CallBreakVibration", params.IsVibrationOn, bind("vibrationButton"), bind("menuVibrationButton")} {
    for (Setting* setting : {&sound_, &vibration_}) {
        for (Toggle* control : {&setting->onTable, &setting->inMenu}) {
            control->onChange.add(*this, [this, setting](bool) { flip(*setting); });
        }
    }
}

void Settings::check(Setting& setting) {
    Prefs& prefs = engine().prefs();
    if (!prefs.has(setting.key)) prefs.setInt(setting.key, 1);
    setting.isOff = prefs.getInt(setting.key, 1) != 0;
    setting.onTable.setOn(!setting.isOff);
    setting.inMenu.setOn(!setting.isOff);
}

void Settings::flip(Setting& setting) {
    Prefs& prefs = engine().prefs();
    prefs.setInt(setting.key, prefs.getInt(setting.key, 1) == 1 ? 0 : 1);
    check(setting);
}

}  // namespace mg::callbreak
