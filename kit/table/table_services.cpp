/*
 * Builds the log, connection, popups, sound and avatars that the screens of a table game share,
 * and routes errors, analytics and the way home through them. Members are initialised in the order
 * the class declares them, and log has to stay ahead of connection, which takes it.
 */
#include "kit/table/table_services.h"

#include "kit/host/crash_log_controller.h"
#include "kit/host/host_bridge.h"
#include "kit/settings.h"
#include "kit/ui/clicks.h"
#include "kit/ui/seating.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

GameLog::Options logOptions(const Settings& settings, const TableParams& params) {
    // The condition is evaluated when asked, so a record that sets IsLive later silences the debug
    // lines; SaveLogs is read once, here. Both captured objects must outlive the log.
    return {.isOn = [&] { return settings.isLoggerEnabled && !params.IsLive; },
            .stampsTime = true,
            .keepsLines = settings.SaveLogs};
}

}  // namespace

TableServices::TableServices(Node& root, TableParams& params, std::function<bool()> isSoundOn, ErrorCodes codes)
    : Component(root),
      params(params),
      codes(codes),
      log(engine(), logOptions(engine().shared<Settings>(), params)),
      connection(root.add<Connection>(log)),
      popups(root.find("Popups").add<PopupManager>()),
      sound(root.add<SoundManager>(std::move(isSoundOn))),
      avatars(root.add<Avatars>()) {
    connection.hasEnded = [&params] { return params.hasEnded(); };
    root.add<CrashLogController>();
    closable(SomethingWentWrong);
    onEveryClick(root, "homeButton", [this] { wayBack(); });
}

std::string TableServices::shortName(std::string_view name) const {
    return SetPlayerName(name, params.PlayerNameLength);
}

void TableServices::showError(std::string_view message) {
    SomethingWentWrong.find<Text>(SomethingWentWrong.data("body")).setText(message);
    SomethingWentWrong.find("closeButton").setActive(params.hasLaunched);
    popups.EnablePopup(SomethingWentWrong);
}

void TableServices::report(std::string_view eventName, const Json& data) {
    engine().shared<HostBridge>().SendClevertapToAndroid(eventName, data, params.Gameid);
}

void TableServices::wayBack() {
    // Without a match to lose, the click goes home. In a match with no askToLeave set, it does
    // nothing.
    if (!params.holdsMatch()) return BackToHome();
    if (!askToLeave) return;
    popups.DisableAllPopups();
    askToLeave();
}

void TableServices::BackToHome() {
    if (!sound.isPlaying("click")) sound.PlaySound("click");
    engine().shared<HostBridge>().returnToHost();
}

}  // namespace mg::kit
