/*
 * Carries chat between the chat sheet, the server and the seats on the board. What the player
 * sends goes out through the emitter and is shown here at once; what others send comes in through
 * ReceivedChatData. Texts become bubbles in the sheet, by way of Chatmsg, and emojis appear at a
 * player's seat.
 */
#include "games/ludo/chat_manager.h"

#include "games/ludo/texts.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"

namespace mg::ludo {

namespace {

constexpr float kBubbleWidth = 350;

}  // namespace

ChatManager::ChatManager(Node& root, Services& services, kit::Connection& connection, Emitter& emitter,
                         GameBoard& board, UiManager& ui, const ThemeManager& theme)
    : Component(root),
      services_(services),
      emitter_(emitter),
      board_(board),
      ui_(ui),
      theme_(theme),
      sheet_(ui.ChatPanel.add<kit::ChatPanel>(kBubbleWidth)) {
    connection.on("chatData", "ReceivedChatData", this, &ChatManager::ReceivedChatData);
    kit::onClick(root, "chatButton", [this] { Chatbtn(); });
    sheet_.onEmoji.add([this](int value) { SendEmojidata(value); });
    sheet_.onText.add([this](const std::string& text) { SendChatdata(text); });
    // Also when there was nothing to send.
    kit::onClick(ui.ChatPanel, "sendButton", [&ui] { ui.ResetPanel(); });
}

void ChatManager::Chatbtn() {
    // Comes before show, because the send paths use the same call to put the panel away.
    ui_.ResetPanel();
    ui_.ChatPanel.show();
    ui_.Notifaction.hide();
    ChangeChatcolor();
    services_.sound.BtnClick_Audio();
}

void ChatManager::SendEmojidata(int value) {
    services_.sound.BtnClick_Audio();
    // The index travels as decimal text, 3 as "3", the form that ReceivedChatData parses back.
    emitter_.chat("emoji", std::to_string(value));
    ui_.ResetPanel();
    board_.myPlayerRef().EmojiShow(value);
}

void ChatManager::SendChatdata(const std::string& text) {
    emitter_.chat("text", text);
    Chatmsg(text, params.PlayerName, true);
    ui_.ResetPanel();
}

void ChatManager::ReceivedChatData(const ChatModel& message) {
    // Every type other than "emoji" is taken as text. An emoji that comes while PlayersData is
    // empty is dropped, as there is no seat to show it at.
    if (message.chatType.str() != "emoji") {
        Chatmsg(message.data, message.playerName, false);
        ui_.Notifaction.show();
    } else if (!board_.PlayersData.empty()) {
        board_.seatOf(message.playerID).EmojiShow(parseInt(message.data));
    }
}

void ChatManager::Chatmsg(std::string_view chat, std::string_view playerName, bool isOwn) {
    // The sheet's flag means received, the opposite of isOwn.
    sheet_.DisplayChat(chat, shortName(playerName), !isOwn);
    ChangeChatcolor();
}

void ChatManager::ChangeChatcolor() {
    const Color ChatNameColor = scene().color("ChatNameColor" + std::to_string(params.BoardNumbe));
    // Goes over all the bubbles, so older ones follow a change of theme or board number too. Each
    // needs an Image and a "Name" text.
    for (Node* bubble : ui_.ChatPanel.findAll("backGround")) {
        bubble->get<Image>().setColor(theme_.color(ThemeData::bottombgColor));
        bubble->find<Text>("Name").setColor(ChatNameColor);
    }
}

}  // namespace mg::ludo
