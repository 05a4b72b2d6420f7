/*
 * Declares the link between the kit's board session and this game's managers. The constructor
 * binds the private handlers to the server's events, so from outside the object is driven by the
 * connection and by onPause. The handlers share the params, the managers and the stored turn news,
 * none of which they own except the last.
 */
#pragma once

#include "games/snakesladders/game_manager.h"
#include "kit/board_game/board_session.h"

namespace mg::snakesladders {

// Turns the server's events into what happens on the screen. A failure is only logged.
class NetworkManager : public kit::BoardSession {
public:
    NetworkManager(Node& root, GlobalParams& params, kit::TableServices& table, GameManager& game, TokenManager& tokens,
                   kit::GameOver& gameOver);

    void onPause(bool paused) override;

private:
    // Record is deduced from the handler's parameter, so the handler's signature alone decides
    // what the event's payload is read as.
    template <class Record>
    void on(std::string_view event, void (NetworkManager::*handler)(const Record&)) {
        connection.on(event, kit::kOnlyLogged, this, handler);
    }
    void onTokenMove(std::string_view event, void (TokenManager::*start)(const TokensData&));

    void GameStart(const GameData& snapshot);
    void ReconnectToGame(const GameData& snapshot);
    void GameSync(const GameData& snapshot);
    void SetPlayerTurn(const TurnData& turn);
    void SetMyTurn(const MyTurnData& turn);
    void RollDiceStatus(const RollDiceData& roll);
    void PlayerMovableTokens(const MovableTokenData& movable);
    void RemainingSkipChancesData(const kit::SkipsData& skips);
    void UpdateAdditionalPoint(const UpdatePointData& points);
    void GameLeaveStatus(const kit::PlayerAndRoomData& leaver) override;

    Json joinRecord(std::string_view reason) const override;
    Json exitAnalytics() const override { return {}; }
    // Empty on purpose of the log-only rule: a failure puts nothing on the screen.
    void showFailure(const kit::Connection::Failure&) override {}
    void onDisconnected() override;
    void applySnapshot(const GameData& snapshot);
    void goToBackground();
    void comeBack();

    GlobalParams& params;
    GameManager& game;
    TokenManager& tokens;
    std::optional<MyTurnData> ownTurnNews_;  // the player's last, since the table's last "turn"
};

}  // namespace mg::snakesladders
