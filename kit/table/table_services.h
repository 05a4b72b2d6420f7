#pragma once

#include "kit/session/connection.h"
#include "kit/table/table_params.h"
#include "kit/table/table_records.h"
#include "kit/ui/avatars.h"
#include "kit/ui/money.h"
#include "kit/ui/popup_manager.h"
#include "kit/ui/sound_manager.h"

namespace mg::kit {

// What lies under every screen of a table game. It knows none of them. The scene needs table.xml's TablePopups; every
// "homeButton" in it is a way back (wayBack()).
class TableServices : public Component {
public:
    TableServices(Node& root, TableParams& params, std::function<bool()> isSoundOn, ErrorCodes codes = {});

    Currency currency() const { return {params.game_platform == params.showCoinImag}; }
    std::string shortName(std::string_view name) const;
    bool isLocal(std::string_view playerID) const { return playerID == params.PlayerID; }
    PlayerAndRoomData playerAndRoom() const { return {params.room_id, params.PlayerID, params.AuthToken}; }

    // Opens "something went wrong" with this rich text. It can be closed only when there is a session to go back to.
    void showError(std::string_view message);
    void hideError() { SomethingWentWrong.hide(); }
    void report(std::string_view eventName, const Json& data = {});
    void BackToHome();
    // To the host while there is no match to lose. In a match, its leave, asked first (askToLeave), whatever the
    // state of the line.
    void wayBack();

    std::function<void()> askToLeave;  // opens the game's leave confirmation

    TableParams& params;
    const ErrorCodes codes;
    const GameLog log;
    Connection& connection;
    PopupManager& popups;
    SoundManager& sound;
    Avatars& avatars;

private:
    Node& SomethingWentWrong = bind("SomethingWentWrong");
};

}  // namespace mg::kit
