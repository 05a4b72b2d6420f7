/*
 * Wires the panels and buttons to their actions and keeps the player's settings, wallet labels and
 * error panels up to date. Taps on Play and Cash out are checked here and handed to the placeBet
 * and cashOut callbacks, which must be set before the first such tap. Flags in the shared params
 * then mark the request as awaited, and those flags block a second one. TimerManager works on the
 * same params and buttons every frame, so a button's state has to agree with its flag.
 */
#include "games/ludovorn/ui_manager.h"

#include <array>
#include <charconv>
#include <cmath>

#include "kit/host/host_bridge.h"
#include "kit/ui/clicks.h"
#include "kit/ui/money.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::ludovorn {
namespace {

constexpr float kToastSeconds = 2;
constexpr int kLongestError = 120;  // characters of a server's complaint

void toggle(Node& panel) {
    panel.setActive(!panel.isActive());
}

// A balance to fifteen significant digits, as far as a double holds decimals: the server's sums carry dust beyond
// them, which would read 1074.1000000000001.
std::string balanceText(double amount) {
    // Written as a negation so that NaN, for which every comparison is false, leaves here together
    // with infinities and huge sums.
    if (!(std::abs(amount) < 1e15)) return formatNumber(amount);  // no decimals left to clean
    std::array<char, 32> text{};
    // Fifteen digits with sign, point and exponent fit easily in 32 characters, so the error code
    // is not read. The general format may give exponent form, such as 1e-05, which is why the text
    // is parsed again and formatNumber writes the final one.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), amount, std::chars_format::general, 15).ptr;
    return formatNumber(parseDouble(std::string_view(text.data(), end)));
}

}  // namespace

UiManager::UiManager(Node& root, GlobalParams& params, SoundManager& sound)
    : Component(root),
      swipe(root.add<SwipeManager>(params, PlayBetButton_text, [&sound] { sound.BtnClickSound(); })),
      params(params),
      sound(sound) {
    clicked("PlayBetButton", [this] { PlayBtnMethod(); });
    // Play lies in the band where the stakes are swiped: a finger that slides over it swipes, and bets nothing.
    PlayBetButton.onDragStart.add(*this, [](const Pointer&) {});
    clicked("CashoutButton", [this] { CashoutBtnMethod(); });
    clicked("ContinueButton", [this] { ContinueBtnMethod(); });
    clicked("SettingBtn", [this] { SettingPanel.show(); });
    clicked("WalletBtn", [this] { AddCashPanel.show(); });
    clicked("preiousMultiBtn", [this] { toggle(periousMultiPanel); });
    clicked("HistoryBtn", [this] { toggle(HistoryPanel); });
    // ContinueBtn closes the leave panel, while ContinueButton above is the choice during a game.
    // The ids differ only in their ending.
    clicked("ContinueBtn", [this] { LeavePanel.hide(); });
    clicked("AddCashBtn", [this] { AddCashBtn(); });
    clicked("ExitBtn", [this] { ExitBtn(); });
    for (Node* panel :
         {&SettingPanel, &AddCashPanel, &HistoryPanel, &periousMultiPanel, &SomethingWentwrong, &BalanceToast.node()}) {
        kit::onEveryClick(*panel, "closeButton", [&sound, panel] {
            sound.BtnClickSound();
            panel->hide();
        });
    }
    // Registered directly and not through clicked(), so it makes no click sound.
    kit::onEveryClick(root, "LeaveBtn", [this] { LeaveBtn(); });
    BG_SoundToggle.onChange.add(*this, [this](bool on) { SoundTogggle(on); });
    BG_VibratToggle.onChange.add(*this, [this](bool on) { VibratTogggle(on); });
    engine().onBackKey.add(*this, [this] { LeaveBtn(); });
    readSettings();
    SplashScreen.show();
}

void UiManager::clicked(std::string_view id, std::function<void()> action) {
    kit::onEveryClick(node(), id, [this, action = std::move(action)] {
        sound.BtnClickSound();
        action();
    });
}

void UiManager::readSettings() {
    Prefs& prefs = engine().prefs();
    // A setting that was not stored yet counts as on. The sound value doubles as the master
    // volume, 0 or 1 as SoundTogggle stores it.
    params.SoundValue = prefs.has(SoundKey) ? prefs.getInt(SoundKey) : 1;
    engine().audio().setMasterVolume(static_cast<float>(params.SoundValue));
    BG_SoundToggle.setOn(params.SoundValue == 1);
    params.VibratValue = prefs.has(VibratKey) ? prefs.getInt(VibratKey) : 1;
    BG_VibratToggle.setOn(params.VibratValue == 1);
}

void UiManager::SoundTogggle(bool on) {
    engine().audio().setMasterVolume(on ? 1 : 0);
    params.SoundValue = on ? 1 : 0;
    engine().prefs().setInt(SoundKey, params.SoundValue);
}

void UiManager::VibratTogggle(bool on) {
    params.VibratValue = on ? 1 : 0;
    engine().prefs().setInt(VibratKey, params.VibratValue);
}

void UiManager::AddSliderBetpreb() {
    // Each launch record builds the carousel afresh, so that a second one does not add five more.
    swipe.clear();
    // With limits 10 and 1000 the range is 990, and the stakes are 10, 10 + 247 = 257, 10 + 495 =
    // 505, 10 + 742 = 752 and 1000. The three between are cut to whole numbers; the two ends are
    // written as they are.
    const int lowest = truncateToInt(params.MinbetAmount);
    const int range = truncateToInt(params.MaxbetAmount - params.MinbetAmount);
    const std::string rupee(kit::kRupeeSign);
    swipe.AddOption(rupee + formatNumber(params.MinbetAmount));
    for (float f : {0.25f, 0.5f, 0.75f}) {
        swipe.AddOption(rupee + std::to_string(lowest + truncateToInt(f * static_cast<float>(range))));
    }
    swipe.AddOption(rupee + formatNumber(params.MaxbetAmount));
}

// Hides the stake and game buttons and locks the amount field. It changes no flag in params, so a
// request under way is still awaited afterwards.
void UiManager::ResetButton() {
    parentPlayButton.hide();
    ContinueButton.hide();
    CashoutButton.hide();
    PlayBetButton.hide();
    SwipePanel.hide();
    swipe.ActiveBetText(false);
}

void UiManager::showWallet() {
    const std::string amount = balanceText(params.WalletAmt);
    WalletText.setLiteral(amount);
    WalletAddCashText.setLiteral(std::string(kit::kRupeeSign) + amount);
}

void UiManager::showError(Node& panel) {
    for (Node* other : {&internetPanel, &Reconnectionpanel, &authErrorPanel, &SomethingWentwrong}) {
        // At most one of the four stays up. The requested panel is skipped, so one that is already
        // open is not hidden and shown again.
        if (other != &panel) other->hide();
    }
    panel.show();
}

void UiManager::showErrorToast(std::string_view text) {
    ErroeToast.node().find<Text>("body").setLiteral(firstCharacters(text, kLongestError));
    ErroeToast.showFor(kToastSeconds + 0.5f);
}

void UiManager::PlayBtnMethod() {
    if (params.betAwaited) return;
    // A stake equal to the whole balance is allowed. The wallet is not reduced here.
    if (params.WalletAmt >= params.chosenStake) {
        // The flags are set only once the bet has gone. Set earlier, a failed send would leave
        // betAwaited true and every later tap would return at the top.
        if (!placeBet()) return;
        params.betAwaited = params.isStakeOnConnection = true;
        params.awaitedOnLostConnection = false;
        PlayBetButton.setInteractable(false);
        swipe.ActiveBetText(false);
    } else {
        BalanceToast.showFor(kToastSeconds);
    }
}

void UiManager::CashoutBtnMethod() {
    if (params.cashOutAwaited) return;
    if (!cashOut()) return;
    // TimerManager sets this button's state again on every frame of play and leaves it off only
    // while cashOutAwaited is true. Disabling the button below would not last without the flag.
    params.cashOutAwaited = params.isStakeOnConnection = true;
    params.awaitedOnLostConnection = false;
    params.rollsSinceCashOut = 0;
    params.cashOutSentAt = engine().clock().realTime;
    CashoutButton.setInteractable(false);
}

// Sends nothing to the server: it only swaps the panels and takes the buttons away.
void UiManager::ContinueBtnMethod() {
    sound.vibration();
    ContinuePanel.hide();
    AswoneCotinuePanel.show();
    ResetButton();
}

void UiManager::LeaveBtn() {
    // Settings are closed first, so the question about leaving does not share the screen with
    // them.
    SettingPanel.hide();
    LeavePanel.show();
}

void UiManager::AddCashBtn() {
    engine().shared<kit::HostBridge>().leaveToAddCash(params.IsDeveloperMode);
}

void UiManager::ExitBtn() {
    engine().shared<kit::HostBridge>().returnToHost(params.IsDeveloperMode);
}

}  // namespace mg::ludovorn
