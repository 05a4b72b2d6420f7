/*
 * Joins the buttons round the match to their panels, fits camera and board to the screen, and
 * shows chat, toasts and ping. Leaving takes one of two routes, chosen by hasEnded_ and
 * params.holdsMatch(): straight to the host through BackbtnMethod, or by way of LeavePanel, whose
 * yes button hands the leave to departure. showEnding sets hasEnded_, and nothing here sets it
 * back. Outgoing chat goes through the emitter, and incoming chat arrives at RecivedChatData.
 */
#include "games/carrom/ui_manager.h"

#include "kit/host/host_bridge.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

constexpr float kBubbleWidth = 530;
constexpr float kToastSeconds = 1;

// For screens at least three times as tall as wide.
constexpr float kTallCameraSize = 11.5f;
constexpr Vec2 kTallBoardSize{720, 825};
// The board is as wide on every other screen as it is on those.
constexpr float kCanvasUnitsPerWorldUnit = 3 * 1080 / (2 * kTallCameraSize);

constexpr Color kFairPing{1, 0.92156863f, 0.015686275f};

}  // namespace

UiManager::UiManager(Node& root, const GlobalParam& params, Emitter& emitter, kit::Departure& departure)
    : Component(root),
      params(params),
      emitter(emitter),
      departure(departure),
      chatPanel(root.find("chatPanel").add<kit::ChatPanel>(kBubbleWidth)) {
    fitBoard();
    bindChat();

    const int volume = engine().prefs().getInt(SoundKey, 1);
    engine().audio().setMasterVolume(static_cast<float>(volume));
    soundToggle.setOn(volume == 1);
    // Added after setOn, so showing the stored state cannot run SoundTogggle.
    soundToggle.onChange.add([this](bool on) { SoundTogggle(on); });

    kit::closable(settingPanel);
    kit::closable(LeavePanel);
    kit::onClick(root, "settingsButton", [this] { settingPanel.show(); });
    // Over an ending panel the leave control is its way back, which needs no leave.
    kit::onEveryClick(root, "leaveButton", [this] { hasEnded_ ? BackbtnMethod() : LeavebtnMethod(); });
    // In a match the way back is its leave, asked first, whatever the state of the line.
    kit::onEveryClick(root, "homeButton", [this] {
        // `this->` picks the member: plain `params` would name the constructor's parameter, which
        // the lambda does not capture.
        if (hasEnded_ || !this->params.holdsMatch()) return BackbtnMethod();
        LeavebtnMethod();
    });
    kit::onClick(LeavePanel, "yesButton", [this] {
        const auto go = [this] {
            this->emitter.LevaeGameEmit();
            BackbtnMethod();
        };
        // Asked again at the click, as the match may have ended while the panel stood open.
        // Without one, go runs at once; with one, departure gets both ways out, and only the first
        // sends LevaeGameEmit.
        if (hasEnded_ || !this->params.holdsMatch()) return go();
        LeavePanel.hide();
        this->departure.leave(go, [this] { BackbtnMethod(); });
    });
}

void UiManager::fitBoard() {
    const Vec2 screen = engine().screenSize();
    // The cast drops the fraction: a ratio of 2.96 becomes 2 and is not tall, while 3.0 is.
    const bool isTall = static_cast<int>(screen.y / screen.x) > 2;
    // Half the canvas height in world units: a height of 1920 gives 960 / 140.87, about 6.8, and
    // 3240 gives 11.5, so the fitted size meets the tall one at that height.
    const float fitted = node().size().y / 2 / kCanvasUnitsPerWorldUnit;
    scene().setCamera({isTall ? kTallCameraSize : fitted, scene().camera().rotation});
    // usualBoardSize is read while the members are built, before the first call here, so a screen
    // that stops being tall gets its old board size back.
    gameBoard.setSize(isTall ? kTallBoardSize : usualBoardSize);
}

void UiManager::ToastObject(Node& obj) {
    obj.show();
    // The timer holds a reference, so the node must still exist when the second is over.
    after(kToastSeconds, [&obj] { obj.hide(); });
}

void UiManager::toast(std::string_view text) {
    foultxt.setText(text);
    ToastObject(foulPanel);
}

void UiManager::showRoom(std::string_view prize, std::string_view id) {
    winAmounttxt.setText("Win<br> <size=20%></size><color=white>₹" + literal(prize) + "</color>");
    gameIdtxt.setText("ID " + literal(id));
}

void UiManager::showEnding(Node& panel) {
    hasEnded_ = true;
    for (Node* other : {&reconnectionPanel, &settingPanel, &LeavePanel, &chatPanel.node()}) other->hide();
    timerAnim.setEnabled(false);
    panel.show();
}

void UiManager::PingValue(float value) {
    // Both limits belong to the better colour, and green is tested first. The warning panel below
    // has a limit of its own, whatever the colour.
    const Color color = value <= greenPingMaxVal ? kGreen : value <= redPingMaxVal ? kFairPing : kRed;
    pingtxt.setColor(color);
    pingIcon.setColor(color);
    unstableInternetPanel.setActive(value >= restrictPlayerPingValue);
    pingtxt.setText(formatFixed(value, 0, 2) + "ms");
}

// Chat

void UiManager::bindChat() {
    kit::onClick(node(), "chatButton", [this] {
        ChatbtnMethod();
        chatPanel.OnClickChatButton();
    });
    kit::onClick(node(), "emojiButton", [this] {
        chatPanel.show();
        chatPanel.OnClickEmojiButton();
    });
    chatPanel.onText.add([this](const std::string& text) {
        emitter.SendMsg(text);
        // Shown at once, without waiting for the server; false marks it as the player's own.
        chatPanel.DisplayChat(text, params.playerName, false);
    });
    chatPanel.onEmoji.add([this](int index) {
        emitter.SendEmojiMsg(index);
        chatPanel.hide();
    });
}

void UiManager::hideChatButtons() {
    node().find("ChataudioButton").hide();
}

void UiManager::RecivedChatData(const ChatData& data) {
    notificationIcon.show();
    chatPanel.DisplayChat(data.chatData, data.playerName, true);
}

// Controls

void UiManager::LeavebtnMethod() {
    settingPanel.hide();
    LeavePanel.show();
}

void UiManager::ChatbtnMethod() {
    chatPanel.show();
    notificationIcon.hide();
}

void UiManager::SoundTogggle(bool IsSoundOn) {
    engine().audio().setMasterVolume(IsSoundOn ? 1 : 0);
    engine().prefs().setInt(SoundKey, IsSoundOn ? 1 : 0);
}

// Sends nothing to the server, so a leave that the server must hear of has to be emitted before
// this.
void UiManager::BackbtnMethod() {
    engine().shared<kit::HostBridge>().returnToHost(params.isDeveloper);
}

}  // namespace mg::carrom
