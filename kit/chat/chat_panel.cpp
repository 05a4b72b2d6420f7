/*
 * Runs the chat sheet: it switches between the chat and emoji tabs, reports what the player typed
 * or picked through signals, and builds the speech bubbles. Sending text raises onText without
 * adding a bubble; that takes a call to DisplayChat(). Each bubble is filled, measured and sized
 * before the list scrolls to its end.
 */
#include "kit/chat/chat_panel.h"

#include <fmt/core.h>

#include "kit/ui/clicks.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"

namespace mg::kit {
namespace {

constexpr int kMaxBubbles = 200;
constexpr int kMaxCharacters = 500;
constexpr float kBubbleMargin = 20;

// Fills one bubble, and sizes it by the wider of its two texts.
void UpdateScrollContent(Node& bubble, std::string_view message, std::string_view name, float widest,
                         const GameLog* log) {
    Text& text = bubble.bind("text");
    Text& Name = bubble.bind("Name");
    text.setLiteral(firstCharacters(message, kMaxCharacters));
    Name.setLiteral(name);

    // Measured without a width limit, to learn how wide the text would be on one line.
    const float textWidth = text.measure().x;
    const float nameWidth = Name.measure().x;
    if (log) {
        log->MyLog(fmt::format("textWidth {}", widest));
        log->MyLog(fmt::format("Text Width {} {}", nameWidth, textWidth));
    }
    // A text of 100 beside a name of 60 gives 150; a text of 80 under a name of 100 gives 200.
    // `widest` caps both, so at 690 the inner width is 650 after a margin on each side.
    const float width = std::min(textWidth > nameWidth ? textWidth + 50 : nameWidth + 100, widest);
    const float inner = width - 2 * kBubbleMargin;
    // Measured again at the inner width, since a capped text wraps and grows taller.
    const float textHeight = text.measure(inner).y;
    const float height = Name.node().size().y + textHeight + 2 * kBubbleMargin;
    text.node().setSize({inner, textHeight});
    bubble.find("backGround").setSize({width, height});
    // Only the height follows the content; the element keeps its own width, and the background
    // alone narrows to the text.
    bubble.setSize({bubble.size().x, height});
}

}  // namespace

ChatPanel::ChatPanel(Node& node, float bubbleWidth) : Widget(node), bubbleWidth_(bubbleWidth) {
    closable(node);
    onClick(node, "Chatbtn", [this] { OnClickChatButton(); });
    onClick(node, "Emojibtn", [this] { OnClickEmojiButton(); });
    onClick(node, "sendButton", [this] { sendText(); });
    ChatInput.onSubmit.add([this](const std::string&) { sendText(); });

    int index = 0;
    for (Node* emoji : node.findAll("emoji")) {
        // The index is captured by value, so each button reports its place in the order findAll()
        // gives, from 0.
        emoji->get<Button>().onClick.add([this, index] { onEmoji(index); });
        ++index;
    }
    for (Node* phrase : node.findAll("phrase")) {
        // The label is read at the click, so a phrase changed later is sent as it then stands.
        phrase->get<Button>().onClick.add([this, &label = phrase->find<Text>("label")] { onPhrase(label.text()); });
    }
    showTab(true);
}

void ChatPanel::DisplayChat(std::string_view chat, std::string_view playerName, bool isLeft) {
    Node& parent = list_.content();
    if (log) log->MyLog(fmt::format("DisplayChat Called {}", parent.size().y));
    // At the limit the oldest bubble goes before the new one is added.
    if (parent.childCount() >= kMaxBubbles) parent.child(0).destroy();
    UpdateScrollContent(parent.instantiate(isLeft ? "LeftChatElement" : "RightChatElement"), chat, playerName,
                        bubbleWidth_, log);
    scrollToNewest();
}

void ChatPanel::sendText() {
    const std::string text = ChatInput.text();
    if (text.empty()) return;
    // The text was copied above, so clearing the field does not touch what onText passes on.
    ChatInput.setText("");
    onText(text);
}

void ChatPanel::showTab(bool chat) {
    node().find("ChatPanel").setActive(chat);
    node().find("EmojiPanel").setActive(!chat);
    node().find("Chatbtn/selected").setActive(chat);
    node().find("Emojibtn/selected").setActive(!chat);
    scrollToNewest();
}

void ChatPanel::scrollToNewest() {
    // A hidden list is left alone; onEnable() scrolls it when the sheet opens.
    if (!list_.isShown()) return;
    // The layout must count the new bubble's height before the end of the list is known.
    scene().layOut();
    list_.scrollTo(1);
}

Sprite emojiSprite(const Scene& scene, int index) {
    return scene.sprite("emoji/" + std::to_string(index));
}

}  // namespace mg::kit
