#pragma once

#include "games/ludovorn/sound_manager.h"
#include "games/ludovorn/swipe_manager.h"
#include "kit/ui/notice.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mg::ludovorn {

// The panels, buttons and switches, the stake carousel's items, and the two ways out to the host.
class UiManager : public Component {
public:
    UiManager(Node& root, GlobalParams& params, SoundManager& sound);

    // The five stakes from the limits: the lowest, three steps between, and the highest.
    void AddSliderBetpreb();
    void ResetButton();
    void showWallet();
    void showError(Node& panel);
    void showErrorToast(std::string_view text);

    void SoundTogggle(bool on);
    void VibratTogggle(bool on);

    // What the player's taps on Play and Cash out do, once they are allowed.
    // Each says whether it went; a tap that did not leaves its button to be tapped again.
    std::function<bool()> placeBet, cashOut;

    Node& SplashScreen = bind("SplashScreen");
    Node& SettingPanel = bind("SettingPanel");
    Node& AddCashPanel = bind("AddCashPanel");
    Node& LeavePanel = bind("LeavePanel");
    Node& HistoryPanel = bind("HistoryPanel");
    Node& periousMultiPanel = bind("periousMultiPanel");
    Node& internetPanel = bind("internetPanel");
    Node& Reconnectionpanel = bind("Reconnectionpanel");
    Node& authErrorPanel = bind("authErrorPanel");
    Node& SomethingWentwrong = bind("SomethingWentwrong");
    kit::Notice& ErroeToast = node().find("ErroeToast").add<kit::Notice>();
    kit::Notice& BalanceToast = node().find("BalanceToast").add<kit::Notice>();

    Button& PlayBetButton = bind("PlayBetButton");
    Text& PlayBetButton_text = bind("PlayBetButton/label");
    Node& parentPlayButton = bind("parentPlayButton");
    Button& CashoutButton = bind("CashoutButton");
    Button& ContinueButton = bind("ContinueButton");
    Node& ContinuePanel = bind("ContinuePanel");
    Node& AswoneCotinuePanel = bind("AswoneCotinuePanel");
    Node& GameStartTimer = bind("GameStartTimer");
    Node& GamePlayTimer = bind("GamePlayTimer");
    Node& SwipePanel = bind("SwipePanel");
    Node& GameProgressPanel = bind("GameProgressPanel");
    Node& AcceptedGameProgressPanel = bind("AcceptedGameProgressPanel");
    Node& WaitforNextPanel = bind("WaitforNextPanel");
    Text& WaitforNext_text = bind("WaitforNext_text");
    Node& CashOutPanel = bind("CashOutPanel");
    Text& CashOutpanelMultipler_text = bind("CashOutpanelMultipler_text");
    Text& CashOutpanelWinAmount_text = bind("CashOutpanelWinAmount_text");
    Node& WinEffect = bind("WinEffect");
    Node& SlidePanel = bind("SlidePanel");
    Text& CashOutBtn_text = bind("CashoutButton/label");
    Text& CurrentMultipler_text = bind("CurrentMultipler_text");
    Animator& multiplierBump = bind("CurrentMultipler_text");
    Toggle& BG_SoundToggle = bind("BG_SoundToggle");
    Toggle& BG_VibratToggle = bind("BG_VibratToggle");
    Text& WalletText = bind("WalletText");
    Text& WalletAddCashText = bind("WalletAddCashText");

    SwipeManager& swipe;

private:
    void clicked(std::string_view id, std::function<void()> action);
    void PlayBtnMethod();
    void CashoutBtnMethod();
    void ContinueBtnMethod();
    void LeaveBtn();
    void AddCashBtn();
    void ExitBtn();
    void readSettings();

    GlobalParams& params;
    SoundManager& sound;
};

}  // namespace mg::ludovorn
