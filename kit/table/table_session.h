#pragma once

#include <optional>

#include "kit/latency/round_trip.h"
#include "kit/session/departure.h"
#include "kit/session/reachability.h"
#include "kit/table/table_services.h"

namespace mg::kit {

struct SessionRules {
    enum class Starter {
        DeviceFlag,    // each frame looks at the device's reachability flag
        ServerAnswer,  // a reachability request that succeeds, or the loss of the connection before
    };

    Starter connectsOn = Starter::DeviceFlag;
    float retrySeconds = 1;   // between reachability requests, once one has failed
    float settleSeconds = 2;  // from a connect until the network panels go
    bool isAuthStatusPlain = false;
    std::string_view joinReason;        // after authentication
    bool refusalEndsGame = true;        // being turned away, or finding no match, sets gameOver
    bool endStopsPing = false;          // finding no match, or a cancellation, stops the ping
    bool matchNotExistGivesWay = true;  // to NoPlayerPanel, which says as much already
};

// Keeps a table game connected, authenticated, joined and pinging, and handles the events that end a session before it
// is played. A game's NetworkManager derives from it and adds the events of its play.
class TableSession : public Component {
public:
    void StartInternetChecking();
    void ConnectSocket();
    void JoinGame(std::string_view JoingameReason);
    void LeaveGameEmit();
    // Whether the leave could reach the server now: only on a connection that is up and has joined.
    bool canLeave() const { return connection.mayCarry(event::GameLeave); }
    bool isLeaving() const { return departure_.isLeaving(); }

    void update(float elapsed) override;

protected:
    TableSession(Node& root, TableServices& table, SessionRules rules);

    virtual Json joinRecord(std::string_view reason) const = 0;
    virtual void emitPing();
    virtual void Pong(const std::string& text, float milliseconds) = 0;
    // By default the popup shows the code.
    virtual void showFailure(const Connection::Failure& failure);
    virtual Json exitAnalytics() const;

    // The game's own share of each step.
    virtual void onConnected() {}
    // The match has begun or is off, so a countdown to its start must go.
    virtual void onCountdownOver() {}
    virtual void onDisconnected() {}
    virtual void UpdateDataWhenPlayersNotMatched() = 0;

    virtual void PlayersNotMatched();
    virtual void MatchNotFound();
    virtual void CancelGame();

    const SessionRules& rules() const { return rules_; }
    // Whether the match has ended, so that news of it that comes late (a snapshot, a start, a room, a deal) is put
    // away: after the end nothing takes the player back to the table, and the result stays.
    bool isOverAlready(std::string_view event) const;
    // Whether the result is on the screen, so that news that nobody was matched or that the match does not exist, which
    // cannot be true of a match played to its end, is put away: the result that the server gave stands.
    bool isDecidedAlready(std::string_view event) const;
    void stopPing() { ping_.stop(); }
    void emitInBackground();
    void keepCheckingInternet() { reachability_.repeat(rules_.retrySeconds, rules_.retrySeconds); }
    // The player leaves the match they hold: `go` sends the leave and goes home, at once or once a connection can
    // carry it; a line that does not come back in time sends them home without it, and the host still hears of the
    // exit.
    void leaveMatch(std::function<void()> go) {
        departure_.leave(std::move(go), [this] {
            table.report("Game Exit", exitAnalytics());
            table.BackToHome();
        });
    }

    // Fills the members that all three games' join records have.
    template <class JoinGameData>
    JoinGameData commonJoinRecord(std::string_view reason) const;

    TableServices& table;
    Connection& connection = table.connection;
    bool logsJoinEmit = false;  // a line before each join, where a game's log has one

    Node& Splash = bind("Splash");
    Node& GamePanel = bind("GamePanel");
    Node& GameOverPanel = bind("GameOverPanel");
    Node& Reconnecting = bind("Reconnecting");
    Node& Disconnection = bind("Disconnection");
    Node& LowInternetPanel = bind("LowInternetPanel");
    Node& AuthFailed = bind("AuthFailed");
    Node& NoPlayerPanel = bind("NoPlayerPanel");
    Node& MatchNotExist = bind("MatchNotExist");
    Node& GameCancelled = bind("GameCancelled");

private:
    void CheckNetworkStatus();
    void onReachability(bool reachable);
    void OnConnectedToServer();
    void OnDisconnected();
    void settle();
    void AuthEmit();
    void AuthStatus(const std::string& text);
    void PingSocket();
    void PingSocketAwait();
    void measurePong(const std::string& text);

    TableParams& params = table.params;
    SessionRules rules_;
    Reachability& reachability_ = node().add<Reachability>();
    Departure& departure_ = node().add<Departure>(connection, std::string(event::GameLeave));
    Task ping_;
    Task settling_;
    RoundTrip& roundTrip_ = node().add<RoundTrip>();  // from the last ping
};

template <class JoinGameData>
JoinGameData TableSession::commonJoinRecord(std::string_view reason) const {
    JoinGameData join;
    join.playerID = params.PlayerID;
    join.playerName = params.PlayerName;
    join.playerAvatarImgName = params.PlayerAvatarImgName;
    join.developerMode = params.developerMode;
    join.gameContestID = params.GameContestID;
    join.gameEntryFee = params.GameEntryFee;
    join.gamePrizeAmount = params.GamePrizeAmount;
    join.gameMaxPlayerLimit = params.GameMaxPlayerLimit;
    join.authToken = params.AuthToken;
    join.gamePlatform = params.game_platform;
    join.gameMode = params.gameMode;
    join.joinID = params.join_id;
    join.roomID = params.room_id;
    join.matchID = params.Gameid;
    join.isGroupContest = params.isGroupContest;
    join.RankWiseWinningAmount = params.rankWiseWinningAmount;
    join.waitingTimerTime = params.waitingTimerTime;
    join.joinGameReason = reason;
    return join;
}

}  // namespace mg::kit
