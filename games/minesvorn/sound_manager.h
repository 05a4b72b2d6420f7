#pragma once

#include "kit/ui/sound_manager.h"
#include "platform/scene/engine.h"

namespace mg::minesvorn {

// One effect at a time, and the start countdown beside it.
class SoundManager : public kit::SoundChannel {
public:
    using kit::SoundChannel::SoundChannel;

    void ClickOnButton() { play("click"); }
    void openBox() { play("box"); }
    void MinesExplosion() { play("mine"); }
    void WiningSound() { play("win"); }
    void countdownSound() { play("countdown"); }

    SoundSource& adSource = source;
    SoundSource countAudioSource{engine().audio(), scene().clip("countdown")};
};

}  // namespace mg::minesvorn
