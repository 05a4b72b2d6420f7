#pragma once

#include "games/minesvorn/global_param.h"
#include "games/minesvorn/sound_manager.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mg::minesvorn {

inline constexpr float kWarningSeconds = 1.5f;

// A multiplier as the screen shows it: to the digits that fit a label. What goes back to the server keeps them all.
std::string shownMultiplier(double multiplier);

// The panels and labels, the splash, the warning line and the ways out.
class UiManager : public Component {
public:
    UiManager(Node& root, const GlobalParam& params, SoundManager& sound);

    void update(float elapsed) override;

    void showSplash();
    void startGaMEUI();
    void countingFun();
    void ShowWarning(std::string_view text);
    // For a session that cannot go on: the popup offers only the way back to the host.
    void showError(std::string_view text);
    void showContest();
    void showSixesLeft(int count);
    void showWin(double amount, double multiplier);
    void LeaveButtonFun();

    bool loadingComplete = false;
    Signal<> onPlayAgain;

    Node& splashScreen = bind("splashScreen");
    Node& home = bind("home");
    Node& gameplay = bind("gameplay");
    Node& gamePlayPanel = bind("gamePlayPanel");
    Node& gameOver = bind("gameOver");
    Node& winningPanel = bind("winningPanel");
    Node& internetDisconect = bind("internetDisconect");
    Node& internetLow = bind("internetLow");
    Node& reconecting = bind("reconecting");
    Node& responsePanel = bind("responsePanel");
    Node& bottomPlaybuttonPanel = bind("bottomPlaybuttonPanel");
    Node& bottomCashbuttonPanel = bind("bottomCashbuttonPanel");
    Node& lowBalancePopup = bind("lowBalancePopup");
    Node& counter = bind("counter");
    Node& errorPanel = bind("errorPanel");

    Text& walletAmount = bind("walletAmount");
    Text& currentWinning = bind("currentWinning");
    Text& nextWinning = bind("nextWinning");
    Text& pingMs = bind("pingMs");
    Text& counting = bind("counting");
    Text& TimeCounter = bind("TimeCounter");
    Image& TimeSlider = bind("TimeSlider");
    Animator& winAnim = bind("winningPanel");

private:
    void bindClick(std::string_view id, void (UiManager::*action)());
    void soundOnOf();
    void LogOutPanel() { logout.show(); }
    void StayButtonFun() { logout.hide(); }
    void AddCash();
    void OffLowBalancePopup() { lowBalancePopup.hide(); }
    void playAgainButtonFUn();
    void returnFromError();

    const GlobalParam& params;
    SoundManager& sound;
    bool isSoungOn = true;

    Node& logout = bind("logout");
    Node& warningLine = bind("warningLine");
    Text& warning = bind("warning");
    Slider& loadingSlider = bind("loadingSlider");
};

}  // namespace mg::minesvorn
