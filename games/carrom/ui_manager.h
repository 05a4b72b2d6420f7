#pragma once

#include "games/carrom/emitter.h"
#include "kit/chat/chat_panel.h"
#include "kit/session/departure.h"
#include "platform/motion/animator.h"

namespace mg::carrom {

// The panels and texts round the board, and the buttons that open and close them.
class UiManager : public Component {
public:
    UiManager(Node& root, const GlobalParam& params, Emitter& emitter, kit::Departure& departure);

    void ToastObject(Node& obj);  // shows it for a second
    void toast(std::string_view text);
    void showRoom(std::string_view prize, std::string_view id);
    void hideChatButtons();
    void RecivedChatData(const ChatData& data);
    // For a panel that ends the session: nothing may stay on top of it.
    void showEnding(Node& panel);
    // An ending panel is up: the result, or a session that ends unplayed (nobody matched, no such match, a refused
    // authentication, an unreadable launch). Each of them only goes home.
    bool hasEnded() const { return hasEnded_; }
    void PingValue(float value);  // milliseconds

    void onStart() override { splashPanel.show(); }
    void onScreenResized() override { fitBoard(); }

    Node& splashPanel = bind("splashPanel");
    Node& searchPanel = bind("searchPanel");
    Node& noPlayerPanel = bind("noPlayerPanel");
    Node& matchNotExitsPanel = bind("matchNotExitsPanel");
    Node& authPanel = bind("authPanel");
    Node& errorPanel = bind("errorPanel");
    Node& reconnectionPanel = bind("reconnectionPanel");
    Node& foulPanel = bind("foulPanel");
    Node& preStarPanel = bind("preStarPanel");
    Node& missChancePanel = bind("missChancePanel");
    Text& walletAmounttxt = bind("walletAmounttxt");
    Text& gameIdtxtJoining = bind("gameIdtxtJoining");
    Text& TimerTxt = bind("TimerTxt");
    Animator& timerAnim = bind("timerAnim");

private:
    void fitBoard();
    void bindChat();
    void LeavebtnMethod();
    void ChatbtnMethod();
    void SoundTogggle(bool IsSoundOn);
    void BackbtnMethod();

    bool hasEnded_ = false;  // an ending panel is up: its way back needs no leave
    const GlobalParam& params;
    Emitter& emitter;
    kit::Departure& departure;
    kit::ChatPanel& chatPanel;
    Node& settingPanel = bind("settingPanel");
    Node& LeavePanel = bind("LeavePanel");
    Node& unstableInternetPanel = bind("unstableInternetPanel");
    Node& notificationIcon = bind("NotificationObj");
    Node& gameBoard = bind("gameBoard");
    const Vec2 usualBoardSize = gameBoard.size();
    Text& winAmounttxt = bind("winAmounttxt");
    Text& gameIdtxt = bind("gameIdtxt");
    Text& foultxt = bind("foultxt");
    Text& pingtxt = bind("pingtxt");
    Image& pingIcon = bind("pingIcon");
    Toggle& soundToggle = bind("soundToggle");
};

}  // namespace mg::carrom
