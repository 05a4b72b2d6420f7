/*
 * Shows the dice and the bar's counters. A roll runs from DiceRoll through a timer to
 * DiceNumberShow, and DiceStopanimation is the one place that ends it, whether the timer fired or
 * another call cut in. The local seat holds two sets of nodes, its own and the bar's, and loops
 * over both keep them alike.
 */
#include "games/ludo/dice.h"

#include "games/ludo/texts.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

constexpr float kRollSeconds = 0.5f;
constexpr int kFewMoves = 5;
constexpr float kLastMinute = 60;
constexpr float kLastSeconds = 10;

}  // namespace

int parseDiceValue(std::string_view text) {
    const int value = parseInt(text);
    if (value < 0 || value > 6) throw std::out_of_range("a dice has no face " + std::to_string(value));
    return value;
}

void DiceBar::MovesLeft(int value) {
    Move_text.setColor(value <= kFewMoves ? remaningColor : movesColor_);  // a new game starts with many
    Move_text.setText(formatPadded(value, 2));
}

void DiceBar::showClock() {
    Timer_text.setColor(params.timerModeRemainingTime < kLastMinute ? remaningColor : kWhite);
    // Truncated and held at zero, so 59.9 and 59.1 both count as 59 and the text is rebuilt only
    // when the second changes. shownSecond_ starts at -1, which no time can equal, so the first
    // call writes the text.
    const int second = std::max(truncateToInt(params.timerModeRemainingTime), 0);
    if (std::exchange(shownSecond_, second) != second)
        Timer_text.setText(ConvertSectoMin(params.timerModeRemainingTime));
}

void DiceBar::DiceRingEnable() {
    SecondtimerImage.show();
    if (params.IS_MyPlayerTurn) Second_Disible_Dice.hide();
}

void DiceBar::DiceRingDisable() {
    SecondtimerImage.hide();
    Second_Disible_Dice.show();
}

void DiceBar::update(float) {
    yourTurn_.setActive(params.isDiceActive && !Second_Disible_Dice.isActive());
    if (params.gameMode == GAMEMODE_TIMER && params.timerModeRemainingTime > 0 && params.connectedToServer)
        runClock(engine().clock().frameTime);
}

// By the whole frame: the game's clock is the server's, which a long frame does not stop.
void DiceBar::runClock(float elapsed) {
    // The frame that crosses zero still gets here: 0.01 less 0.02 leaves -0.01, which stops the
    // sound and shows zero. The guard in update then keeps later frames out.
    const float left = params.timerModeRemainingTime -= elapsed;
    if (left >= 0 && left < kLastSeconds) {
        services_.sound.TimerEndGame_Audio();
    } else {
        services_.sound.TimerEndGameStop_Audio();
    }
    showClock();
}

Dice::Dice(Node& seat, Services& services, DiceBar* bar) : Component(seat), services_(services) {
    sets_.push_back({bind("DiceNumber"), bind("DiceAnimation"), bind("Disible_Dice")});
    if (bar) sets_.push_back({bar->Second_DiceNumber, bar->Second_DiceAnimation, bar->Second_Disible_Dice});
}

void Dice::DiceShow() {
    DiceStopanimation();
    DiceObject.show();
    DiceHolder.show();
    for (const Set& set : sets_) set.cover.hide();
}

void Dice::DiceHide(bool IsIcon) {
    DiceStopanimation();
    for (const Set& set : sets_) set.cover.show();
    if (!IsIcon) showFace(params.isQuorvel() ? "ludo/quorvel_dice" : "ludo/zentrix_dice");
    DiceHolder.hide();
}

void Dice::DiceRoll(int value) {
    // Ends a roll still in progress, so that its timer cannot put the old face over the new one.
    DiceStopanimation();
    for (const Set& set : sets_) {
        set.number.hide();
        set.animation.show();
    }
    isanim = params.isDiceAnimationRunning = true;
    roll_ = after(kRollSeconds, [this, value] { DiceNumberShow(value); });
    services_.sound.DiceRoll_Audio();
}

void Dice::DiceNumberShow(int value) {
    DiceStopanimation();
    // A 0, which parseDiceValue lets through as no roll yet, is drawn as face 1.
    showFace("dice/" + std::to_string(std::max(value, 1)));
}

void Dice::DiceStopanimation() {
    // Does nothing unless a roll is on, so the other methods can call it first without a check and
    // a face at rest is left alone.
    if (!std::exchange(isanim, false)) return;
    roll_.stop();
    params.isDiceAnimationRunning = false;
    for (const Set& set : sets_) {
        set.animation.hide();
        set.number.show();
    }
}

void Dice::remove() {
    DiceHide(false);
    Dicepanel.hide();
}

void Dice::showFace(std::string_view sprite) {
    for (const Set& set : sets_) set.number.setSprite(sprite);
}

}  // namespace mg::ludo
