/*
 * Fills the shared Values with the account for this run, taken from the launch record or, in
 * developer mode, from the settings. Both ways end in launch(), which raises onLaunch, while
 * onUnreadable() raises onFailure and leaves Values alone. Listeners have to be connected before
 * onStart(), because developer mode raises onLaunch within that call.
 */
#include "games/nimbar/android_data.h"

#include "kit/launch/launch_record.h"
#include "kit/settings.h"
#include "platform/scene/engine.h"

namespace mg::nimbar {

void AndroidData::onStart() {
    const auto& settings = engine().shared<kit::Settings>();
    if (!settings.developerMode) return fatchAndroidData();
    launch({.PlayerId = settings.developerPlayerId,
            .PlayerName = settings.developerPlayerName,
            .PlayerAvatar = "avatar1",
            .AuthToken = settings.developerToken,
            .ContestId = settings.text("developerContestId"),
            .ServerURL = settings.developerServerUrl});
}

void AndroidData::fetchData(const std::string& data) {
    const kit::LaunchRecord record(engine(), data, kit::LaunchRecord::Form::PlainOnly);
    // Collected in a local first, with isLive read last, so a field that throws leaves Values as
    // it was.
    Account account;
    account.PlayerId = record.text("player_data.user_id");
    account.PlayerName = record.text("player_data.team_name");
    account.PlayerAvatar = record.avatar("avatar1");
    account.ServerURL = record.text("server_url");
    account.JsonURL = record.text("jsonURL");
    account.MatchId = record.text("match_id");
    account.AuthToken = record.text("auth_token");
    account.Platform = record.text("game_platform");
    account.ContestId = record.text("contestData.contest_id");
    account.Rocket_type = record.text("contestData.rocket_type");
    account.maxBet = record.integer("contestData.max_bet");
    account.minBet = record.integer("contestData.min_bet");
    account.IsLive = game.values.IsLive = record.flag("isLive");
    game.log.MyLog("activityData " + data);
    launch(std::move(account));
}

void AndroidData::launch(Account account) {
    Values& values = game.values;
    // Replaces only the Account part of Values and keeps the rest.
    static_cast<Account&>(values) = std::move(account);
    // Set before onLaunch is raised, so listeners already see it; Dialogs also reads it to decide
    // whether its error panel offers a close button.
    values.hasLaunched = true;
    game.log.MyLog(fmt::format("AndroidDataSet {} {} {}", values.PlayerId, values.ContestId, values.ServerURL));
    onLaunch();
}

void AndroidData::onUnreadable(const std::exception& error) {
    game.log.MyLogError(fmt::format("Error Data fetch {}", error.what()));
    onFailure();
}

}  // namespace mg::nimbar
