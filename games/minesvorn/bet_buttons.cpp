#include "games/minesvorn/bet_buttons.h"

#include "platform/base/numbers.h"

namespace mg::minesvorn {
namespace {

constexpr float kCashOutLocksAt = 0.1f;  // seconds left

}  // namespace

BetButtons::BetButtons(Node& root, GlobalParam& params, UiManager& ui, GameManager& game, StakeControls& stake,
                       Emitter& emitter, SoundManager& sound)
    : Component(root), params(params), ui(ui), game(game), stake(stake), emitter(emitter), sound(sound) {
    playButton.onClick.add([this] { PlayGame(); });
    cashOutButton.onClick.add([this] { cashOuthButtonFUn(); });
}

void BetButtons::update(float) {
    if (game.timer < kCashOutLocksAt) cashOutButton.setInteractable(false);
}

void BetButtons::PlayGame() {
    if (params.isBetPlaces || params.isBackground) return;
    // A stake sent before a new connection is authenticated may cross the answer that says no round is in play, and
    // be forgotten by the very screen that placed it: until then the tap is refused, and Play stays as it was.
    if (!params.isSocketConnected) return;
    sound.ClickOnButton();
    if (!std::exchange(params.isFirst, true)) ui.home.find("hint").hide();
    if (game.walletAmount < stake.amount()) return ui.lowBalancePopup.show();

    // A refusal of an earlier stake must not let this one be sent twice.
    unlock_.stop();
    playButton.setInteractable(false);
    game.resetTimer();
    game.WaitForResponse();
    params.isBetPlaces = true;
    params.isGameWin = params.isGameOver = false;
    params.defaultAmount = stake.amount();
    params.isStakeKnown = true;
    onStake();
    emitter.placeBet(stake.amount());
}

void BetButtons::cashOuthButtonFUn() {
    if (params.isGameOver || params.isGameWin || !game.hasTimeToAct()) return;
    cashOutButton.setInteractable(false);
    game.WaitForResponse();
    sound.ClickOnButton();
    params.isGameWin = true;
    winAmount = parseDouble(cashAmount);
    winMultiplier = parseDouble(currentWinstring);
    emitter.cashOut(cashAmount, currentWinstring);
}

void BetButtons::PlayresponseFUn(bool value, std::string_view buttonName) {
    playButton.setInteractable(value);
    playButtonText.setText(buttonName);
    stake.setInteractable(value);
}

void BetButtons::showPlay() {
    PlayresponseFUn(true, "Play");
    ui.bottomPlaybuttonPanel.show();
}

void BetButtons::unlockAfterWarning() {
    unlock_.stop();
    unlock_ = after(kWarningSeconds, [this] {
        // During a round it was not the stake that was refused.
        if (!ui.home.isActive()) return;
        playButton.setInteractable(true);
        params.isBetPlaces = false;
    });
}

void BetButtons::showOpeningMultipliers(const BetData& bet) {
    currentWinstring = formatNumber(bet.currentMultiplier);
    ui.currentWinning.setText(formatFixed(bet.currentMultiplier, 1) + "X");
    ui.nextWinning.setText(formatFixed(bet.nextMultiplier, 1) + "X");
}

void BetButtons::showOffer(const MyData& pick) {
    // The offer goes back as the server wrote it, which may be to the last digit of a number; it is shown as money.
    cashAmount = formatNumber(pick.winAmount);
    currentWinstring = formatNumber(pick.currentMultiplier);
    cashoutAmountt.setText(
        (params.isCoins() ? "<sprite=0> Cash Out  <sprite=1><size=120%>" : "<sprite=0> Cash Out<size=120%> ₹") +
        formatFixed(pick.winAmount, 2));
    ui.currentWinning.setText(shownMultiplier(pick.currentMultiplier) + "X");
    ui.nextWinning.setText(shownMultiplier(pick.nextMultiplier) + "X");
}

void BetButtons::showCashOut() {
    ui.bottomPlaybuttonPanel.hide();
    ui.bottomCashbuttonPanel.show();
}

void BetButtons::unlockCashOut() {
    cashOutButton.setInteractable(true);
}

void BetButtons::lockCashOut() {
    cashOutButton.setInteractable(false);
}

}  // namespace mg::minesvorn
