#pragma once

#include "games/snakesladders/global_params.h"
#include "kit/ui/sound_manager.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::snakesladders {

// The picture of a die. Anything but 1 to 6 shows the logo.
class DiceFace : public Widget {
public:
    explicit DiceFace(Node& die);

    void SettingDiceValue(int value);  // cuts a roll short
    void roll(int value);

    void onEnable() override { SettingDiceValue(value_); }  // it may have been hidden in the middle of a roll

private:
    Animator& DiceAnimator = node().get<Animator>();
    Image& diceAnimatorImage = node().get<Image>();
    Node& ZentrixLogo = bind("ZentrixLogo");
    int value_ = 0;
};

// The die that the local player taps, with its turn ring and a word on what to do.
class Dice : public Widget {
public:
    Dice(Node& control, GlobalParams& params, kit::SoundManager& sound);

    // With `areTokenActive` the roll is over and a token is to be picked.
    void EnableDice(bool areTokenActive);
    void DisableDice();
    bool OnClickDice();  // false when there is nothing to roll
    void block();
    void stopPrompting();  // a tap would come too late
    void refuseRolls();    // the roll is over; a prompt to pick a token stays

    Touchable& _btnDice = bind("_btnDice");
    Image& MyPlayerTurnTimer = bind("MyPlayerTurnTimer");

private:
    void lightUp();
    void prompt(std::string_view what);

    GlobalParams& params;
    kit::SoundManager& sound;
    DiceFace& face_ = node().find("DiceAnimator").add<DiceFace>();
    Node& invitation_ = bind("invitation");
    Text& hint_ = bind("hint");
};

}  // namespace mg::snakesladders
