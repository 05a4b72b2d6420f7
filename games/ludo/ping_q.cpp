/*
 * Turns each pong into a latency sample and the sample into what the player sees. A pong goes to
 * loop_, which reports the time to Enqueue(); that stores it in window_, and CheckAveragePing()
 * colours the readout and locks or frees the dice by the window's verdict. Flags in params decide
 * how far a sample gets.
 */
#include "games/ludo/ping_q.h"

#include "platform/base/numbers.h"

namespace mg::ludo {

PingQ::PingQ(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, UiManager& ui, DiceBar& bar)
    : Component(root), params(services.params), ui_(ui), bar_(bar) {
    connection.onAny("pong", "", [this](const std::string&) { loop_.pong(); });
    loop_.onPing.add([&emitter] { emitter.ping(); });
    loop_.onSample.add([this](float milliseconds) { Enqueue(milliseconds); });
}

void PingQ::restart() {
    pingGO.show();
    loop_.restart();
}

void PingQ::stop() {
    loop_.stop();
    window_.EmptyQueue();
    pingGO.hide();
    gameScreenPingText.setText("");
}

void PingQ::Enqueue(float milliseconds) {
    // Copied for each sample, so limits changed in params after construction take effect.
    window_.limits = params.pingLimits;
    window_.Enqueue(milliseconds);
    // Tested before the connection flag, so a finished game stops the loop whether or not the
    // server is connected.
    if (params.gameOver) return endForGood();
    if (params.connectedToServer) CheckAveragePing();
}

void PingQ::CheckAveragePing() {
    const Color color = kit::colorOf(window_.band(), kGreen, kit::kPingYellow, scene().color("alertcolor"));
    ui_.gameScreenPingGO.show();
    gameScreenWifiImage.show();
    gameScreenWifiImage.setColor(color);
    gameScreenPingText.setColor(color);
    gameScreenPingText.setText(fmt::format("{}ms", truncateToInt(window_.newest())));

    // True means unstable here, so the panel follows it directly.
    params.IS_Internet = window_.isUnstable();
    ui_.InternetUnstablePanel.setActive(params.IS_Internet);
    if (params.IS_Internet) {
        bar_.DiceRingDisable();
        ui_.Chance_Notifiction_Panel.hide();
    } else {
        ui_.BackgroundPanel.hide();
        bar_.DiceRingEnable();
    }
    ui_.EnableRoomID_panel();
}

void PingQ::endForGood() {
    stop();
    ui_.PoorInternetPanel.hide();
    ui_.InternetUnstablePanel.hide();
    bar_.DiceRingEnable();
}

}  // namespace mg::ludo
