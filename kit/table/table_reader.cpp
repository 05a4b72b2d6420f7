/*
 * Turns the host's launch record, or the developer settings, into the parameters the session
 * classes read, then hands over to the game and starts the splash bar. A record passes through
 * fetchData(), which reads the common keys, lets the game read its own and ends in launch();
 * developer mode goes straight to launch(). What happened during a reading is kept in parsed_,
 * sawEmptyValue_ and source_ for the code that words the error.
 */
#include "kit/table/table_reader.h"

#include <fmt/core.h>

#include "kit/settings.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::kit {

DataFatch::DataFatch(Node& root, TableServices& table, ReaderHooks hooks)
    : LaunchReader(root), table(table), hooks_(std::move(hooks)) {}

void DataFatch::onStart() {
    engine().host().setFrameRate(60);
    engine().host().setKeepAwake(true);
    params.IsReset = false;
    node().find<Text>("appVersionTxt").setLiteral("v " + engine().options().version);
    if (engine().shared<Settings>().developerMode) {
        useDeveloperAccount();
        launch();
    } else {
        fatchAndroidData();
    }
}

void DataFatch::FetchDataForIosApp(const std::string& gameData) {
    // The exchange clears the flag before the scene reopens, so one reset reopens it once; the
    // record is passed on either way.
    if (std::exchange(params.IsReset, false)) engine().reopenScene();
    LaunchReader::FetchDataForIosApp(gameData);
}

void DataFatch::onReceived(const std::string& data, Source source) {
    source_ = source;
    table.log.MyLog((source == Source::Ios ? "Fetch IOS_data " : "Fetch Android_data ") + loggableLaunchText(data));
}

void DataFatch::fetchData(const std::string& data) {
    // A LaunchRecord that throws leaves parsed_ false, which is how onUnreadable() tells a record
    // that did not parse from one that failed at a later key.
    parsed_ = sawEmptyValue_ = false;
    const LaunchRecord record(engine(), data);
    parsed_ = true;
    table.log.MyLog("activityData EncryptedData " + loggableLaunchText(data));
    table.log.MyLog("activityData DecryptedData" + record.plainText());
    table.log.MyLog("Android 5");
    readCommonKeys(record);
    table.log.MyLog("Android 6");
    hooks_.readOwnKeys(record);
    table.log.MyLog("Android 3 ");
    launch();
    // Comes after launch() has set hasLaunched, so showError() offers its close button and the
    // player can go on.
    if (sawEmptyValue_ && hooks_.warnsOfEmptyValues) table.showError(table.codes.ErrorCodeInDataFetch);
}

void DataFatch::readCommonKeys(const LaunchRecord& record) {
    params.PlayerID = required(record, "player_data.user_id");
    params.PlayerName = required(record, "player_data.team_name");
    params.PlayerAvatarImgName = record.avatar();
    params.developerMode = false;
    params.IsLive = record.flag("isLive");
    params.GameContestID = required(record, "contest_id");
    params.GameEntryFee = required(record, "entry_fee");
    params.GamePrizeAmount = required(record, "prize_money");
    params.GameMaxPlayerLimit = record.integer("total_teams");
    params.waitingTimerTime = static_cast<float>(record.integer("waiting_time"));
    params.TotalSkipPerPlayer = record.integer("auto_play_count");
    params.SocketURL = required(record, "server_url");
    params.AuthToken = required(record, "auth_token");
    params.Gameid = required(record, "match_id");
    params.game_platform = required(record, "game_platform");
    table.log.MyLog("Platform " + params.game_platform);
    params.join_id = required(record, "join_id");
    params.room_id = required(record, "room_id");
    params.isGroupContest = record.flag("isGroupContest");
    params.rankWiseWinningAmount = record.prizeTable();
    // Where empty values are reported, an empty duration is one of them, and must not end the reading.
    const WireText duration = required(record, "timerModeTimerDuration");
    // "30" gives 30. An empty text gives 0 only where warnsOfEmptyValues is set; elsewhere it goes
    // to parseFloat() like any other.
    params.timerModeTimerDuration = duration.empty() && hooks_.warnsOfEmptyValues ? 0 : parseFloat(duration);
}

// An empty value is noted and returned, not refused. The |= keeps the note from key to key, so
// several empty values still lead to one warning.
WireText DataFatch::required(const LaunchRecord& record, std::string_view key) {
    WireText value = record.text(key);
    sawEmptyValue_ |= value.empty();
    return value;
}

void DataFatch::useDeveloperAccount() {
    const auto& settings = engine().shared<Settings>();
    params.developerMode = true;
    params.PlayerID = settings.developerPlayerId;
    params.PlayerName = settings.developerPlayerName;
    params.AuthToken = settings.developerToken;
    params.SocketURL = settings.developerServerUrl;
}

// Needs SocketURL filled, as the reachability address is derived from it. hasLaunched is set
// before handOver() because TableSession::ConnectSocket() does nothing without it.
void DataFatch::launch() {
    params.internetRechabilityURL = reachabilityUrl(params.SocketURL);
    table.log.MyLog(fmt::format(" TotalSkipPerPlayer  {}", params.TotalSkipPerPlayer));
    table.log.MyLog(fmt::format(" GlobalParams.TotalSkipPerPlayer  {}", params.TotalSkipPerPlayer));
    table.log.MyLog(" GlobalParams.internetRechabilityURL  " + params.internetRechabilityURL);
    params.hasLaunched = true;
    table.avatars.forget();
    table.log.MyLog("Android 4 ");
    table.log.MyLog("Enter Move Slider");
    hooks_.handOver();
    start(MoveSlider(progressBar, params.connectedToInternet, params.connectedToServer, &table.log));
}

void DataFatch::resetGame() {
    stopRoutines();
    progressBar.setValue(0);
    table.connection.drop();
    table.popups.DisableAllPopups();
    // Assigns only the SessionFlags part: names, addresses and amounts stay until something
    // overwrites them, and the flags of TableParams below need their own reset. With hasLaunched
    // false again, an error shown before the next launch has no close button.
    static_cast<SessionFlags&>(params) = {};
    params.IsLive = params.developerMode = false;
    params.isGroupContest = true;
    // This hook may be left empty; readOwnKeys and handOver are called unchecked, and calling an
    // empty std::function throws.
    if (hooks_.resetOwnState) hooks_.resetOwnState();
    table.log.MyLog(fmt::format("GlobalParams.developerMode {}", params.developerMode));
}

void DataFatch::onUnreadable(const std::exception& error) {
    // The iOS entry's line has one blank more.
    table.log.MyLog(fmt::format("############ Fetch Data Catch Error #########################  {}{}",
                                source_ == Source::Ios ? " " : "", error.what()));
    // The game's own text stands in only when the record did not parse. A failure at a later key
    // shows "Fetch Data Catch Error #001" with the default codes.
    if (!parsed_ && !hooks_.unparsableText.empty()) return table.showError(hooks_.unparsableText);
    table.showError(fmt::format("Fetch Data Catch Error {}", table.codes.ErrorCodeInDataFetch));
}

void DataFatch::onMissing(Source source) {
    const std::string_view own = source == Source::Ios ? hooks_.missingIosLog : hooks_.missingAndroidLog;
    table.log.MyLog(!own.empty() ? std::string(own)
                                 : fmt::format("############ Fetch {} is Null/Emplty #########################",
                                               source == Source::Ios ? "Ios_Data" : "Data"));
    table.showError(fmt::format("Fetch {}_Data is Null/Emplty {}", source == Source::Ios ? "IOS" : "Android",
                                table.codes.ErrorCodeInDataFetch));
}

}  // namespace mg::kit
