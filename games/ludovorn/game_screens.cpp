#include "games/ludovorn/game_screens.h"

#include <algorithm>
#include <cmath>

#include "kit/ui/money.h"
#include "platform/base/numbers.h"

namespace mg::ludovorn {
namespace {

constexpr float kWinSeconds = 2;
constexpr auto kWaitForNext = "Wait for the next game to start";

std::string rupees(double amount) {
    return std::string(kit::kRupeeSign) + formatFixed(amount, 2);
}

// Whether two multipliers are one as a server writes them: its arithmetic leaves dust in the last of the digits that a
// double holds (6.6 comes as 6.6000000000000005), or it keeps them in single precision (6.6 comes as
// 6.599999904632568, a part in some ten million off), and the board's multipliers differ long before those.
bool isSameMultiplier(double a, double b) {
    constexpr double kDust = 1e-6;  // relative
    return std::abs(a - b) <= kDust * std::max(std::abs(a), std::abs(b));
}

}  // namespace

void GameScreens::GametimerMethod() {
    token.resetPos();
    token.showImage(true);
    ui.SplashScreen.hide();
    ui.CurrentMultipler_text.setText("--");
    ui.GamePlayTimer.hide();
    ui.GameStartTimer.show();
    for (Node* hidden : {&ui.CashoutButton.node(), &ui.CashOutPanel, &ui.ContinueButton.node(), &ui.ContinuePanel,
                         &ui.AswoneCotinuePanel, &ui.GameProgressPanel, &ui.WaitforNextPanel}) {
        hidden->hide();
    }
    // Each second restates these two: one that shows already must not be hidden and shown, which replays its entrance.
    ui.SlidePanel.setActive(!params.isGameJoined);
    ui.AcceptedGameProgressPanel.setActive(params.isGameJoined);
    engine().log().info(std::string("GametimerMethod ") + (params.isGameJoined ? "True" : "False"));
    if (params.isGameJoined) {
        ui.PlayBetButton.hide();
        ui.parentPlayButton.hide();
        ui.SwipePanel.hide();
        ui.swipe.ActiveBetText(false);
    } else {
        ui.PlayBetButton.show();
        ui.parentPlayButton.show();
        ui.SwipePanel.show();
        ui.swipe.ActiveBetText(!params.betAwaited);
        ui.PlayBetButton.setInteractable(!params.betAwaited);
    }
}

void GameScreens::GamePlayMethod() {
    engine().log().info("GamePlayMethod ");
    for (Node* hidden : {&ui.SplashScreen, &ui.AcceptedGameProgressPanel, &ui.SwipePanel, &ui.GameStartTimer,
                         &ui.AswoneCotinuePanel, &ui.GameProgressPanel}) {
        hidden->hide();
    }
    ui.swipe.ActiveBetText(false);
    ui.GamePlayTimer.show();
    showCashOutAmount();
    if (params.currentMultiplier > 0) {
        const std::string multiplier = formatFixed(params.currentMultiplier, 2) + "x";
        // A new spot's multiplier catches the eye.
        if (ui.CurrentMultipler_text.text() != multiplier) ui.multiplierBump.play("bump");
        ui.CurrentMultipler_text.setLiteral(multiplier);
    } else {
        ui.CurrentMultipler_text.setText("--");
    }
    engine().log().info(std::string("GamePlayMethod ") + (params.isCashOut ? "True" : "False"));
    ui.PlayBetButton.hide();

    if (params.isGameJoined && !params.isCashOut) {
        for (Node* shown : {&ui.CashoutButton.node(), &ui.ContinueButton.node(), &ui.parentPlayButton,
                            &ui.ContinuePanel, &ui.SlidePanel}) {
            shown->show();
        }
        ui.WaitforNextPanel.hide();
        ui.CashoutButton.setInteractable(!params.cashOutAwaited && params.GamePlayTime > kLastTapSeconds);
        return;
    }
    ui.CashoutButton.hide();
    ui.ContinueButton.hide();
    ui.parentPlayButton.hide();
    ui.ContinuePanel.hide();
    ui.WaitforNext_text.setText(kWaitForNext);
    ui.WaitforNextPanel.show();
    hideSlidePanel();
}

void GameScreens::showCashOutAmount() {
    const float stake = params.betAmount;
    const bool isOnASpot = params.currentMultiplier > 0;
    ui.CashOutBtn_text.setLiteral("Cashout " +
                                  rupees(isOnASpot ? stake * static_cast<float>(params.currentMultiplier) : stake));
}

void GameScreens::walletsMethod() {
    ui.showWallet();
    // In play, a stake that still rides keeps its Cash out: the answer to its bet said again, or come late, must not
    // take the way out of the stake away until the next roll.
    // It may name the stake, which Cash out then says at once.
    if (params.isGameJoined && !params.isCashOut && ui.GamePlayTimer.isActive()) return showCashOutAmount();
    if (params.isGameJoined && !params.isCashOut) ui.SlidePanel.hide();
    if (params.isGameJoined && params.isCashOut) {
        sound.vibration();
        ui.WaitforNext_text.setText(kWaitForNext);
        ui.CashOutpanelMultipler_text.setText("<size=36>Cash out@</size><br><color=#16B817><b>" +
                                              formatFixed(params.WinMultiplier, 2) + "x</b></color>");
        ui.CashOutpanelWinAmount_text.setText("<size=36>You won</size><br><color=#16B817><b>" +
                                              rupees(params.CashoutAmount) + "</b></color>");
        ui.CashOutPanel.show();
        ui.ContinuePanel.hide();
        // The finish's win is a pay at the finish's multiplier, with the token there or bound for it: the server may
        // pay the riders, unasked, as soon as the move to the finish is told, also while a cash-out crosses it. A
        // cash-out paid at a spot before the finish is no win there, however late its answer comes, or however often.
        const bool isFinishsPay = token.destination() == kLastSpot && params.gameBoard.size() > kLastSpot &&
                                  isSameMultiplier(params.WinMultiplier, params.gameBoard[kLastSpot]);
        if (isFinishsPay) {
            ui.SlidePanel.show();
            ui.WinEffect.show();
            ui.GameProgressPanel.hide();
            sound.WinSoundSound();
            winEffect_.stop();
            winEffect_ = after(kWinSeconds, [this] { hideWinEffect(); });
        }
    }
    ui.ResetButton();
}

void GameScreens::hideSlidePanel() {
    if (!ui.WinEffect.isActive()) ui.SlidePanel.hide();
}

void GameScreens::hideWinEffect() {
    winEffect_.stop();
    ui.SlidePanel.hide();
    ui.WinEffect.hide();
}

}  // namespace mg::ludovorn
