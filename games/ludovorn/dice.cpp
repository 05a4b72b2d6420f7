/*
 * Shows the current roll and the list of earlier ones. A roll sets the final face first, hides it
 * behind the tumble, and uncovers it when the animation ends, so the tumble can be cut short at
 * any moment and still leave the right face. The list of earlier dice is filled after a delay, and
 * its items are reused from one list to the next.
 */
#include "games/ludovorn/dice.h"

#include <fmt/core.h>

#include "platform/scene/engine.h"

namespace mg::ludovorn {
namespace {

constexpr float kListDelay = 0.5f;  // seconds, while the die tumbles
constexpr size_t kMostShown = 60;   // more than a walk to the finish can take

}  // namespace

DiceManager::DiceManager(Node& dice, SoundManager& sound) : Widget(dice), sound(sound) {
    // The state's name is ignored: whichever state ends, the still face comes back.
    roll.onStateEnd.add(*this, [this](std::string_view) { AnimationComplete1(); });
}

void DiceManager::setFace(int value) {
    if (value < 1 || value > 6) throw std::out_of_range(fmt::format("a die has no face {}", value));
    DiceImage.setSprite(fmt::format("dice/{}", value));
}

void DiceManager::DiceRoll(int value) {
    engine().log().info(fmt::format("Dice Value {}", value));
    // This comes first because it throws for a bad value, and then no tumble has started.
    setFace(value);
    DiceImage.hide();
    DiceAnimator.show();
    // The end of the last tumble disabled the animator, so it has to be enabled again before it
    // plays.
    roll.setEnabled(true);
    roll.play("roll");
    sound.vibration();
    sound.RoleDiceSound();
}

void DiceManager::AnimationComplete1() {
    DiceAnimator.hide();
    DiceImage.show();
    roll.setEnabled(false);
}

void DiceManager::DiceReconnection(int value) {
    setFace(value);
    AnimationComplete1();
}

void DiceManager::onPause(bool paused) {
    if (!paused) return;
    // The face was set when the roll began, so ending the tumble early loses nothing.
    AnimationComplete1();
    node().setScale(1);
}

void PreviousMovesManager::AddPrevoiuDiceValue(const std::vector<std::string>& values) {
    value1 = values;
    // Two lists within half a second lead to one fill, with the newer values.
    pending_.stop();
    pending_ = after(kListDelay, [this] {
        for (size_t i = 0; i < std::min(value1.size(), kMostShown); ++i) {
            // Items are made only when the list outgrows them: with 3 items and 4 values, one is
            // added and three are rewritten.
            if (i == previousObject.size()) {
                previousObject.push_back(&parentObj.instantiate("previousPrefb").find<Text>("value"));
            }
            previousObject[i]->setLiteral(value1[i]);
        }
    });
}

void PreviousMovesManager::DestoryObject() {
    parentObj.destroyChildren();
    // The pointers lead into the children just destroyed, so they have to go in the same step.
    previousObject.clear();
}

void PreviousMovesManager::onPause(bool paused) {
    if (paused) pending_.stop();
}

}  // namespace mg::ludovorn
