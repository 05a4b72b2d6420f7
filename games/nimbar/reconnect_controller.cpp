/*
 * Polls the host's reachability and acts on the change. IsPlayerOffline remembers a loss between
 * looks, so the first look that finds the network again asks for one reconnection and clears it.
 */
#include "games/nimbar/reconnect_controller.h"

#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

constexpr float waitTime = 1;

}  // namespace

void ReconnectController::update(float elapsed) {
    timer += elapsed;
    if (timer <= waitTime) return;
    timer = 0;
    if (!values.hasLaunched || values.IsSessionExpired) return;
    if (!engine().host().isReachable()) return NoInternetConnection();
    if (values.IsPlayerOffline) ReconnectionSocket();
}

void ReconnectController::NoInternetConnection() {
    game.log.MyLog(fmt::format("No internet access {}", values.IsPlayerOffline ? 0 : -1));
    values.IsPlayerOffline = true;
    ui.dialogs.HandleNoNetDialog(true);
    ui.flight.RockeSortingOrder(FlightArea::kOutOfSight);
    // Stops the ping and the session's other timers; the ping starts again once a room has been
    // joined.
    network.StopPingCoroute();
}

void ReconnectController::ReconnectionSocket() {
    game.log.MyLog("internet connection 0");
    values.IsPlayerOffline = false;
    network.SendReconnectionRequest();
    ui.dialogs.HandleNoNetDialog(false);
}

}  // namespace mg::nimbar
