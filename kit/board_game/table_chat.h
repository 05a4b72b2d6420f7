#pragma once

#include "kit/board_game/board_records.h"
#include "kit/board_game/seat.h"
#include "kit/chat/chat_panel.h"

namespace mg::kit {

struct ChatRules {
    std::function<Seat*(std::string_view playerID)> seatOf;  // null for someone without one
    float bubbleSeconds = 2;
    float busyButtonAlpha = 1;  // of the chat button, which rests while the player's own bubble shows
};

// Sends what the player says, and shows what arrives: text in the chat sheet, emoji and phrases on the sender's seat.
class ChatAndEmojieManager : public Component {
public:
    ChatAndEmojieManager(Node& root, TableServices& table, ChatRules rules);

    void close() { ChatEmojiPanel.hide(); }

private:
    void OnClickChatButton();
    void SendChatEmit(const std::string& text);
    void SendChatDataEmit(ChatAndEmojiData message);
    void Chat(const ChatAndEmojiData& message);
    void receiveText(const ChatAndEmojiData& message);
    void receiveBubble(const ChatAndEmojiData& message);
    void restChatButton();

    TableServices& table;
    ChatRules rules_;
    ChatPanel& ChatEmojiPanel;
    Button& chatButton = bind("chatButton");
    Node& NotificationObj = bind("NotificationObj");
};

}  // namespace mg::kit
