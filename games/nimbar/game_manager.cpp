/*
 * Moves the round through WAITING, START, RUNNING and END and tells the slots, flight, dialogs and
 * history of each step. SetJoinConditions clears the last round, then joinWaitingRoom or
 * HandleRunningGame sets up the new one. The rocket's signal leads to GameEnd, which tidies up in
 * two steps, the second after the crash has been seen. The state and the winnings are shared
 * through Values, and the slots read them as they are called, so both are set before the slots are
 * told.
 */
#include "games/nimbar/game_manager.h"

#include "platform/base/numbers.h"

namespace mg::nimbar {
namespace {

constexpr float splashWaitTime = 10;
constexpr float kCrashSeconds = 0.75f;

}  // namespace

GameManager::GameManager(Node& root, Services& game, Screens screens)
    : Component(root), values(game.values), ui(screens) {
    ui.round.HandleSplash(true);
    // The flight passes on the signal of whichever rocket it holds, so one listener serves all
    // rounds.
    ui.flight.onRoundOver.add([this] { GameEnd(); });
}

void GameManager::begin() {
    ui.dialogs.closeErrors();
    ui.stake.CalculateBetDetails();
    ui.second.HandlePlatformUI();
    splashTimeout_.stop();
    // Unless endSplash stops it within 10 seconds, the player is told that there is no network; a
    // failed login or an expired session is not a network matter.
    splashTimeout_ = after(splashWaitTime, [this] {
        if (!values.authenticationFailed && !values.IsSessionExpired) ui.dialogs.HandleNoNetDialog(true);
    });
}

void GameManager::endSplash() {
    splashTimeout_.stop();
    ui.dialogs.hideNoNetDialog();
    ui.round.HandleSplash(false);
}

void GameManager::SetJoinConditions(bool keepsFirstSlot) {
    values.IsRoomJoined = true;
    values.NextRoundWait = values.isWaitTimeStart = false;
    endSplash();
    // The last round's tidying must not fall on this one.
    if (reset_.running()) ui.flight.ResetGraph();
    // Comes after the check above, which needs to know whether the crash timer was still running.
    stopRoutines();
    ui.round.offerNextRound(false);
    ResetData(keepsFirstSlot);
}

// Has to follow SetJoinConditions: ResetBetButton closes a slot whose IsPlaceBet1 is off, and in
// the other order it would close the PLAY button just shown here.
void GameManager::joinWaitingRoom(bool keepsFirstSlot) {
    values.GameState = RocketState::WAITING;
    values.GameMultipler = 0;
    CalculateWinning(0);
    ui.flight.ResetGraphNew();
    if (!keepsFirstSlot) ui.first.NewCheckBetStatus();
}

void GameManager::HandleRunningGame(bool keepsFirstSlot) {
    values.GameState = RocketState::RUNNING;
    // HandleButtonsOnRun prints WinningBet1 and may send a kept cash-out with it, so the amount
    // comes first. A stake of 50 joined at 2.4 reads 120.0.
    CalculateWinning(values.GameMultipler);
    if (!keepsFirstSlot) ui.first.HandleButtonsOnRun();
    ui.dialogs.HandleExitDialog();
    ui.round.hideCountdowns();
    ui.dialogs.HandleReconnectingDialog(false);
    ui.history.HideBetHistoryPanel();
    ui.dashboard.ShowUserList();
    ui.flight.launchRocket();
    ui.dialogs.keepRocketBehind();
}

void GameManager::openBetting() {
    // FirstSlot takes a bet only with this set and the state WAITING.
    values.NextRoundWait = true;
    ui.round.HandleNextRoundScreen(true);
    ui.dialogs.LoginAgain(false);
    ui.dialogs.HandleReconnectingDialog(false);
}

void GameManager::closeBetting() {
    ui.first.CheckBetStatus();
    ui.round.offerNextRound(false);
    ui.round.HandleNextRoundScreen(false);
    ui.round.HandleWaitingScreen(true);
}

void GameManager::SetStartConditions() {
    ui.round.HandleWaitingScreen(false);
    StartGame();
}

void GameManager::StartGame() {
    ui.flight.destroyRocket();
    // A start told after the round has ended only removes the rocket.
    if (values.GameState == RocketState::END) return;
    // Set before the calls below: CashoutButtonB1 does nothing outside START, and launchRocket
    // resets the sky only in it.
    values.GameState = RocketState::START;
    ui.first.CashoutButtonB1();
    ui.round.offerNextRound(false);
    ui.round.HandleNextRoundScreen(false);
    ui.dashboard.ShowUserList();
    ui.flight.launchRocket();
    ui.dialogs.keepRocketBehind();
}

void GameManager::SetMultiplerValue(float x) {
    values.GameState = RocketState::RUNNING;
    values.currentMultiplierTextValueColor = ui.history.GetBetColor(x);
    const std::string text = formatFixed(x, 2) + "x";
    ui.flight.showMultiplier(text);
    ui.history.showCurrent(text);
    // Before SetCashOut, which prints the result: at 2.5 a stake of 100 reads 250.0.
    CalculateWinning(x);
    ui.first.SetCashOut();
    ui.second.SetCashOut();
    ui.history.MakeHistory(x, values.currentMultiplierTextValueColor);
}

void GameManager::ForeGroundData() {
    ui.flight.showMultiplier(generalNumber(values.GameMultipler) + "X");
    CalculateWinning(values.GameMultipler);
    ui.first.SetCashOut();
    ui.second.SetCashOut();
}

void GameManager::CalculateWinning(float x) {
    values.WinningBet1 = static_cast<float>(values.MyFirstBet) * x;
    values.WinningBet2 = static_cast<float>(values.MySecondBet) * x;
    // While the flag is set, cashoutX stays at the value it had, though the winnings go on rising;
    // GameEnd clears both.
    if (!values.isCahoutForX) values.cashoutX = x;
}

void GameManager::SetReconnectionUI() {
    ui.first.CashoutButtonB1();
    ui.second.CashoutButtonB2();
}

void GameManager::GameEnd() {
    values.isCahoutForX = false;
    values.cashoutX = 0;
    ui.first.settleKeptCashOut();
    ResetBetButtons();
    // From here FirstSlot sends no bet until the next join has been answered.
    values.IsRoomJoined = false;
    ui.flight.crash();
    // In the state END the dialog no longer answers, and would stay open.
    ui.dialogs.hidePoorNetDialog();
    values.GameState = RocketState::END;
    reset_ = after(kCrashSeconds, [this] {
        ui.flight.ResetGraph();
        HandleNextRoundPanel(true);
    });
}

void GameManager::HandleNextRoundPanel(bool status) {
    ResetData();
    // The data is reset even so, but the dialogs are left as they are.
    if (values.IsSessionExpired) return;
    if (status) {
        ui.round.hideCountdowns();
        ui.dialogs.LoginAgain(false);
        ui.dialogs.HandleReconnectingDialog(false);
    } else {
        ui.first.HanldeFirstBetMask(false);
        ui.second.HandleSecondBetMask(false);
    }
}

void GameManager::ResetData(bool keepsFirstSlot) {
    ui.round.blankCountdowns();
    ResetBetButtons(keepsFirstSlot);
}

// Where the first slot is not kept, a button with IsPlaceBet1 on takes two calls to close: the
// first only clears the flag, the second finds it off and shows the wait label.
void GameManager::ResetBetButtons(bool keepsFirstSlot) {
    if (!keepsFirstSlot) ui.first.ResetBetButton();
    ui.dashboard.hideUserList();
    ui.history.resetCurrentBox();
    ui.history.HideBetHistoryPanel();
    values.IsPlaceBet2 = false;
}

}  // namespace mg::nimbar
