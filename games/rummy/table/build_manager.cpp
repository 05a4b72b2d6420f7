/*
 * Fills the shared parameters that the rest of the table reads, then sets the connection going.
 * onStart takes the build data first, since it decides whether the player comes from the settings
 * or from the host's launch record. Both sources end in useServer, which stores the address and
 * starts the reachability check. The socket waits longer, until dataFetchingFromDeviceDone is set
 * half a second later.
 */
#include "games/rummy/table/build_manager.h"

#include "games/rummy/state/names.h"
#include "kit/host/host_bridge.h"
#include "kit/launch/launch_record.h"
#include "kit/settings.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

// In the order of BuildType: a position here is cast to the enum and back, so the two must change
// together.
constexpr std::string_view kBuildTypeNames[] = {"Development", "UnitTesting", "Testing", "Live"};
constexpr std::string_view kFeedBackPath = "/api/v1/rummy-feedback";
constexpr float kSliderDelay = 0.5f;

// developerMode only chooses the default for a missing setting. "Testing" is found at position 2
// and gives BuildType::Testing; a name not in the table gives Live.
BuildType buildTypeOf(const kit::Settings& settings) {
    const std::string name = settings.text("rummyBuildType", settings.developerMode ? "Development" : "Live");
    const auto* found = std::ranges::find(kBuildTypeNames, name);
    return found == std::end(kBuildTypeNames) ? BuildType::Live : static_cast<BuildType>(found - kBuildTypeNames);
}

// Drops one trailing slash from the address, so that "host/" and "host" both give
// "host/test/check-internet". The path must bring its own leading slash.
std::string withPath(std::string_view url, std::string_view path) {
    if (url.ends_with('/')) url.remove_suffix(1);
    return std::string(url).append(path);
}

}  // namespace

std::string_view GetBuildVersion(BuildType buildType) {
    switch (buildType) {
        case BuildType::Development:
        case BuildType::UnitTesting:
        case BuildType::Live: return "1.0.0";
        case BuildType::Testing: return "1.2.6";
    }
    // Reached only by a value outside the enumerators.
    return "unkown";
}

std::string GetInternetCheckingUrl(std::string_view url) {
    // An empty address stays empty instead of turning into a bare path.
    return url.empty() ? "" : withPath(url, "/test/check-internet");
}

void BuildManager::onStart() {
    SetBuildData();
    log.info("startCall1");
    try {
        params.isDeveloperMode ? useDevelopmentDefaults() : FetchPlayerDataFromAndroidActivity();
        log.info("DATA SET IN PLAYER");
        // Scheduled only when the player's data came through without an exception.
        // InternetConnectionManager opens no socket before this flag is set, so after a failure
        // here the table does not connect by itself.
        after(kSliderDelay, [this] {
            ui_.progressBar.setValue(0.5f);
            params.dataFetchingFromDeviceDone = true;
        });
    } catch (const std::exception& error) {
        params.errorCode = ANDROID_ACTIVITY_ERROR;
        panels_.OpenSomethingWentWrongPanel(ANDROID_ACTIVITY_ERROR);
        log.error(fmt::format("Error in android activity {}", error.what()));
    }
    // Runs after a failure too, with whatever was filled in by then.
    ui_.ShowPlayerDetailsOnUI();
    preferences_.showStoredStates();
}

void BuildManager::SetBuildData() {
    const auto& settings = engine().shared<kit::Settings>();
    const BuildType buildType = buildTypeOf(settings);
    params.isDeveloperMode = buildType == BuildType::Development;
    params.buildType = kBuildTypeNames[static_cast<int>(buildType)];
    params.buildVersion = GetBuildVersion(buildType);
    params.gameOS = "Android";
    // With no feedback server in the settings, feedBackApiURL keeps the value it had.
    if (const std::string server = settings.text("rummyFeedbackServerUrl"); !server.empty()) {
        params.feedBackApiURL = withPath(server, kFeedBackPath);
    }
    if (buildType != BuildType::Live) buildTypeText.setText(params.buildType);
    for (Text* version : {&buildVersionText, &bottomBuildVersionText}) version->setText("V-" + params.buildVersion);
}

void BuildManager::useDevelopmentDefaults() {
    const auto& settings = engine().shared<kit::Settings>();
    const std::string selectedGameMode = settings.text("rummyGameMode", "PointsRummy");
    LocalPlayer& me = params.myPlayer;
    // The name and the index are set as a pair so that they cannot disagree; any name other than
    // the two tested falls back to "rummy" and "1".
    std::tie(me.GameMode, me.GameModeIndex) = selectedGameMode == "PoolRummy"    ? std::pair("Pool Rummy", "2")
                                              : selectedGameMode == "DealsRummy" ? std::pair("Deals Rummy", "3")
                                                                                 : std::pair("rummy", "1");
    me.PlayerID = settings.developerPlayerId;
    me.PlayerName = CapitalizePlayerNameFirstLetter(settings.developerPlayerName);
    me.PlayerAvatarImgName = "avatar2";
    me.AuthToken = settings.developerToken;
    me.GameContestID = settings.text("rummyRoomId", "room1");
    me.RummyMode = settings.text("rummyMode", "Practice");
    me.GameMaxPlayerLimit = parseInt(settings.text("rummyPlayers", "2"));
    me.JoinID = me.ContestID = me.MatchID = me.GamePlatform = me.adminCommission = "";
    me.GameEntryFee = "80.0";
    me.GamePrizeAmount = "20.00";
    me.WaitingTimerInitialTime = 30;
    me.totalAutoplayChances = 3;
    me.HasBot = true;
    useServer(settings.developerServerUrl.empty() ? "http://127.0.0.1:8000" : settings.developerServerUrl);
}

void BuildManager::FetchPlayerDataFromAndroidActivity() {
    auto& host = engine().shared<kit::HostBridge>();
    // Thrown before any field of myPlayer is written.
    if (!host.hasArguments()) throw HostError("argumentNotFound");
    // A missing launch text is read as an empty one.
    const kit::LaunchRecord record(engine(), host.launchText().value_or(""));

    LocalPlayer& me = params.myPlayer;
    me.PlayerID = record.text("player_data.user_id");
    me.PlayerName = CapitalizePlayerNameFirstLetter(record.text("player_data.team_name"));
    me.PlayerAvatarImgName = record.avatar();
    me.GameContestID = record.text("room_id");
    me.JoinID = record.text("join_id");
    me.ContestID = record.text("contest_id");
    me.MatchID = record.text("match_id");
    me.IsGroupContest = parseBool(record.text("isGroupContest"));
    me.IsTournament = parseBool(record.text("isTournament"));
    me.GamePlatform = record.text("game_platform");
    me.IsLive = parseBool(record.text("isLive"));
    me.GameMode = record.text("game_mode");
    me.GameEntryFee = record.text("entry_fee");
    me.GamePrizeAmount = record.text("prize_money");
    me.GameMaxPlayerLimit = parseInt(record.text("total_teams"));
    me.WaitingTimerInitialTime = parseInt(record.text("waiting_time"));
    me.totalAutoplayChances = parseInt(record.text("auto_play_count"));
    me.AuthToken = record.text("auth_token");
    me.rankWiseWinningAmount = record.prizeTable();
    // Comes last because it starts the reachability check, by which time the player is complete.
    useServer(record.text("server_url"));
}

void BuildManager::useServer(const std::string& url) {
    params.socketServerUrl = url;
    internet_.StartInternetChecking(GetInternetCheckingUrl(url));
}

}  // namespace mg::rummy
