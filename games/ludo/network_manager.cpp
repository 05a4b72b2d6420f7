/*
 * Keeps the session's connection to the server going and mirrors its state into the shared params
 * and the panels. A successful reachability check opens the connection, connecting sends the join,
 * and a drop reopens it unless the game is over or the app is in the background. The handlers of
 * the server's answer then restart the ping and take the panels down. Other components follow
 * through two signals: onInterrupted when play breaks off or is about to be restored, and
 * onAnswered when the server has replied.
 */
#include "games/ludo/network_manager.h"

#include "kit/host/host_bridge.h"
#include "kit/launch/launch_record.h"
#include "platform/base/numbers.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

// Shorter than the gap between repeated checks, so one check has given up before the next is due.
constexpr double kCheckTimeoutSeconds = 1;
constexpr float kCheckEverySeconds = 3;
constexpr std::string_view kAuthReport = "AuthStatus";

kit::AudioCallOptions voiceOptions(Services& services) {
    GlobalParams& params = services.params;
    return {.audioChatUrl = params.audioChatUrl,
            .isAudio = params.isAudio,
            .gameOver = params.gameOver,
            .log = services.log};
}

}  // namespace

NetworkManager::NetworkManager(Node& root, Services& services, kit::Connection& connection, Emitter& emitter,
                               UiManager& ui, GameBoard& board, PingQ& ping)
    : Component(root),
      audiocall(root.find("Voice").add<kit::AudioCall>(voiceOptions(services))),
      services_(services),
      connection_(connection),
      emitter_(emitter),
      ui_(ui),
      board_(board),
      ping_(ping) {
    reachability_.timeoutSeconds = kCheckTimeoutSeconds;
    reachability_.onResult.add([this](bool reachable) { OnReachability(reachable); });
    connection.opensWith({.joins = {"joinGame"}, .beforeJoin = {"ping"}});
    connection.onConnect.add([this] { OnConnectedToServer(); });
    connection.onDisconnect.add([this] { OnDisconnected(); });
    connection.onFailure.add([this](const kit::Connection::Failure& failure) { OnFailure(failure); });
    connection.onText("authStatus", kAuthReport, [this](const std::string& text) { AuthStatus(parseBool(text)); });
}

void NetworkManager::StartInternetChecking() {
    isStarted_ = true;
    reachability_.url = kit::reachabilityUrl(params.serverURL);
    reachability_.check();
}

void NetworkManager::StartCall() {
    // Setting the panel flag along with the panel lets the next successful check see a change and
    // hide it.
    if (!params.connectedToInternet && !params.connectedToServer) {
        ui_.NoInternetPanel.show();
        params.isInternetDisconnectPanelOpen = true;
        ui_.SearchPanel.hide();
    }
    // Once connected there is nothing to poll for: later drops are handled by OnDisconnected.
    if (params.connectedToServer) return ui_.NoInternetPanel.hide();
    reachability_.repeat(kCheckEverySeconds, 0);
}

// Clearing isStarted_ keeps a later return from the background from opening the connection again.
void NetworkManager::stop() {
    isStarted_ = false;
    reachability_.stop();
    connection_.drop();
    ping_.stop();
    audiocall.ResetCall();
    onInterrupted();
    board_.clear();
}

// The room is read at each join, because a snapshot or the game's terms may have changed it.
// Callers therefore take the room from the record before calling this.
void NetworkManager::AudioChatJoin() {
    if (!params.isAudio) return;
    audiocall.roommName = params.effectiveRoomId();
    audiocall.playerId = params.PlayerID;
    audiocall.JoinRoom();
}

// Does not close the connection. The flag is what stops a new join on connecting and a
// reconnection after a drop.
void NetworkManager::endGame() {
    params.gameOver = true;
    ui_.InternetUnstablePanel.hide();
}

void NetworkManager::onPause(bool paused) {
    params.isGameInBackground = paused;
    if (paused) {
        services_.track("Game On Background", kit::playerIdRecord(params.PlayerID));
        connection_.close();
        // Both requests went on the connection just closed. With the flags down, holdBack lets the
        // next snapshot's word on the dice and the tokens stand at once.
        params.isRollUnanswered = params.isMoveUnanswered = false;
        audiocall.ResetCall();
        return;
    }
    // A finished game is joined again too, and the server tells how it ended.
    params.gameOver = false;
    // Before StartInternetChecking, or after stop, there is no session to resume.
    if (!isStarted_) return;
    ui_.Chance_Notifiction_Panel.hide();
    params.isDiceAnimationRunning = false;
    onInterrupted();
    ping_.stop();
    EstablishConnection();
}

void NetworkManager::EstablishConnection() {
    try {
        connection_.open(params.serverURL);
    } catch (const NetError& error) {
        engine().log().error(std::string("Connect Error ") + error.what());
    }
}

void NetworkManager::OnReachability(bool reachable) {
    engine().log().info("internet");
    params.connectedToInternet = reachable;
    // A connection that is up, or on its way, is left to it: a second one would join twice.
    if (reachable && !connection_.isActive()) EstablishConnection();
    // The exchange stores the new state and returns the old one, so the panel is touched only on a
    // change. With the panel open and the server reachable, the old true equals reachable and the
    // panel is hidden; the next good check finds false and does nothing.
    if (std::exchange(params.isInternetDisconnectPanelOpen, !reachable) == reachable)
        ui_.NoInternetPanel.setActive(!reachable);
}

void NetworkManager::OnConnectedToServer() {
    if (!params.gameOver) emitter_.JoinGame();
    // After a reconnection it is the snapshot that starts the ping again.
    if (!std::exchange(params.isPingCheckerStarted, true)) ping_.restart();
    params.connectedToServer = true;
    params.isReconnectingPanelOpen = false;
}

void NetworkManager::OnDisconnected() {
    engine().log().info("OnDisconnected");
    connection_.close();
    audiocall.ResetCall();
    // The voice call has ended by now even for a finished game, but such a game gets no panel and
    // no reconnection.
    if (params.gameOver) return;

    params.connectedToServer = false;
    // What went on the lost connection may never have arrived: the snapshot tells.
    params.isRollUnanswered = params.isMoveUnanswered = false;
    ping_.stop();
    // Repeated drops show the panel once, until OnConnectedToServer clears the flag.
    if (!std::exchange(params.isReconnectingPanelOpen, true)) ui_.Reconnectionplanel.show();
    params.stoptimer = true;
    onInterrupted();
    board_.HideDice(false, "", "");
    // The tokens on offer stay on offer: the snapshot may give the same turn back, and only the next offer replaces
    // them.
    board_.StoptokenHeiglight();
    // In the background the reopening is left to onPause.
    if (!params.isGameInBackground) EstablishConnection();
}

void NetworkManager::AuthStatus(bool verified) {
    params.isauthVerified = verified;
    if (verified) {
        params.connectedToServer = true;
        // The repeated checks were only needed to get a connection up.
        reachability_.stop();
        onAnswered();
    } else {
        ui_.AuthicationPanel.show();
        endGame();
    }
}

// A handler's code is the name under which its failures are reported; those without one are only logged.
void NetworkManager::OnFailure(const kit::Connection::Failure& failure) {
    if (failure.code.empty()) return engine().log().error(fmt::format("{} failed: {}", failure.event, failure.error));
    emitter_.CatchErrorMethod(failure.error, failure.code, failure.event);
    // A failure while handling authStatus counts as a refusal: the panel opens and the session
    // ends, just as when the server answers false.
    if (failure.code == kAuthReport) AuthStatus(false);
}

}  // namespace mg::ludo
