#pragma once

#include "kit/board_game/match_making.h"
#include "kit/board_game/result_screen.h"
#include "kit/board_game/seat.h"
#include "kit/board_game/settings_panel.h"
#include "kit/table/table_session.h"

namespace mg::kit {

struct BoardRules {
    SessionRules session;
    std::string_view searchCoinGap = " ";
    // The search countdown stays on the screen, at "0", once the time is out or nobody was matched.
    bool searchCountdownStays = false;
    // The latency text is rewritten only while the connection is usable: the newest sample is below maxPingValue, and
    // one after the oldest is below restrictPlayerPingValue.
    bool holdsPingText = false;
};

// A table session with the screens of board_game.xml round it: search, settings, leaving, results and the latency
// readouts (every "pingText" in the scene). The game adds its start, its turns and its snapshots.
class BoardSession : public TableSession {
public:
    // The game's seat of a player, null for someone without one: a room told after the start renames them there.
    std::function<Seat*(std::string_view)> seatOf;

protected:
    BoardSession(Node& root, TableServices& table, GameOver& gameOver, BoardRules rules);

    virtual void RoomJoined(const RoomJoinedData& room);
    virtual void GameEnd(const std::vector<GameOverData>& results);
    virtual void GameAlreadyCompleted(const GameOverData& result);
    virtual void GameLeaveStatus(const PlayerAndRoomData& leaver);
    virtual void PlayerLeftTheGame();

    void onConnected() override;
    void onDisconnected() override;

    // Shows one of Splash, Searching, GamePanel and GameOverPanel, and hides the others.
    void showScreen(Node& screen);

    Node& Searching = bind("Searching");
    MatchMaking& matchMaking;
    SettingsPanel& settings = node().add<SettingsPanel>();

private:
    void ServerMessage(const std::string& text);
    void Pong(const std::string& text, float milliseconds) override;
    void CheckAveragePing();
    bool mayWritePingText() const;
    void UpdateDataWhenPlayersNotMatched() override { matchMaking.UpdateDataWhenPlayersNotMatched(); }

    TableParams& params = table.params;
    bool holdsPingText_;
    bool searchCountdownStays_;
    GameOver& gameOver_;
    GameStatus& gameAlreadyCompleted = node().find("gameAlreadyCompleted").add<GameStatus>(table);
    Node& serverMessage = bind("serverMessage");
    std::vector<Node*> pingTexts_ = node().findAll("pingText");
    LatencyWindow latency_{params.ping};
};

}  // namespace mg::kit
