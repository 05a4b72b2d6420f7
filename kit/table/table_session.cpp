#include "kit/table/table_session.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::kit {

using Starter = SessionRules::Starter;

TableSession::TableSession(Node& root, TableServices& table, SessionRules rules)
    : Component(root), table(table), rules_(rules) {
    const ErrorCodes& codes = table.codes;
    // Going to the background is told on any connection that is up, joined or not.
    connection.opensWith(
        {.joins = {event::JoinGame}, .beforeJoin = {event::AuthPlayer, event::Ping, event::IsInBackground}});
    // Every handler of the table games returns at once, without a word, on an event that carries nothing.
    connection.emptyEnvelopeFails = false;
    reachability_.onCheck.add(*this, [this] {
        this->table.log.MyLog("Start Checking Internet");
        this->table.log.MyLog("internetRechabilityURL " + reachability_.url);
    });
    reachability_.onResult.add(*this, [this](bool reachable) { onReachability(reachable); });
    connection.onFailure.add(*this, [this](const Connection::Failure& failure) { showFailure(failure); });
    // The lines of these two carry no arrow.
    connection.onConnect.add(*this, [this, &codes] {
        connection.attempt(
            "OnConnectedToServer", codes.OnConnectedToServerErrorCode, [this] { OnConnectedToServer(); }, "");
    });
    connection.onDisconnect.add(*this, [this, &codes] {
        connection.attempt(
            "OnDisonnectedToServer", codes.OnDisonnectedToServerErrorCode, [this] { OnDisconnected(); }, "");
    });

    const auto onAuthStatus = rules.isAuthStatusPlain ? &Connection::onPlain : &Connection::onText;
    (connection.*onAuthStatus)(event::AuthStatus, codes.AuthStatusErrorCode, [this](auto& text) { AuthStatus(text); });
    connection.onPlain(event::Pong, codes.PongErrorCode, [this](auto& text) { measurePong(text); });
    connection.onNotice(event::PlayersNotMatched, codes.PlayersNotMatchedErrorCode, [this] {
        if (!isDecidedAlready(event::PlayersNotMatched)) PlayersNotMatched();
    });
    connection.onNotice(event::MatchNotExist, codes.MatchNotExistErrorCode, [this] {
        if (!isDecidedAlready(event::MatchNotExist)) MatchNotFound();
    });
    // A cancellation may be the server's later word on a match that has a result, as it pays the entries back: its
    // panel opens over the result and has its own way home.
    connection.onNotice(event::GameCancelled, codes.GameCancelledErrorCode, [this] { CancelGame(); });
}

// Watching the network

void TableSession::update(float) {
    if (rules_.connectsOn == Starter::DeviceFlag && params.hasLaunched && !params.hasEnded()) CheckNetworkStatus();
}

void TableSession::CheckNetworkStatus() {
    if (!engine().host().isReachable()) {
        params.IsInternet = false;
        Reconnecting.show();
        connection.close();
    } else if (!params.connectedToServer && !params.IsInternet) {
        params.IsInternet = true;
        ConnectSocket();
    }
}

void TableSession::StartInternetChecking() {
    reachability_.url = params.internetRechabilityURL;
    reachability_.check();
}

void TableSession::onReachability(bool reachable) {
    params.connectedToInternet = reachable;
    const bool wasDown = std::exchange(params.isInternetDisconnectPanelOpen, !reachable);
    if (reachable) {
        if (rules_.connectsOn == Starter::ServerAnswer) ConnectSocket();
        if (wasDown) Disconnection.hide();
    } else if (!params.hasEnded()) {
        keepCheckingInternet();
        if (!wasDown) table.popups.EnablePopup(Disconnection);
        table.log.MyLog("Internet Disconnected ");
    }
}

// Connecting

void TableSession::ConnectSocket() {
    if (!params.hasLaunched || params.hasEnded() || connection.isActive()) return;
    connection.attempt("ConnectSocket", table.codes.connectSocket, [this] { connection.open(params.SocketURL); });
}

void TableSession::OnConnectedToServer() {
    if (params.connectedToServer) return;
    params.IsInternet = params.connectedToServer = true;
    table.log.MyLog("Connected To Socket");
    AuthEmit();
    onConnected();
    PingSocket();
    settling_ = after(rules_.settleSeconds, [this] { settle(); });
}

void TableSession::settle() {
    Disconnection.hide();
    Reconnecting.hide();
    if (!params.IsGameStarted && !params.IsReconnected) return;
    GamePanel.show();
    onCountdownOver();
}

void TableSession::OnDisconnected() {
    table.log.MyLog("Scoket Disconnected");
    table.log.MyLog(fmt::format("GlobalParams.gameOver : {}", params.gameOver));
    table.log.MyLog(fmt::format("GlobalParams.matchNotFound : {}", params.matchNotFound));
    table.log.MyLog(fmt::format("GlobalParams.gameCancelled : {}", params.gameCancelled));
    params.IsInternet = params.connectedToServer = false;
    settling_.stop();
    stopPing();
    connection.close();
    Reconnecting.setActive(!params.hasEnded());
    if (params.hasEnded()) params.IsReconnected = false;
    onDisconnected();
    if (rules_.connectsOn == Starter::ServerAnswer && !params.hasEnded()) {
        table.log.MyLog("SocketConnected Called When Game is Running ");
        ConnectSocket();
    }
}

// Joining and leaving

void TableSession::AuthEmit() {
    const AuthData auth{params.PlayerID, params.room_id, params.AuthToken};
    connection.emit(event::AuthPlayer, table.codes.AuthPlayerErrorCode, auth);
}

void TableSession::AuthStatus(const std::string& text) {
    table.log.MyLog("authstatus : " + text);
    params.IsUserAuhenticated = parseBool(text);
    // A refusal holds for its connection only: a later one that is let in joins, and has a match to lose again.
    params.authRefused = !params.IsUserAuhenticated;
    if (!params.IsUserAuhenticated) {
        table.popups.EnablePopup(AuthFailed);
        params.gameOver |= rules_.refusalEndsGame;
        return;
    }
    if (params.connectedToServer) JoinGame(rules_.joinReason);
    reachability_.stopRepeating();
}

void TableSession::JoinGame(std::string_view JoingameReason) {
    if (logsJoinEmit) table.log.MyLog("JoinGame Emit =>");
    const Json join = joinRecord(JoingameReason);
    const bool sent = connection.emit(event::JoinGame, table.codes.JoinGameErrorCode, join);
    params.joinSent |= sent;
    if (sent && table.log.isWanted()) table.log.MyLog("JoinGameData To send : " + join.dump());
}

void TableSession::LeaveGameEmit() {
    connection.attempt(event::GameLeave, table.codes.leaveEmit, [this] {
        connection.emit(event::GameLeave, table.playerAndRoom());
        table.report("Game Exit", exitAnalytics());
    });
}

Json TableSession::exitAnalytics() const {
    // Who left which room; the token is no business of analytics.
    return Json::object({{"roomID", params.room_id}, {"playerID", params.PlayerID}});
}

void TableSession::emitInBackground() {
    connection.emit(event::IsInBackground, table.playerAndRoom());
}

// Latency

void TableSession::PingSocket() {
    table.log.MyLog("Pinging");
    stopPing();
    if (!params.gameOver) ping_ = every(1, 0, [this] { PingSocketAwait(); });
}

// A ping goes every second whatever the server answers, and a pong is timed from the latest: it does not say which
// ping it answers. The beat is the game's clock; the pong is timed on the clock that keeps going, so that one that
// comes over a long frame reads as slow as it was.
void TableSession::PingSocketAwait() {
    roundTrip_.sent();
    emitPing();
}

void TableSession::emitPing() {
    connection.emitPlain(event::Ping, " ");
}

void TableSession::measurePong(const std::string& text) {
    params.IsReconnected = false;
    Pong(text, static_cast<float>(roundTrip_.seconds() * 1000));
}

bool TableSession::isOverAlready(std::string_view event) const {
    if (!params.hasEnded()) return false;
    table.log.MyLog(fmt::format("{} after the end, left alone", event));
    return true;
}

bool TableSession::isDecidedAlready(std::string_view event) const {
    if (!GameOverPanel.isActive()) return false;
    table.log.MyLog(fmt::format("{} after the result, left alone", event));
    return true;
}

// Sessions that end unplayed

void TableSession::PlayersNotMatched() {
    table.popups.EnablePopup(NoPlayerPanel);
    onCountdownOver();
    UpdateDataWhenPlayersNotMatched();
    params.IsGameStarted = false;
    // Told that nobody came, the player must not be put back into the search by the next connection.
    params.matchNotFound = true;
    params.gameOver |= rules_.refusalEndsGame;
    if (rules_.endStopsPing) stopPing();
}

void TableSession::MatchNotFound() {
    params.matchNotFound = true;
    params.gameOver |= rules_.refusalEndsGame;
    params.IsGameStarted = false;
    MatchNotExist.setActive(!rules_.matchNotExistGivesWay || !NoPlayerPanel.isActive());
    UpdateDataWhenPlayersNotMatched();
    if (rules_.endStopsPing) stopPing();
}

void TableSession::CancelGame() {
    params.gameCancelled = true;
    params.IsStart = params.IsGameStarted = false;
    table.popups.EnablePopup(GameCancelled);
    onCountdownOver();
    if (rules_.endStopsPing) stopPing();
}

void TableSession::showFailure(const Connection::Failure& failure) {
    if (failure.code == kOnlyLogged) return;
    table.showError(literal(failure.code == kShowsErrorText ? failure.error : failure.code));
}

}  // namespace mg::kit
