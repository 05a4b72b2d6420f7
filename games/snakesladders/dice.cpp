/*
 * Shows and rolls dice: DiceFace draws one die and its animation, and Dice wraps the local
 * player's with a button, a ring and a hint. The value is fixed before the animation starts, and
 * the end of the animation puts that face up.
 */
#include "games/snakesladders/dice.h"

namespace mg::snakesladders {
namespace {

constexpr float kDisabledAlpha = 0.5f;

bool isFace(int value) {
    return value >= 1 && value <= 6;
}

}  // namespace

DiceFace::DiceFace(Node& die) : Widget(die) {
    DiceAnimator.onStateEnd.add([this](std::string_view) { SettingDiceValue(value_); });
}

void DiceFace::SettingDiceValue(int value) {
    value_ = value;
    DiceAnimator.stop();
    node().setScale(1);
    diceAnimatorImage.setSprite(isFace(value) ? "dice/" + std::to_string(value) : "dice/blank");
    ZentrixLogo.setActive(!isFace(value));
}

void DiceFace::roll(int value) {
    // A hidden die ignores the roll and keeps its old value, which onEnable shows again.
    if (!isShown()) return;
    value_ = value;
    ZentrixLogo.hide();
    DiceAnimator.trigger("RollTrigger");
}

Dice::Dice(Node& control, GlobalParams& params, kit::SoundManager& sound)
    : Widget(control), params(params), sound(sound) {
    DisableDice();
}

void Dice::EnableDice(bool areTokenActive) {
    lightUp();
    face_.SettingDiceValue(areTokenActive ? params.DiceValue : 0);
    _btnDice.setInteractable(!areTokenActive);
    invitation_.setActive(!areTokenActive);
    prompt(areTokenActive ? "pick" : "roll");
}

void Dice::DisableDice() {
    block();
    face_.SettingDiceValue(0);
    MyPlayerTurnTimer.setFillAmount(0);
    node().setAlpha(kDisabledAlpha);
}

bool Dice::OnClickDice() {
    // The face is tested first, so an invalid value leaves IsDiceActive set; a valid one clears
    // it, and a second tap returns false.
    if (!isFace(params.DiceValue) || !std::exchange(params.IsDiceActive, false)) return false;
    sound.PlaySound(sounds::RollDice);
    lightUp();
    face_.roll(params.DiceValue);
    return true;
}

void Dice::block() {
    _btnDice.setInteractable(false);
    stopPrompting();
}

void Dice::refuseRolls() {
    _btnDice.setInteractable(false);
    // The invitation is lit only while a roll is asked for, so the hint to pick a token survives.
    if (invitation_.isActive()) stopPrompting();
}

void Dice::stopPrompting() {
    invitation_.hide();
    hint_.hide();
}

void Dice::lightUp() {
    // Only an empty ring is refilled; one that is already counting down keeps its place.
    if (MyPlayerTurnTimer.fillAmount() == 0) MyPlayerTurnTimer.setFillAmount(1);
    node().setAlpha(1);
}

void Dice::prompt(std::string_view what) {
    hint_.setText(hint_.node().data(what));
    hint_.show();
}

}  // namespace mg::snakesladders
