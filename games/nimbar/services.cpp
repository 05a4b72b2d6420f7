/*
 * Holds what the parts of the game share: the values, the log, the connection and the sound, with
 * calls to the host and the stakes kept in preferences. Both ways out disconnect before they call
 * the host.
 */
#include "games/nimbar/services.h"

#include "kit/host/host_bridge.h"
#include "platform/scene/engine.h"

namespace mg::nimbar {

Services::Services(Node& root)
    : Component(root),
      values(engine().shared<Values>()),
      log(engine(), {.isOn = [this] { return !values.IsLive; }, .stampsTime = true}),
      connection(root.add<kit::Connection>(log)),
      sound(root.add<kit::SoundManager>()) {}

void Services::report(std::string_view eventName, const Json& data) {
    engine().shared<kit::HostBridge>().SendClevertapToAndroid(eventName, data, values.GameID);
}

void Services::reportPlayer(std::string_view eventName) {
    report(eventName, kit::playerIdRecord(values.PlayerId));
}

bool Services::hasStake(std::string_view slot) const {
    // Zero means no stake, which is why clearing a slot stores 0.
    return engine().prefs().getInt(slot) != 0;
}

void Services::storeStake(std::string_view slot, int stake) {
    engine().prefs().setInt(slot, stake);
}

void Services::clearStakes() {
    storeStake(FIRSTBETKEY, 0);
    storeStake(SECONDBETKEY, 0);
}

void Services::OnBackClick() {
    Disconnect();
    engine().shared<kit::HostBridge>().returnToHost();
}

void Services::OnAddCoin() {
    Disconnect();
    iosApplicationQuitImageGO.show();
    engine().shared<kit::HostBridge>().leaveToAddCash();
}

void Services::Disconnect() {
    log.MyLog("Disconnect....");
    connection.drop();
}

}  // namespace mg::nimbar
