/*
 * Maps the game's events to named sounds and spreads them over separate sources, so that a click,
 * an effect, a result, the start and the timer warning can overlap.
 */
#pragma once

#include "kit/ui/sound_manager.h"

namespace mg::ludo {

// The game's sounds, on five sources. A sound cuts off the one before it on its own source.
class SoundManager : public Component {
public:
    using Component::Component;

    void BtnClick_Audio() { btn_audioSource.play("click"); }
    // Dice, steps, captures, arrivals and notifications share one source, so a capture cuts off
    // the step that led to it.
    void DiceRoll_Audio() { Effect_audioSource.play("dice"); }
    void TokenMove_Audio() { Effect_audioSource.play("step"); }
    void TokenCut_Audio() { Effect_audioSource.play("capture"); }
    void TokenReached_Audio() { Effect_audioSource.play("home"); }
    void Notifaction_Audio() { Effect_audioSource.play("notification"); }
    void Winner_Audio() { Winner_audioSource.play("win"); }
    void loss_Audio() { Winner_audioSource.play("lose"); }
    void StartGame_Audio() { GamePlay_audioSource.play("start"); }
    // May be called again and again while time runs out: the check lets a warning that is still
    // playing go on instead of starting it over.
    void TimerEndGame_Audio() {
        if (!GameEnd_audioSource.source.isPlaying()) GameEnd_audioSource.play("timer_warning");
    }
    void TimerEndGameStop_Audio() { GameEnd_audioSource.source.stop(); }

private:
    kit::SoundChannel& btn_audioSource = node().add<kit::SoundChannel>();
    kit::SoundChannel& Effect_audioSource = node().add<kit::SoundChannel>();
    kit::SoundChannel& Winner_audioSource = node().add<kit::SoundChannel>();
    kit::SoundChannel& GamePlay_audioSource = node().add<kit::SoundChannel>();
    kit::SoundChannel& GameEnd_audioSource = node().add<kit::SoundChannel>();
};

}  // namespace mg::ludo
