#pragma once

#include "games/callbreak/global_params.h"
#include "platform/ui/controls.h"

namespace mg::callbreak {

// The sound and vibration switches, on the table and in the menu. A stored 1 means off, and is the default.
class Settings : public Component {
public:
    Settings(Node& root, GlobalParams& params);

    void CheckSounStatus() { check(sound_); }
    void CheckVibrationStatus() { check(vibration_); }

private:
    struct Setting {
        const char* key;
        int& isOff;
        Toggle& onTable;
        Toggle& inMenu;
    };

    void check(Setting& setting);
    void flip(Setting& setting);

    Setting sound_;
    Setting vibration_;
};

}  // namespace mg::callbreak
