/*
 * Ties the connection's life to the network and to the app's visibility. Three inputs drive it:
 * the device's own reachability, read every frame; a repeated request to the server; and pings
 * from the session. Losing the network or going to the background leads to SocketDis once the game
 * has started, while an answered request leads to SocketCon. The flags in GlobalParam, shared with
 * the session, decide which of these steps apply.
 */
#include "games/minesvorn/reconnection.h"

#include "kit/launch/launch_record.h"
#include "kit/ui/clicks.h"

namespace mg::minesvorn {
namespace {

constexpr float kCheckSeconds = 2;  // between requests, and for each
constexpr float kSlowPing = 500;    // milliseconds

}  // namespace

Reconnection::Reconnection(Node& root, GlobalParam& params, const Screens& screens, kit::Connection& connection,
                           Emitter& emitter, SocketIoManager& session)
    : Component(root), Screens(screens), params(params), connection(connection), emitter(emitter), session(session) {
    request_.timeoutSeconds = kCheckSeconds;
    request_.onResult.add(*this, [this](bool answered) { onChecked(answered); });
    session.onPing.add(*this, [this](float milliseconds) { judgePing(milliseconds); });
    kit::onClick(root, "reconnectButton", [this] { Reconnect(); });
}

void Reconnection::update(float) {
    const bool reachable = engine().host().isReachable();
    // Acts only on a change. The remembered state starts as false, so the first frame with a
    // network counts as one and hides the panel.
    if (std::exchange(isInternetConnect, reachable) == reachable) return;
    ui.internetDisconect.setActive(!reachable);
    if (reachable) return;
    request_.stop();
    if (params.gameStart) SocketDis();
}

void Reconnection::onPause(bool paused) {
    params.isBackground = paused;
    if (paused) {
        // Checks stop before the connection closes, as an answered one calls SocketCon; returning
        // to the foreground starts them again.
        checks_.stop();
        request_.stop();
        if (!params.gameStart || !params.socketConected) return;
        emitter.report("Game On Background");
        SocketDis();
    } else {
        repeatChecks();
        if (params.gameStart && !params.socketConected) emitter.report("Game On Foreground");
    }
}

void Reconnection::repeatChecks() {
    checks_.stop();
    checks_ = every(kCheckSeconds, 0, [this] { StartInternetChecking(); });
}

void Reconnection::StartInternetChecking() {
    // One request at a time, and none before the launch data is in, since the address is built
    // from serverURL.
    if (!isInternetConnect || !params.isDataFetchDone || request_.isChecking()) return;
    request_.url = kit::reachabilityUrl(params.serverURL);
    request_.check();
}

void Reconnection::onChecked(bool answered) {
    engine().log().info(answered ? "Internet123Success" : "Internet123Error");
    engine().log().info(answered ? "internet Check" : "Internet error");
    params.connectedToInternet = answered;
    ui.internetDisconect.setActive(!answered);
    if (answered) SocketCon();
}

void Reconnection::judgePing(float milliseconds) {
    // A ping of exactly 500 changes nothing: 499 clears the warning and 501 shows it.
    if (!ui.loadingComplete || milliseconds == kSlowPing) return;
    params.internetSlow = milliseconds > kSlowPing;
    ui.internetLow.setActive(params.internetSlow);
}

void Reconnection::SocketDis() {
    // Network loss and backgrounding can both lead here, so a connection already down is left
    // alone.
    if (!params.socketConected) return;
    game.isTimer = false;
    connection.close();  // the session starts a fresh one inside this call
    session.cancelResultPause();
    sound.adSource.setClip({});
    sound.adSource.setMuted(true);
    sound.countAudioSource.stop();
    ui.counter.hide();
}

void Reconnection::SocketCon() {
    // Answered checks keep coming while the connection is up; without this test each would open
    // another.
    if (connection.isActive() || !params.isDataFetchDone) return;
    session.SocketConnectionn();
    sound.adSource.setMuted(false);
}

// A request that waited for the connection would overtake the authentication, which asks for the snapshot anyway.
void Reconnection::Reconnect() {
    // Connected but not yet authenticated, the button does nothing.
    if (params.isSocketConnected) return game.ReconnectionPanel();
    if (!params.socketConected) session.SocketConnectionn();
}

}  // namespace mg::minesvorn
