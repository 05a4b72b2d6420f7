#include "games/nimbar/network_handler.h"

#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

constexpr float kNextRoundSeconds = 1.5f;
constexpr float kForegroundSeconds = 1;
constexpr const char* kStateNames[] = {"WAITING", "RUNNING", "START", "END"};

}  // namespace

NetworkHandler::NetworkHandler(Node& root, Services& game, Emitter& emitter, Screens ui, GameManager& flow,
                               PingQ& pingQ)
    : Component(root), game(game), emitter(emitter), ui(ui), flow(flow), pingQ(pingQ) {
    connection.opensWith({.joins = {std::string(event::JoinGame)},
                          .beforeJoin = {std::string(event::AuthPlayer), std::string(event::Ping)}});
    // Also when a dropped socket comes back by itself: the server takes it for a stranger. What is riding is known
    // again only from the answer to this connection's join.
    connection.onConnect.add([this, &emitter] {
        values.IsRoomJoined = false;
        this->ui.first.newConnection();
        emitter.newConnection();
        emitter.AuthPlayer();
    });
    connection.onDisconnect.add([this] { OnDisconnected(); });
    connection.on(event::AuthStatus, {}, this, &NetworkHandler::AuthStatus);
    connection.onAny(event::RoomJoined, {}, [this](const std::string& payload) { JoinedSuccessfully(payload); });
    connection.on(event::WalletApiStatus, {}, this, &NetworkHandler::SessionExpired);
    connection.onAny(event::Pong, {}, [this](const std::string&) { ping.pong(); });
    ping.onPing.add([&emitter] { emitter.Ping(); });
    ping.onSample.add([&pingQ](float milliseconds) { pingQ.Enqueue(milliseconds); });
    pingQ.onKick.add([this] { KickPlayerOut(); });
}

void NetworkHandler::begin() {
    engine().host().setKeepAwake(true);
    IsNextRound = false;
    EstablishConnection();
}

void NetworkHandler::EstablishConnection() {
    if (!mayConnect()) return;
    if (values.ServerURL.empty()) game.log.MyLog("Server URL Empty");
    try {
        connection.open(values.ServerURL);
    } catch (const std::exception& error) {
        game.log.MyLog(fmt::format("INSIDE ESTABLISH CONNECTION EXCRPTION {}", error.what()));
    }
}

void NetworkHandler::OnDisconnected() {
    // Until the round ends a stake may be riding, so the socket is left to come back.
    if (!values.IsBackground && values.GameState != RocketState::END) return;
    // A server may well hang up on a round that is over; the next one has its own connection coming.
    const bool isNextRoundDue = !values.IsBackground && nextRound_.running();
    isNextRoundDue ? ping.stop() : StopPingCoroute();
    connection.drop();
    pingQ.EmptyQueue();
    if (values.IsBackground || isNextRoundDue) return;
    // Nothing comes back by itself now, so a reconnecting dialog would wait for ever over the way back: the next round.
    ui.dialogs.HandleReconnectingDialog(false);
    ui.round.offerNextRound(true);
}

void NetworkHandler::AuthStatus(const Json& reply) {
    if (reply.at("status").asBool()) {
        emitter.JoinGame(IsNextRound);
        if (std::exchange(isReconnectionDue_, false)) emitter.Reconnection();
        return;
    }
    values.authenticationFailed = true;
    ui.round.stopConnecting();
    ui.dialogs.OpenAuthenticationFailedPanel();
}

void NetworkHandler::JoinedSuccessfully(const std::string& payload) {
    if (payload.empty()) {
        game.log.MyLog("No room exist right now..");
        flow.endSplash();
        return leaveRound();
    }
    const std::string room = connection.cipher.Decrypt(payload).value_or("");
    game.log.MyLog("RoomJoined =>" + room);
    join(Json::parse(room));
}

void NetworkHandler::join(const Json& room) {
    // Said again on a connection that has joined, for the round it joined: what this connection's own bet and cash-out
    // made of the first slot stands, for the record may be older than they are.
    const Json* id = room.find("gameID");
    const bool isSaidAgain =
        values.IsRoomJoined && id && (id->isText() || id->isNumber()) && id->asText() == values.GameID;
    const bool keepsFirstSlot = isSaidAgain && ui.first.hasOwnBetIn(values.GameID);

    // The server has answered: whatever the room lacks, the wait for it is over.
    ui.dialogs.HandleReconnectingDialog(false);
    flow.SetJoinConditions(keepsFirstSlot);
    const std::string gameStatus = room.at("gameStatus").asText();
    const std::string roomStatus = room.at("roomStatus").asText();
    const std::string gameID = room.at("gameID").asText();
    const bool isJoined = room.at("isJoined").asBool();
    // Left out of a stake that is not cashed out.
    const Json* cashedOut = room.find("isCashOut");
    const bool isCashOut = cashedOut && cashedOut->asBool();
    const int betAmount = isJoined ? room.at("betAmount").asInt() : 0;
    if (betAmount < 0) throw std::out_of_range("the stake is negative");
    const bool isFlying = gameStatus == "running" || gameStatus == "start";
    const bool isWaiting = gameStatus == "waiting";

    // The end of a round, or the answer to a cash-out, may have been missed: only what the server now says counts.
    if (gameID != values.GameID) values.GameMultipler = values.paidOut = 0;
    if (!keepsFirstSlot) values.unfreezeMultiplier();
    values.GameID = gameID;
    values.GameStatus = gameStatus;
    values.IsJoined = isJoined;
    values.IsCashout = isCashOut;
    if (!keepsFirstSlot) {
        values.MyFirstBet = isFlying && isCashOut ? 0 : betAmount;
        values.IsBetPlaced = values.MyFirstBet > 0;  // a stake that was cashed out is not lost by leaving
    }
    values.MySecondBet = 0;
    if (isJoined && betAmount > 0) ui.first.betHeld();
    if (isFlying || isWaiting) {
        if (!keepsFirstSlot) game.storeStake(FIRSTBETKEY, values.MyFirstBet);
        if (!keepsFirstSlot && values.MyFirstBet > 0) ui.first.ownBetIn(gameID);
        game.storeStake(SECONDBETKEY, values.MySecondBet);
    }

    if (isFlying) {
        flow.HandleRunningGame(keepsFirstSlot);
    } else if (isWaiting && roomStatus == "created") {
        flow.joinWaitingRoom(keepsFirstSlot);
    } else if (isWaiting && !keepsFirstSlot) {
        // Past its betting, as in its count-down: the round stays where it was, and the slot looks as the count-down
        // has it, with only the stake that the server holds.
        ui.first.joinCountdown();
    }
    ui.first.settleKeptCashOut();
    StartPingCoroute();
}

void NetworkHandler::SessionExpired(const Json& reply) {
    if (!reply.contains("status")) return;
    values.IsSessionExpired = true;
    ui.dialogs.SessionExpiredDialog();
    StopPingCoroute();
    connection.drop();
}

void NetworkHandler::connectForNextRoundSoon() {
    nextRound_ = after(kNextRoundSeconds, [this] { NextRoundConnect(); });
}

void NetworkHandler::NextRoundConnect() {
    StopPingCoroute();
    values.BlockBetBtn = false;
    IsNextRound = true;
    game.clearStakes();
    ui.round.offerNextRound(false);
    flow.HandleNextRoundPanel(false);
    EstablishConnection();
}

void NetworkHandler::SendReconnectionRequest() {
    game.log.MyLog(" SendReconnectingRequest... ");
    EstablishConnection();
    // Not before the join: the server takes nothing else from a connection that has not joined.
    isReconnectionDue_ = true;
    flow.SetReconnectionUI();
}

void NetworkHandler::leaveRound() {
    game.clearStakes();
    flow.GameEnd();
    StopPingCoroute();
    ui.round.offerNextRound(true);
}

void NetworkHandler::KickPlayerOut() {
    game.log.MyLog(fmt::format(" KickPlayerOut {}", kStateNames[static_cast<int>(values.GameState)]));
    leaveRound();
}

void NetworkHandler::StopPingCoroute() {
    ping.stop();
    stopRoutines();
}

void NetworkHandler::onPause(bool paused) {
    if (!paused || values.IsPlayerOffline || !mayConnect()) return;
    values.AppInBg = true;
    GoBackground();
}

void NetworkHandler::onFocus(bool focused) {
    if (focused && std::exchange(values.AppInBg, false)) ComeForeground();
}

void NetworkHandler::GoBackground() {
    game.reportPlayer("Game On Background");
    values.IsBackground = true;
    values.IsRoomJoined = false;
    connection.close();
    StopPingCoroute();
}

void NetworkHandler::ComeForeground() {
    game.reportPlayer("Game On Foreground");
    pingQ.EmptyQueue();
    StopPingCoroute();
    values.IsBackground = false;
    ui.dialogs.HandleReconnectingDialog(true);
    after(kForegroundSeconds, [this] {
        if (values.IsRoomJoined) return;
        EstablishConnection();
        game.log.MyLog("Socket reconnection called in FG successfully..");
    });
}

}  // namespace mg::nimbar
