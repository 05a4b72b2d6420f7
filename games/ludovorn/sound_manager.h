#pragma once

#include "games/ludovorn/global_params.h"
#include "kit/ui/sound_manager.h"
#include "platform/scene/engine.h"

namespace mg::ludovorn {

// One clip at a time, each cutting off the one before; and the buzz, while the player wants it.
class SoundManager : public kit::SoundChannel {
public:
    SoundManager(Node& root, const GlobalParams& params) : SoundChannel(root), params(params) {}

    void vibration() {
        if (params.VibratValue == 1) engine().host().vibrate();
    }
    void RoleDiceSound() { play("roleDice"); }
    void TokenMoveSound() { play("TokenMove"); }
    void BtnClickSound() { play("BtnClick"); }
    void ExplodenSound() { play("explosen"); }
    void WinSoundSound() { play("win"); }

private:
    const GlobalParams& params;
};

}  // namespace mg::ludovorn
