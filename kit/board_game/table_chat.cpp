/*
 * Carries chat between the chat sheet, the table's connection and the seats. What the player types
 * or picks leaves through SendChatDataEmit(), which stamps the sender and room on the record
 * before emitting it. Records from the connection enter at Chat() and split by chatType: text
 * becomes a bubble in the sheet, while emoji and phrases show on the sender's seat and close the
 * sheet.
 */
#include "kit/board_game/table_chat.h"

#include <fmt/core.h>

namespace mg::kit {
namespace {

constexpr float kBubbleWidth = 690;

}  // namespace

ChatAndEmojieManager::ChatAndEmojieManager(Node& root, TableServices& table, ChatRules rules)
    : Component(root),
      table(table),
      rules_(std::move(rules)),
      ChatEmojiPanel(root.find("ChatEmojiPanel").add<ChatPanel>(kBubbleWidth)) {
    ChatEmojiPanel.log = &table.log;
    chatButton.onClick.add([this] { OnClickChatButton(); });
    ChatEmojiPanel.onText.add([this](const std::string& text) { SendChatEmit(text); });
    ChatEmojiPanel.onEmoji.add([this](int index) { SendChatDataEmit({.chatType = "emoji", .emojieIndex = index}); });
    ChatEmojiPanel.onPhrase.add([this](const std::string& phrase) {
        // A bare `table` here would name the constructor's parameter, which the lambda does not
        // capture, so the member needs `this->`.
        this->table.log.MyLog("SendEmojiEmit");
        SendChatDataEmit({.chatType = "predefchat", .preDefChat = phrase});
    });
    table.connection.on(event::ChatData, kShowsErrorText, this, &ChatAndEmojieManager::Chat);
}

void ChatAndEmojieManager::OnClickChatButton() {
    ChatEmojiPanel.setActive(!ChatEmojiPanel.isActive());
    NotificationObj.hide();
}

void ChatAndEmojieManager::SendChatEmit(const std::string& text) {
    table.log.MyLog("SendChatdata");
    SendChatDataEmit({.chatType = "text", .chatData = text});
    ChatEmojiPanel.DisplayChat(text, table.shortName(table.params.PlayerName), false);
}

// Takes the record by value because it fills in the identity fields itself; callers set just
// chatType and the matching content.
void ChatAndEmojieManager::SendChatDataEmit(ChatAndEmojiData message) {
    message.playerID = table.params.PlayerID;
    message.roomID = table.params.room_id;
    message.authToken = table.params.AuthToken;
    message.playerName = table.params.PlayerName;
    // A failed emit leaves the sheet open and skips the log lines below.
    if (!table.connection.emit(event::Chat, table.codes.ChatDataErrorCode, message)) return;
    close();
    // Written once already by the emit, so writing it again cannot fail.
    if (message.chatType == "text" && table.log.isWanted()) {
        table.log.MyLog("SendChat Data " + writeRecord(message));
        table.log.MyLog(fmt::format("ChatInput.text.Length {}", message.chatData.size()));
    }
}

// A record with another chatType is ignored.
void ChatAndEmojieManager::Chat(const ChatAndEmojiData& message) {
    if (message.chatType == "text") receiveText(message);
    if (message.chatType == "emoji" || message.chatType == "predefchat") receiveBubble(message);
}

void ChatAndEmojieManager::receiveText(const ChatAndEmojiData& message) {
    // With the sheet open the message is seen at once, so the mark is cleared and no sound plays.
    const bool unread = !ChatEmojiPanel.isActive();
    NotificationObj.setActive(unread);
    if (unread) table.sound.PlaySound("notification");
    table.params.IsReconnected = false;

    const bool own = table.isLocal(message.playerID);
    ChatEmojiPanel.DisplayChat(message.chatData, table.shortName(own ? table.params.PlayerName : message.playerName),
                               !own);
}

void ChatAndEmojieManager::receiveBubble(const ChatAndEmojiData& message) {
    // Comes before the seat lookup, so the sheet closes even when the sender has no seat.
    close();
    Seat* seat = rules_.seatOf(message.playerID);
    if (!seat) return;
    if (message.chatType == "emoji") {
        seat->showEmoji(message.emojieIndex, rules_.bubbleSeconds);
    } else {
        seat->showPhrase(message.preDefChat, rules_.bubbleSeconds);
    }
    // Another player's bubble leaves the chat button usable.
    if (table.isLocal(message.playerID)) restChatButton();
}

// Blocks the button for bubbleSeconds, the same time the bubble is given. With the default
// busyButtonAlpha of 1 it is blocked without being dimmed.
void ChatAndEmojieManager::restChatButton() {
    chatButton.setInteractable(false);
    chatButton.node().setAlpha(rules_.busyButtonAlpha);
    after(rules_.bubbleSeconds, [this] {
        chatButton.setInteractable(true);
        chatButton.node().setAlpha(1);
    });
}

}  // namespace mg::kit
