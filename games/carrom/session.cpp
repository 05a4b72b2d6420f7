#include "games/carrom/session.h"

#include "kit/settings.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::carrom {

Session::Session(Node& root, GlobalParam& params, const kit::GameLog& log, kit::Connection& connection,
                 Emitter& emitter, UiManager& ui)
    : Component(root), params(params), log(log), connection(connection), emitter(emitter), ui(ui) {
    connection.opensWith({.joins = {"joinGame"}, .beforeJoin = {"authPlayer", "ping"}});
    connection.onConnect.add([this] { OnConnectedServer(); });
    connection.onError.add([&log](const std::string& error) { log.MyLog("Connected to error- " + error); });
    connection.onDisconnect.add([this] { OnDisconnect(); });
    connection.onAny("authStatus", "Auth error ", [this](const std::string& payload) { AuthplayerResponse(payload); });
    connection.onAny("pong", {}, [this](const std::string& text) { Pong(text); });
}

void Session::GameStart() {
    // With this switch of the scene, a second developer's phone can play the first.
    if (const bool player1 = parseBool(ui.splashPanel.data("player1")); player1) {
        const auto& settings = engine().shared<kit::Settings>();
        params.PlayerID = settings.text("developerSecondPlayerId");
        params.playerName = settings.text("developerSecondPlayerName");
    }
    if (!params.isAudio) ui.hideChatButtons();
    EstablishConnection();
    hasStarted_ = true;
}

void Session::EstablishConnection() {
    stopRoutines();
    params.socketConnect = false;
    connection.open(params.serverUrl);
}

void Session::OnConnectedServer() {
    log.MyLog("log Connected to server - ");
    params.socketConnect = params.isInternet = true;
    emitter.connected();
    emitter.AuthEmit();
    SendPing();
    every(1, [this] { SendPing(); });
}

void Session::AuthplayerResponse(const std::string& payload) {
    if (connection.cipher.Decrypt(payload) == "true") {
        params.joinSent = true;
        emitter.joiningEmit();
    } else {
        ui.showEnding(ui.authPanel);
    }
}

// A connection that broke comes back by itself, and one that went with the network is CheckNetworkStatus's business.
void Session::OnDisconnect() {
    log.MyLog("log Disconnect to socket ");
    stopRoutines();
    const bool broke = std::exchange(params.socketConnect, false);
    if (hasEnded()) return;
    showReconnecting();
    if (!broke && params.isInternet) EstablishConnection();
}

void Session::showReconnecting() {
    ui.timerAnim.setEnabled(false);
    ui.reconnectionPanel.show();
}

// Latency

// A ping goes every second whatever the server answers, and a pong is timed from the latest: it does not say which
// ping it answers. The pong is timed on the clock that keeps going, so that one that comes over a long frame reads as
// slow as it was, and the shot's match to the server's clock widens by what the line really takes.
void Session::SendPing() {
    pingStartTime = engine().clock().time;
    roundTrip_.sent();
    if (connection.emitPlain("ping", static_cast<float>(pingStartTime))) emitter.pinged();
}

void Session::Pong(const std::string& text) {
    emitter.answered();
    params.roundTrip = static_cast<float>(roundTrip_.seconds());
    ui.PingValue(params.roundTrip * 1000);
    ui.TimerTxt.setLiteral(text);
}

// Interruptions

void Session::CheckNetworkStatus() {
    if (!hasStarted_ || hasEnded()) return;
    if (!engine().host().isReachable()) {
        if (params.isInternet) engine().log().info("No internet connection.");
        params.isInternet = false;
        showReconnecting();
        connection.close();
        params.socketConnect = false;
    } else if (!params.socketConnect && !params.isInternet) {
        params.isInternet = true;
        engine().log().info("internet Connected!");
        EstablishConnection();
    }
}

void Session::onPause(bool paused) {
    if (!paused) {
        engine().log().info("Log ForeGeound");
        if (hasStarted_ && !hasEnded() && params.isInternet && !connection.isActive()) EstablishConnection();
        return;
    }
    engine().log().info("Log Backgrounds");
    ui.foulPanel.hide();
    ui.timerAnim.setEnabled(false);
    params.socketConnect = false;
    connection.close();
}

void Session::onFocus(bool focused) {
    engine().log().info(focused ? "Log Focused" : "Log UnFocused");
}

}  // namespace mg::carrom
