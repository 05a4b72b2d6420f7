#pragma once

#include "kit/host/game_log.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace mg::kit {

// The chat sheet of chat.xml: a tab of speech bubbles with a text field, and a tab of emoji. It says what the player
// chose; the game sends it, and adds the bubbles.
class ChatPanel : public Widget {
public:
    // `bubbleWidth` is the widest that a bubble gets.
    ChatPanel(Node& node, float bubbleWidth);

    // Both texts are shown literally. Other players' bubbles are on the left.
    void DisplayChat(std::string_view chat, std::string_view playerName, bool isLeft);
    void OnClickChatButton() { showTab(true); }
    void OnClickEmojiButton() { showTab(false); }

    void onEnable() override { scrollToNewest(); }

    Signal<const std::string&> onText;  // never empty
    Signal<int> onEmoji;
    Signal<const std::string&> onPhrase;

    const GameLog* log = nullptr;  // told of each bubble and its size, where a game wants that

private:
    void sendText();
    void showTab(bool chat);
    void scrollToNewest();

    ScrollView& list_ = bind("chatList");
    InputField& ChatInput = bind("ChatInput");
    float bubbleWidth_;
};

// The picture of a "chatData" emoji. Throws for an index that names none.
Sprite emojiSprite(const Scene& scene, int index);

}  // namespace mg::kit
