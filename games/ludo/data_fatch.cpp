/*
 * Turns launch data into the shared parameters and takes the player through the splash to the
 * network call. Launch text reaches fetchData, which fills the contest fields and the rules and
 * then starts MoveSlider; developer mode fills a smaller set from the settings and starts the same
 * routine. Other components read these parameters later, among them the Emitter when it builds a
 * join.
 */
#include "games/ludo/data_fatch.h"

#include "kit/launch/content_json.h"
#include "kit/settings.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

void DataFatch::onStart() {
    engine().host().setKeepAwake(true);
    params.isReset = false;
    if (engine().shared<kit::Settings>().developerMode) return startAsDeveloper();
    fatchAndroidData();
}

void DataFatch::FetchDataForIosApp(const std::string& gameData) {
    // The exchange clears the flag as it reads it, so one reset reopens the scene once, before the
    // new data is passed on.
    if (std::exchange(params.isReset, false)) engine().reopenScene();
    LaunchReader::FetchDataForIosApp(gameData);
}

void DataFatch::fetchData(const std::string& data) {
    services_.log.MyLog("activityData " + kit::loggableLaunchText(data));
    const kit::LaunchRecord record(engine(), data);
    services_.log.MyLog("activitydecryptData " + record.plainText());
    // Both readers must be done before MoveSlider starts, since the splash ends in StartCall and a
    // join is built from these parameters.
    readContest(record);
    readRules(record);

    services_.PlayerImageDownLoad(params.PlayerID, params.PlayerAvatarImgName, ProfileImage);
    splashLogo.show();
    start(MoveSlider());
}

void DataFatch::readContest(const kit::LaunchRecord& record) {
    params.PlayerID = record.text("player_data.user_id");
    params.PlayerName = record.text("player_data.team_name");
    params.PlayerAvatarImgName = record.avatar();
    // The two audio keys may be absent: a record without them gives an empty URL and leaves audio
    // off.
    params.audioChatUrl = record.has("audioChatUrl") ? record.text("audioChatUrl") : WireText();
    params.isAudio = record.has("isAudioChat") && record.flag("isAudioChat");
    params.developerMode = false;
    params.GameContestID = record.text("contest_id");
    params.GameEntryFee = record.text("entry_fee");
    params.GamePrizeAmount = record.text("prize_money");
    params.GameMaxPlayerLimit = record.text("total_teams");
    params.autoPlayChances = record.text("auto_play_count");
    params.serverURL = record.text("server_url");
    params.AuthToken = record.text("auth_token");
    params.Gameid = record.text("match_id");
    params.game_platform = record.text("game_platform");
    params.gameMode = record.text("game_mode");
    params.join_id = record.text("join_id");
    params.room_id = record.text("room_id");
    params.isTournament = record.flag("isTournament");
    // These fields are written for a tournament alone and otherwise keep what they held. JoinGame
    // reads them behind the same flag, so the two conditions must stay in step.
    if (params.isTournament) {
        params.tournamentID = record.text("tournament_id");
        params.round_count = record.text("round_count");
        params.currentRoundName = record.text("round_name");
        params.round_start_time = record.text("round_start_time");
        params.round_end_time = record.text("round_end_time");
    }
    params.rankWiseWinningAmount = record.prizeTable();
    params.IsCoin = params.game_platform != PLATFORM_ZENTRIX;  // also when a second record comes from iOS
    jsonUrl = record.text("jsonURL");
}

void DataFatch::readRules(const kit::LaunchRecord& record) {
    const auto whole = [&](std::string_view key) { return parseInt(record.text(key)); };
    params.waitingTimerTime = static_cast<float>(whole("waiting_time"));
    params.noOfTokensPerPlayer = whole("noOfTokensPerPlayer");
    params.timerModeTimerDuration = parseFloat(record.text("timerModeTimerDuration"));
    params.noOfMovesEachPlayerInitiallyHave = static_cast<float>(whole("noOfMovesEachPlayerInitiallyHave"));
    params.homeReachingScoreAdditionalPoints = whole("homeReachingScoreAdditionalPoints");
    params.tokenKillingScoreAdditionalPoints = whole("tokenKillingScoreAdditionalPoints");
    params.isGroupContest = record.flag("isGroupContest");
}

void DataFatch::startAsDeveloper() {
    const auto& settings = engine().shared<kit::Settings>();
    params.developerMode = true;
    params.PlayerID = settings.developerPlayerId;
    params.PlayerName = settings.developerPlayerName;
    params.AuthToken = settings.developerToken;
    params.serverURL = settings.developerServerUrl;
    params.audioChatUrl = settings.text("developerAudioChatUrl");
    params.isAudio = !params.audioChatUrl.empty();
    jsonUrl = settings.developerJsonUrl;
    // The splash and the data list run side by side as separate routines: the version and the ping
    // limit arrive through the callbacks, and the splash does not wait for them.
    start(MoveSlider());
    start(kit::GameDataList(
        engine(), jsonUrl,
        {.version =
             [this](const std::string& version) {
                 params.version = version;
                 ui_.showVersion();
             },
         .limits = [this](float, float maxPingValue) { params.pingLimits.maxPingValue = maxPingValue; }}));
}

Routine DataFatch::MoveSlider() {
    theme_.ChangeIcon();
    ui_.showBrand();
    network_.audiocall.InitAudiocall();
    network_.StartInternetChecking();
    auto splash = kit::MoveSlider(ui_.progressBar, params.connectedToInternet, params.connectedToServer);
    co_await splash;
    network_.StartCall();
}

void DataFatch::resetGame() {
    // Routines stop first, so that a splash still waiting cannot go on to StartCall after the
    // network has been stopped.
    stopRoutines();
    network_.stop();
    ui_.IosReset();
    // The cast makes this an assignment to the SessionFlags part alone: its fields return to their
    // defaults, while what GlobalParams declares outside it keeps its values.
    static_cast<SessionFlags&>(params) = {};
}

void DataFatch::onUnreadable(const std::exception& error) {
    services_.log.MyLog(std::string("Error Data fetch ") + error.what());
    ui_.showError("This game could not be opened.");
}

}  // namespace mg::ludo
