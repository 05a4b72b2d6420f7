/*
 * Follows one turn from its announcement to its last second. TurnPlayer names the seat and resets
 * the turn's flags, UpdateMyTurnData brings what the decks offer, and TurnTimer then runs once a
 * frame. The first frame prepares the seat; later ones drain the ring, change its colour, close
 * the moves near the end and warn the local player. The time left and the pick flags live in
 * params.
 */
#include "games/rummy/table/turn_manager.h"

#include "platform/base/numbers.h"

namespace mg::rummy {
namespace {

constexpr float timerUpdatedSoundPitch = 0.5f;
// Indexed by Step, so the order must match the enum; paint() builds colour names from it, such as
// playerProfileRedLoaderColor.
constexpr const char* kStepNames[] = {"Green", "Yellow", "Orange", "Red"};

}  // namespace

void TurnManager::TurnPlayer(const TurnJSON& turnData, bool isReconnection) {
    // The running turn announced once more, as a server bringing the table up to date may do: a pick that was made
    // stays made, and the clock runs on.
    if (!isReconnection && turnPlayer && turnData.turnPlayerID.str() == params.currentTurnPlayerID &&
        turnData.turnCount == params.currentTurnCount) {
        return log.info(fmt::format("the running turn {} again", turnData.turnCount));
    }
    audio.Stop(sound::Timer);
    params.timerIsRunning = false;
    params.currentTurnPlayerID = turnData.turnPlayerID;
    params.isCardPickedFromDeck = params.cardPickedThisTurn = params.isCardDiscarded = false;
    params.isMyTurn = params.isMe(turnData.turnPlayerID);
    if (!params.isMyTurn) {
        parts_.ui.UpdateDecksBlinking(false, false);
        parts_.game.NotDeclared();
    }

    // May be null when the player has no seat here; the loop below then stops every clock, and
    // TurnTimer does nothing.
    turnPlayer = parts_.players.find(turnData.turnPlayerID);
    for (const auto& [id, seat] : parts_.players.allPlayers) {
        if (seat == turnPlayer) continue;
        seat->stopClock();
        (seat->keepsStatus() ? seat->countDownText.node() : seat->playerStatusTextParentGO).hide();
    }
    // After a snapshot, the first frame of the count-down goes on to whichever colour the time left calls for.
    if (turnPlayer && !(isReconnection && params.cardsDeclared)) paint(Green);

    // On a reconnection the maximum, the time left and the turn count stay as they already are in
    // params.
    if (!isReconnection) {
        params.playerTimerMaxValue = turnData.timerMaxTime;
        params.currentLeftTurnTimerTime = turnTimeFromTheNews(turnData.timerMaxTime);
        params.previosTurnCount = std::exchange(params.currentTurnCount, turnData.turnCount);
    }
    // Makes the next frame of TurnTimer run prepareSeat again, which works out the colour limits
    // from the maximum set above.
    initialTimerValueSet = false;
}

void TurnManager::UpdateMyTurnData(const MyTurnJSON& myTurnData, bool cardPickedFromDeck) {
    // The data that began the running turn, sent once more after its card was taken: what it offers is gone, and the
    // turn stays as it is.
    if (!cardPickedFromDeck && params.cardPickedThisTurn)
        return log.info("the running turn's data again, after the pick");
    params.closedDeckPickedCard = myTurnData.closeDeckCard;
    params.openDeckPickedCard = myTurnData.openDeckCard;
    params.isCardDiscarded = false;
    params.currentMissedConsecutiveChances = myTurnData.currentAutoplayChances;
    params.maxMissedConsecutiveChances = myTurnData.maxAutoplayChances;
    parts_.ui.showChancesLeft();
    parts_.ui.UpdateDecksBlinking(myTurnData.closeDeckAnimation, myTurnData.openDeckAnimation);
    // Only a pick sets these flags, and not after a declaration; TurnPlayer clears them for the
    // next turn.
    if (cardPickedFromDeck && !params.cardsDeclared) params.isCardPickedFromDeck = params.cardPickedThisTurn = true;
}

bool TurnManager::CheckToRunTurnTimer() const {
    return turnPlayer && !turnPlayer->keepsStatus() && params.currentLeftTurnTimerTime > 0 && !params.isCardDiscarded &&
           !params.cardsDeclared && !params.gameOver;
}

void TurnManager::TurnTimer(float elapsed) {
    if (!CheckToRunTurnTimer()) return;
    // True from the first frame on, so the seat is prepared once per turn.
    if (!std::exchange(initialTimerValueSet, true)) prepareSeat();

    float& left = params.currentLeftTurnTimerTime;
    // More time than the maximum shows a full ring. A maximum of 0 also takes that branch, since
    // the time left is above 0 here, so nothing is divided by zero.
    turnPlayer->loaderImage.setFillAmount(left < params.playerTimerMaxValue ? left / params.playerTimerMaxValue : 1);
    left -= elapsed;
    // closeMoves clears cardPickingDroppingEnabled, so this happens once in a turn.
    if (left < cardPickDropDisableTime && params.cardPickingDroppingEnabled && params.isMyTurn) closeMoves();

    const int currentIntVal = truncateToInt(left);
    TurnPlayerLoaderColorUpdator(currentIntVal);
    // The last number shown is 1: below one second the text stays, while the ring and the colour
    // have already been updated.
    if (left < 1) return;
    turnPlayer->countDownText.setText(std::to_string(currentIntVal));
    if (stillTherePanelOpen) parts_.panels.UpdateStillTherePanel(currentIntVal);
}

void TurnManager::prepareSeat() {
    params.cardPickingDroppingEnabled = true;
    parts_.panels.CloseStillTherePanel();
    turnPlayer->countDownText.setText(formatNumber(params.playerTimerMaxValue));
    turnPlayer->countDownText.show();
    turnPlayer->showStatus("");
    if (params.isMyTurn) {
        params.timerIsRunning = true;
        audio.Play(sound::Timer);
    }
    // For a turn of 30 seconds the limits are 24, 18 and 13, the last cut down from 13.5.
    const auto secondsAt = [&](double percent) { return truncateToInt(params.playerTimerMaxValue * percent / 100); };
    firstColorChangeCheckPoint = secondsAt(80);
    secondColorChangeCheckPoint = secondsAt(60);
    thirdColorChangeCheckPoint = secondsAt(45);
    std::ranges::fill(isTaken_, false);
    stillTherePanelOpen = false;
}

void TurnManager::closeMoves() {
    params.cardPickingDroppingEnabled = false;
    parts_.ui.SetBottomBarButtonState(true);
    parts_.ui.UpdateDecksBlinking(false, false);
    parts_.hand.DeselectOtherCards();
    parts_.drags.ResetDraggedCard();
    parts_.game.NotDeclared();
}

void TurnManager::TurnPlayerLoaderColorUpdator(int currentIntVal) {
    // Both ends are excluded. With limits 24, 18 and 13, yellow covers 23 to 19, orange 17 to 14
    // and red 12 and below; at exactly 18 or 13 the step falls back to Green, which returns early
    // and leaves the present colour.
    const auto isBetween = [&](int low, int high) { return low < currentIntVal && currentIntVal < high; };
    Step step = Green;
    if (isBetween(secondColorChangeCheckPoint, firstColorChangeCheckPoint)) step = Yellow;
    if (isBetween(thirdColorChangeCheckPoint, secondColorChangeCheckPoint)) step = Orange;
    if (currentIntVal < thirdColorChangeCheckPoint) step = Red;
    // Each colour is painted once per turn, which also keeps the alarm in warn() to a single run.
    if (step == Green || std::exchange(isTaken_[step], true)) return;
    paint(step);
    if (step == Red && params.isMyTurn) warn();
}

// Needs a turnPlayer; both callers have checked for one.
void TurnManager::paint(Step step) {
    const auto color = [&](const char* part) {
        return scene().color(fmt::format("playerProfile{}{}Color", kStepNames[step], part));
    };
    turnPlayer->paint({color("Loader"), color("Foreground")});
}

void TurnManager::warn() {
    audio.Play(sound::Alarm);
    audio.ChangePitch(sound::Timer, timerUpdatedSoundPitch);
    // The alarm still sounds during a drag, but no panel covers the hand, and since red is already
    // taken it is not tried again this turn.
    if (params.cardDragging) return;
    if (params.currentMissedConsecutiveChances >= 1) {
        if (!params.anyPanelOpen || params.isTurnMissedPanelOpen) parts_.panels.OpenTurnMissedPanel();
    } else if (!params.anyPanelOpen) {
        parts_.panels.OpenStillTherePanel();
        // Lets TurnTimer keep the seconds in the panel up to date.
        stillTherePanelOpen = true;
    }
}

}  // namespace mg::rummy
