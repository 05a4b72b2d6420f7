#pragma once

#include "games/ludo/game_board.h"
#include "games/ludo/ping_q.h"
#include "kit/session/reachability.h"
#include "kit/voice/audio_call.h"

namespace mg::ludo {

// The life of the session: finding the network, connecting and joining, and doing so again after a loss or a return
// from the background. What the server then says is for the handlers.
class NetworkManager : public Component {
public:
    NetworkManager(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, UiManager& ui,
                   GameBoard& board, PingQ& ping);

    void StartInternetChecking();
    void StartCall();  // the splash has ended
    void stop();       // for a fresh start
    void AudioChatJoin();
    // The game is over, or will not take place.
    void endGame();

    void onPause(bool paused) override;

    kit::AudioCall& audiocall;
    Signal<> onInterrupted;  // what was under way is stale: a snapshot will follow
    Signal<> onFaceAwaited;  // the player's turn named no face for their roll: the server's roll gives it
    Signal<> onAnswered;     // the server has taken this connection's join: "authStatus" true, or any snapshot

private:
    void EstablishConnection();
    void OnReachability(bool reachable);
    void OnConnectedToServer();
    void OnDisconnected();
    void AuthStatus(bool verified);
    void OnFailure(const kit::Connection::Failure& failure);

    Services& services_;
    GlobalParams& params = services_.params;
    kit::Connection& connection_;
    Emitter& emitter_;
    UiManager& ui_;
    GameBoard& board_;
    PingQ& ping_;
    kit::Reachability& reachability_ = node().add<kit::Reachability>();
    bool isStarted_ = false;
};

}  // namespace mg::ludo
