/*
 * Runs the screens around the round: it switches panels, fills labels, moves the splash's loading
 * bar and sends the player back to the host. Button clicks arrive through bindClick(), while the
 * public methods let other code change the screen. showSplash() starts the loading phase, update()
 * advances the bar, and the bar fills once loadingComplete is set from outside. Contest values are
 * read from params only when a method runs, so showContest() has to be called again after they
 * change.
 */
#include "games/minesvorn/ui_manager.h"

#include <fmt/core.h>

#include "kit/host/host_bridge.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"

namespace mg::minesvorn {
namespace {

// Until loadingComplete is set the bar stops about here, which from 0 at 0.25 a second takes some
// 3.7 seconds. The limit is tested before the step, so the last step may carry the bar slightly
// past it.
constexpr float kLoadingRestsAt = 0.93f;
constexpr float kLoadingPerSecond = 0.25f;

}  // namespace

UiManager::UiManager(Node& root, const GlobalParam& params, SoundManager& sound)
    : Component(root), params(params), sound(sound) {
    root.find<Text>("verson").setLiteral(engine().options().version);
    bindClick("soundButton", &UiManager::soundOnOf);
    bindClick("logoutButton", &UiManager::LogOutPanel);
    bindClick("stayButton", &UiManager::StayButtonFun);
    bindClick("leaveButton", &UiManager::LeaveButtonFun);
    bindClick("addCashButton", &UiManager::AddCash);
    bindClick("closeButton", &UiManager::OffLowBalancePopup);
    bindClick("playAgainButton", &UiManager::playAgainButtonFUn);
    bindClick("homeButton", &UiManager::returnFromError);
    // The back key toggles the logout panel, so a second press closes it again.
    engine().onBackKey.add(*this, [this] { logout.setActive(!logout.isActive()); });
    showSplash();
}

// The click sound is started before the action, so the click that mutes the game is requested
// while the volume is still up.
void UiManager::bindClick(std::string_view id, void (UiManager::*action)()) {
    kit::onEveryClick(node(), id, [this, action] {
        sound.ClickOnButton();
        (this->*action)();
    });
}

void UiManager::update(float elapsed) {
    if (!splashScreen.isActive()) return;
    if (loadingComplete) {
        loadingSlider.setValue(1);
    } else if (loadingSlider.value() <= kLoadingRestsAt) {
        loadingSlider.setValue(loadingSlider.value() + kLoadingPerSecond * elapsed);
    }
}

void UiManager::showSplash() {
    startGaMEUI();
    errorPanel.hide();
    // Cleared together with the slider; otherwise a splash shown a second time would jump to full
    // on the next update().
    loadingComplete = false;
    loadingSlider.setValue(0);
    splashScreen.show();
}

// Leaves the splash, the error panel, the logout panel and gamePlayPanel alone; showSplash() sets
// the first two itself.
void UiManager::startGaMEUI() {
    for (Node* panel : {&internetDisconect, &internetLow, &reconecting, &responsePanel, &bottomCashbuttonPanel,
                        &gameOver, &home, &gameplay, &winningPanel, &counter}) {
        panel->hide();
    }
}

void UiManager::countingFun() {
    home.hide();
    gamePlayPanel.show();
}

void UiManager::ShowWarning(std::string_view text) {
    warningLine.show();
    warning.setLiteral(text);
    engine().log().info("Warning Erase");
    after(kWarningSeconds, [this] {
        warningLine.hide();
        warning.setText("");
    });
}

void UiManager::showError(std::string_view text) {
    errorPanel.find<Text>("body").setText(text);
    errorPanel.show();
}

void UiManager::showContest() {
    node().find<Text>("walletSign").setText(params.currency().sign());
    node().find<Text>("wicket").setText(fmt::format("<size=130%>{}</size> wicket", params.mines));
    node().find<Text>("mines").setText(std::to_string(params.mines));
    node().find<Text>("diamond").setText(std::to_string(params.diamonds));
}

void UiManager::showSixesLeft(int count) {
    node().find<Text>("bat").setText(fmt::format("<size=130%>{}</size> sixes left", count));
}

std::string shownMultiplier(double multiplier) {
    // Narrowing to float leaves about seven significant digits, whereas showWin() formats the
    // double.
    return formatNumber(static_cast<float>(multiplier));
}

// The multiplier is the one that the cash-out sent back, to its last digit, as the server wrote it.
void UiManager::showWin(double amount, double multiplier) {
    const std::string times = formatNumber(multiplier);
    winningPanel.find<Text>("winningMultiplier").setText(fmt::format("Cash Out @ {}X", times));
    winningPanel.find<Text>("cashOutAmount")
        .setText(fmt::format(
            "<size=100%><sprite=0></size>You won {}{}</size>\n<COLOR=white>Cash out @ <size=125%>{}x</size>",
            params.isCoins() ? "<sprite=1><size=125%> " : "<size=125%>₹", formatFixed(amount, 2), times));
}

void UiManager::soundOnOf() {
    isSoungOn = !isSoungOn;
    engine().audio().setMasterVolume(isSoungOn ? 1 : 0);
    node().find<Image>("soundButton/icon").setSprite(isSoungOn ? "icons/sound_on" : "icons/sound_off");
}

void UiManager::playAgainButtonFUn() {
    gameOver.hide();
    home.show();
    // Raised last, so that listeners find gameOver hidden and home shown, and can still change the
    // panels.
    onPlayAgain();
}

void UiManager::LeaveButtonFun() {
    engine().shared<kit::HostBridge>().returnToHost(params.developerMode);
}

void UiManager::AddCash() {
    engine().shared<kit::HostBridge>().leaveToAddCash(params.developerMode);
}

// A record that was never parsed leaves developerMode on, and the host is waiting all the same.
void UiManager::returnFromError() {
    engine().shared<kit::HostBridge>().returnToHost();
}

}  // namespace mg::minesvorn
