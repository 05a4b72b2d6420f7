/*
 * Binds one table session to the screens it drives. The event handlers are private, as subscribe()
 * registers them from inside the class, while the overrides are the points where TableSession
 * calls back into this game. Work that has to wait is held in two tasks, so that a later event can
 * call it off.
 */
#pragma once

#include "games/callbreak/card_animation_manager.h"
#include "games/callbreak/game_manager.h"
#include "games/callbreak/game_over.h"
#include "games/callbreak/match_making.h"
#include "games/callbreak/ping_readout.h"
#include "kit/table/table_session.h"

namespace mg::callbreak {

// Turns the server's events into what happens on the screen.
class NetworkManager : public kit::TableSession {
public:
    // Holds references only, so the screens must outlive the manager.
    struct Screens {
        MatchMaking& matchMaking;
        CardAnimationManager& animationManager;
        ScoreBoard& scoreBoard;
        GameOver& gameOver;
        GameManager& gameManager;
    };

    NetworkManager(Node& root, GlobalParams& params, kit::TableServices& table, Screens screens);

    void onPause(bool paused) override;

private:
    void subscribe();

    void RoomJoined(const RoomJoinedData& room);
    void PlayCardDistributionAnimation(const RoomJoinedData& deal);
    void layOutHands(const RoomJoinedData& deal);
    void ReconnectToGame(const RoomJoinedData& snapshot);
    void showTable();

    void SetPlayerTurn(const TurnData& turn);
    void SelectAutoBid(const BidData& bid);
    void BidStatus(const BidData& bid);
    void OnThrowCard(const CardData& card);
    void OnWinningCard(const winCardData& win);
    void OnRoundHistory(const RounHistoryData& history);
    void RemainingSkipChancesData(const SkipsData& skips);
    // Called first by the handlers of play: once a turn, bid or card is told, the deal is over.
    void hideDealMarkers() { animationManager.EnableDisableallCardDistributionPoition(false); }
    bool hasNoTable(std::string_view event) const;

    void leave();
    void GameLeaveStatus(const kit::PlayerAndRoomData& leaver);
    // For a player who missed too many turns; leave() is the player's own choice.
    void removeFromGame();
    void GameEnd(const std::vector<GameOverData>& results);
    void GameAlreadyCompleted(const GameOverData& result);
    void CancelGame() override;
    void endSession();

    Json joinRecord(std::string_view reason) const override;
    void emitPing() override;
    void Pong(const std::string& text, float milliseconds) override;
    void ServerMessage(const std::string& text);
    void showFailure(const kit::Connection::Failure& failure) override;
    void onConnected() override { pingReadout.setConnected(true); }
    void onDisconnected() override;
    void UpdateDataWhenPlayersNotMatched() override { matchMaking.info.UpdateDataWhenPlayersNotMatched(); }

    // Runs `step` at once. Its failure goes to the log and the crash report, and shows no popup.
    void detached(std::function<void()> step);

    GlobalParams& params;
    MatchMaking& matchMaking;
    CardAnimationManager& animationManager;
    ScoreBoard& scoreBoard;
    GameOver& gameOver;
    GameManager& gameManager;
    // Takes params from the member above, which must therefore stay declared before it.
    PingReadout& pingReadout = node().add<PingReadout>(params);
    GameStatus& gameStatus = node().find("gameAlreadyCompleted").add<GameStatus>();
    Node& autoGameOutPopup = bind("autoGameOutPopup");
    // Lays out the dealt hands. Stopped by a newer deal, a snapshot or the end of the session.
    Task pendingDeal_;
    // Hides the round board and clears the deck. Stopped by a newer history, a snapshot or the
    // laying out of new hands.
    Task pendingDeckReset_;
};

}  // namespace mg::callbreak
