/*
 * Shows the round trip and the server's clock on two screens, and raises or lowers the slow
 * connection warning by the band each reading falls in.
 */
#include "games/callbreak/ping_readout.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::callbreak {
namespace {

constexpr float kRecoverySeconds = 0.5f;
constexpr int kLongestClock = 40;  // characters

}  // namespace

void PingReadout::showServerTime(std::string_view text) {
    for (Text* clock : {&_DateTimeTxt, &_DateTimeTxtSplash}) clock->setLiteral(firstCharacters(text, kLongestClock));
}

void PingReadout::PingResponse(float milliseconds) {
    // The band is judged on the whole number that is shown: 99.7 is displayed and judged as 99.
    const int whole = truncateToInt(milliseconds);
    const kit::PingBand band = params.ping.band(static_cast<float>(whole));
    for (Text* readout : {&_pingTxt, &_pingTxtSplash}) readout->setText(fmt::format("<sprite=0>{}MS", whole));
    _pingTxt.setColor(kit::colorOf(band));

    params.isPingOK = band != kit::PingBand::Red;
    if (!params.isPingOK) {
        // Calls off a recovery still waiting, which would otherwise hide the warning up to half a
        // second after this bad reading.
        stopRoutines();
        params.internetUnstable = true;
        LowInternetPanel.show();
    } else if (params.internetUnstable) {
        after(kRecoverySeconds, [this] {
            params.internetUnstable = false;
            LowInternetPanel.hide();
        });
    }
}

void PingReadout::setConnected(bool connected) {
    for (Text* label : {&_pingTxt, &_pingTxtSplash, &_DateTimeTxt, &_DateTimeTxtSplash}) label->setActive(connected);
    if (connected) return;
    _pingTxt.setText("");
    _pingTxtSplash.setText("");
}

}  // namespace mg::callbreak
