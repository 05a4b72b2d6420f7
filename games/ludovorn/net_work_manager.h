#pragma once

#include "games/ludovorn/dice.h"
#include "games/ludovorn/displays.h"
#include "games/ludovorn/emitter.h"
#include "games/ludovorn/game_screens.h"
#include "kit/latency/round_trip.h"
#include "kit/session/reachability.h"

namespace mg::ludovorn {

// What the server's events change.
struct Screens {
    UiManager& ui;
    GameScreens& screens;
    Board& board;
    Token& token;
    DiceManager& dice;
    PreviousMovesManager& previousMoves;
    MultiplierManager& multiplierManager;
    PreiousMulitpiler& preiousMulitpiler;
    OnlinePlayerManager& onlinePlayerManager;
    PingManager& pingmanger;
    SoundManager& sound;
};

// The one connection to the game server: it watches the network, connects, authenticates, joins the current game,
// and joins again after each game, each loss and each return from the background.
class NetWorkManager : public Component, private Screens {
public:
    NetWorkManager(Node& root, GlobalParams& params, const Screens& screens, kit::Connection& connection,
                   Emitter& emitter);

    void StartCall();
    // Forgets the connection, for a launch record that may name another server.
    void restart();

    void update(float elapsed) override;
    void onPause(bool paused) override;

private:
    void SocketEventSubscriber();
    void onEncrypted(std::string_view event, void (NetWorkManager::*handler)(const std::string&));
    void onPlainText(std::string_view event, void (NetWorkManager::*handler)(const std::string&));
    void guarded(const std::function<void()>& action);

    void repeatChecks();
    void StartInternetChecking();
    void CheckNetworkStatus();
    void onReachability(bool answered);
    void EstablishConnection();
    void closeConnection();
    void OnConnectedToServer();
    void OnDisconnected();
    void startPing();
    void stopPing() { ping_.stop(); }

    void authStatus(const std::string& json);
    void gameJoined(const std::string& json);
    void pong();
    void multiplierList(const std::string& json);
    void diceValueList(const std::string& json);
    void playerList(const std::string& json);
    void gameTimer(const std::string& text);
    void rollDiceTimer(const std::string& json);
    void diceValue(const std::string& json);
    void tokenMovement(const std::string& text);
    void walletDetails(const std::string& json);
    void GameOver(const std::string& text);
    void previousGameMultiplierDetails(const std::string& json);
    void errorBetPlace(const std::string& text);
    float ownStake(const ludovorn::playerList& list) const;  // the player's, by name; 0 when it is not known
    void errorCashout(const std::string& text);
    void gameErrorStatus(const std::string& text);

    GlobalParams& params;
    kit::Connection& connection;
    Emitter& emitter;
    kit::Reachability& reachability_ = node().add<kit::Reachability>();

    bool CheckInternet = false;
    bool IsInternet = false;        // a connection is wanted for as long as the network lasts
    bool isOffline_ = false;        // as the device last said
    bool closing_ = false;          // the disconnect is our own
    bool isAuthenticated_ = false;  // on this connection
    // A game has ended, and no game's play has been heard of since: an end now can only be that one said again.
    bool isEndedBeforePlay_ = false;
    bool isCountdownSinceEnd_ = false;  // the next game's countdown has been heard since that end
    kit::RoundTrip& roundTrip_ = node().add<kit::RoundTrip>();  // from the last ping
    Task checks_;
    Task ping_;
    Task rejoin_;
};

}  // namespace mg::ludovorn
