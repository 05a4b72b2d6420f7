/*
 * Turns each round trip into a colour, a warning and, if the connection stays bad, a kick. Samples
 * come in through Enqueue and are judged over a window, while waitTimeOut carries what is left of
 * the allowance from one sample to the next.
 */
#include "games/nimbar/ping_q.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

// A lost pong is about 2000 ms, and the sum of its frames may fall a hair short of that.
constexpr float kLostMilliseconds = 1999.5f;

}  // namespace

PingQ::PingQ(Node& root, Services& game, Dialogs& dialogs) : Component(root), game(game), dialogs(dialogs) {}

void PingQ::Enqueue(float milliseconds) {
    window_.Enqueue(milliseconds);
    CheckAveragePing();
}

void PingQ::CheckAveragePing() {
    lastPingTime = window_.newest();
    const kit::PingBand band = window_.band();
    const Color color = kit::colorOf(band, scene().color("good"));
    pingTxt.setText(formatFixed(lastPingTime, 0));
    pingTxt.setColor(color);
    PingIcon.setColor(color);
    game.values.pingSuccess = band != kit::PingBand::Red;
    // Only green refills the allowance; any band but green and red leaves it as it stands.
    if (band == kit::PingBand::Green) waitTimeOut = kAllowance;
    if (band == kit::PingBand::Red) {
        game.log.MyLog("Show Red Ping False");
        waitTimeOut -= engine().clock().elapsed;
        game.log.MyLog(fmt::format(" waitTimeOut {}", waitTimeOut));
    }

    if (!window_.isUnstable()) return;
    dialogs.HandlePoorNetDialog(true);
    // The kick comes below 1, not at 0, so red samples must use up more than 1.5 of the 2.5
    // seconds. With frames of 0.2 s the eighth one does.
    if (waitTimeOut >= 1) return;
    game.log.MyLog("Kick this player out.....");
    dialogs.HandleNoNetDialog(false);
    dialogs.HandlePoorNetDialog(false);
    onKick();
}

void PingQ::update(float) {
    dialogs.HandlePoorNetDialog(lastPingTime >= kLostMilliseconds);
}

}  // namespace mg::nimbar
