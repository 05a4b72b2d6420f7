#pragma once

#include "games/ludovorn/sound_manager.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::ludovorn {

// The server's die: a tumble that lands on the rolled face, or the face at once.
class DiceManager : public Widget {
public:
    DiceManager(Node& dice, SoundManager& sound);

    // Throws for a value that is not a face.
    void DiceRoll(int value);
    void DiceReconnection(int value);
    void AnimationComplete1();  // the tumble's end

    void onPause(bool paused) override;

private:
    void setFace(int value);

    SoundManager& sound;
    Node& DiceAnimator = bind("DiceAnimator");
    Animator& roll = bind("DiceAnimator");
    Image& DiceImage = bind("DiceImage");
};

// The dice of the game so far, oldest first.
class PreviousMovesManager : public Component {
public:
    using Component::Component;

    // Shows them half a second later, reusing the items there are.
    void AddPrevoiuDiceValue(const std::vector<std::string>& values);
    void DestoryObject();

    void onPause(bool paused) override;

private:
    Node& parentObj = bind("parentObj");
    std::vector<Text*> previousObject;
    std::vector<std::string> value1;
    Task pending_;
};

}  // namespace mg::ludovorn
