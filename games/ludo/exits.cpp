/*
 * Leaves the module by a button or by the countdown, which ends in the same NextRoundBtn that a
 * tap would call.
 */
#include "games/ludo/exits.h"

#include "kit/host/host_bridge.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

void Exits::ExitYesBtn() {
    services_.sound.BtnClick_Audio();
    engine().shared<kit::HostBridge>().returnToHost(params.developerMode);
}

void Exits::NextRoundBtn() {
    services_.sound.BtnClick_Audio();
    engine().quit();  // first, so that a host call that fails cannot leave the player here
    if (params.developerMode) return;
    services_.log.MyLog("responseFromTournamentApiData " + params.responseFromTournamentApiData);
    engine().shared<kit::HostBridge>().setDataFromHalvo(params.responseFromTournamentApiData);
}

void Exits::countDown(std::function<void(const std::string&)> show) {
    // Two countdowns at once would each take a second off the shared NextRoundTime.
    stopRoutines();
    start(runCountdown(std::move(show)));
}

Routine Exits::runCountdown(std::function<void(const std::string&)> show) {
    show(formatNumber(params.NextRoundTime));
    while (params.NextRoundTime > 0) {
        co_await seconds(1);
        show(formatNumber(--params.NextRoundTime));
    }
    // From 3 the calls show 3, 2, 1 and 0, then the round changes; a start at 0 goes on at once,
    // and a negative one stays.
    if (params.NextRoundTime == 0) NextRoundBtn();
}

}  // namespace mg::ludo
