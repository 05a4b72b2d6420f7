/*
 * Runs two loops that watch the connection: a routine that requests the server's address, and a
 * once-a-second watchdog in update. The routine sets connectedToInternet; the watchdog acts on it,
 * sending heartbeats, opening the socket or restarting the routine. Once the socket connects,
 * OnConnectedToServer decides between joining and reconnecting. Going to the background stops the
 * routine and the socket, and both come back through the same paths.
 */
#include "games/rummy/table/internet_connection_manager.h"

#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

constexpr float kCheckTimeout = 2;
constexpr float kBetweenChecks = 2;

}  // namespace

InternetConnectionManager::InternetConnectionManager(Node& node, SocketConnectionManager& socket,
                                                     EmitterManager& emitter, PingManager& ping, Panels& panels)
    : TableComponent(node), socket_(socket), emitter_(emitter), ping_(ping), panels_(panels) {
    socket.onConnected.add(*this, [this] { OnConnectedToServer(); });
    socket.onCannotConnect.add(*this,
                               [this] { panels_.OpenSomethingWentWrongPanel(ERROR_IN_ESTABLISHING_CONNECTION); });
    emitter.onLeaveWhileOffline.add(*this, [this] { panels_.OpenReconnectingPanel(); });
}

void InternetConnectionManager::StartInternetChecking(std::string url) {
    internetRechabilityURL = std::move(url);
    initialInternetCheckingDone = true;
    resumeChecking();
}

void InternetConnectionManager::resumeChecking() {
    // Keeps to one routine at a time, and does nothing until StartInternetChecking has given the
    // address.
    if (initialInternetCheckingDone && !checking_.running() && !params.gameOver)
        checking_ = start(CheckInternetConnection());
}

Routine InternetConnectionManager::CheckInternetConnection() {
    // Ends the routine; the watchdog starts a new one once the device is reachable again.
    if (!engine().host().isReachable()) co_return markOffline("Internet disconnected in CheckInternetConnection");
    while (!params.gameOver) {
        auto request = engine().network().get(internetRechabilityURL, {.timeoutSeconds = kCheckTimeout});
        co_await request;
        if (request.ok()) {
            params.connectedToInternet = true;
        } else if (!params.gameOver) {
            markOffline("Not able to connect with server");
        }
        co_await seconds(kBetweenChecks);
    }
}

void InternetConnectionManager::markOffline(std::string_view reason) {
    log.info(reason);
    socket_.disconnect();
    // Cleared before Enqueue, whose CheckAveragePing reads it: when that recomputes
    // internetUnstable, the result is false while offline.
    params.connectedToInternet = false;
    ping_.Enqueue(PingManager::kSlowest);
    panels_.OpenInternetDisconnectPanel();
}

void InternetConnectionManager::update(float elapsed) {
    // Only whether a second has passed counts here: a frame of 3.4 s gives one pass, not three.
    if (params.gameOver || !watchdog_.ticks(elapsed)) return;
    if (!engine().host().isReachable()) {
        markOffline("Internet disconnected In Update");
        audio.Stop(sound::Timer);
    } else if (params.connectedToInternet) {
        keepConnected();
    } else {
        panels_.OpenInternetDisconnectPanel();
        if (!checking_.running()) log.info("checking internet restarted");
        resumeChecking();
        log.info("Not Connected with internet inside Update B");
    }
}

void InternetConnectionManager::keepConnected() {
    if (params.connectedToServer) {
        const HeartBeatObject heartBeat{params.hearBeatID, static_cast<float>(engine().clock().time)};
        ping_.HeartBeatSent(heartBeat);
        return emitter_.SendHeartBeat(heartBeat);
    }
    // Comes round every second while there is no server connection, so an attempt still opening
    // must not be started again.
    if (!params.dataFetchingFromDeviceDone || socket_.isOpening()) return;
    log.info(params.gameAlreadyJoined ? "recconnection req" : "initial joining req");
    if (params.gameAlreadyJoined) panels_.OpenReconnectingPanel();
    socket_.EstablishConnection();
}

void InternetConnectionManager::OnConnectedToServer() try {
    panels_.CloseInternetDisconnectPanel();
    if (params.gameOver) return log.info("game is over cannor connect or reconnect");
    // Joins only if the splash screen is still open and no game was joined; a joined game asks for
    // its state instead. If neither case holds, neither request goes out.
    if (!params.splashScreenClosed && !params.gameAlreadyJoined) {
        log.info("join game event emitted 1");
        emitter_.JoinGame();
    } else if (params.dataFetchingFromDeviceDone && params.gameAlreadyJoined) {
        emitter_.SendReconnectionRequest();
    }
    if (params.stopListningSocketEvents) emitter_.RequestDecryptionKey();
} catch (const std::exception& error) {
    logFailure("OnConnectedToServer", error);
}

void InternetConnectionManager::onPause(bool paused) {
    const double now = engine().clock().realTime;
    if (paused && !params.gameOver && params.splashScreenClosed) {
        leftTable_ = true;
        // Both are set to now, so the time away reads as zero until the return.
        params.backgroundStartingTime = params.backgroundEndingTime = now;
        checking_.stop();
        return socket_.disconnect();
    }
    // Only a return from a pause that left the table sets the end: leaving at 100 and coming back
    // at 112 gives ManupulateTime 12 seconds away.
    if (std::exchange(leftTable_, false)) params.backgroundEndingTime = now;
    resumeChecking();
}

}  // namespace mg::rummy
