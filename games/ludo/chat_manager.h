#pragma once

#include "games/ludo/emitter.h"
#include "games/ludo/game_board.h"
#include "games/ludo/theme_manager.h"
#include "games/ludo/ui_manager.h"
#include "kit/chat/chat_panel.h"

namespace mg::ludo {

// Chat and emoji, both ways. The server does not echo, so what the player sends is shown at once.
class ChatManager : public Component {
public:
    ChatManager(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, GameBoard& board,
                UiManager& ui, const ThemeManager& theme);

    void Chatbtn();
    void SendEmojidata(int value);
    void SendChatdata(const std::string& text);

private:
    void ReceivedChatData(const ChatModel& message);
    void Chatmsg(std::string_view chat, std::string_view playerName, bool isOwn);
    void ChangeChatcolor();

    Services& services_;
    GlobalParams& params = services_.params;
    Emitter& emitter_;
    GameBoard& board_;
    UiManager& ui_;
    const ThemeManager& theme_;
    kit::ChatPanel& sheet_;
};

}  // namespace mg::ludo
