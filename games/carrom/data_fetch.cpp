/*
 * Fills GlobalParam from one of two sources and then starts the session. onStart picks the source:
 * the developer's settings, or the launch record, which comes to fetchData as text. Both paths
 * call GameStart last, once the parameters are set. onUnreadable logs a failure and shows the
 * error panel.
 */
#include "games/carrom/data_fetch.h"

#include "kit/launch/launch_record.h"
#include "kit/settings.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

// Of no use to this game, but a record without them is not a whole one.
constexpr const char* kUnusedKeys[] = {"noOfTokensPerPlayer", "timerModeTimerDuration",
                                       "noOfMovesEachPlayerInitiallyHave", "homeReachingScoreAdditionalPoints",
                                       "tokenKillingScoreAdditionalPoints"};

}  // namespace

void DataFetch::onStart() {
    engine().host().setKeepAwake(true);
    engine().host().setFrameRate(120);
    params.isDeveloper = engine().shared<kit::Settings>().developerMode;
    params.isDeveloper ? startAsDeveloper() : fatchAndroidData();
}

// Sets just the server, the player and the token; the room, the fees and the limits stay as
// GlobalParam has them, at first its defaults.
void DataFetch::startAsDeveloper() {
    const auto& settings = engine().shared<kit::Settings>();
    params.serverUrl = settings.developerServerUrl;
    params.PlayerID = settings.developerPlayerId;
    params.playerName = settings.developerPlayerName;
    params.AuthToken = settings.developerToken;
    try {
        session.GameStart();
    } catch (const std::exception& error) {
        // Takes the same way out as an unreadable record, so a start that throws here does not
        // escape onStart.
        onUnreadable(error);
    }
}

void DataFetch::fetchData(const std::string& data) {
    const kit::LaunchRecord record(engine(), data);
    // The data holds auth_token, so what is logged is the text that loggableLaunchText returns and
    // not the data itself.
    engine().log().info("activityData " + kit::loggableLaunchText(data));
    params.PlayerID = record.text("player_data.user_id");
    params.playerName = record.text("player_data.team_name");
    params.PlayerAvatarImgName = record.avatar();
    // The two audio keys may be missing, so has is asked first; without them the values are empty
    // and false.
    params.audioChatUrl = record.has("audioChatUrl") ? record.text("audioChatUrl").str() : "";
    params.isAudio = record.has("isAudioChat") && record.flag("isAudioChat");
    params.isDeveloper = false;
    params.GameContestID = record.text("contest_id");
    params.GameEntryFee = record.text("entry_fee");
    params.GamePrizeAmount = record.text("prize_money");
    params.GameMaxPlayerLimit = record.integer("total_teams");
    const WireText waitingTime = record.text("waiting_time");
    params.autoplayChances = record.integer("auto_play_count");
    params.serverUrl = record.text("server_url");
    params.AuthToken = record.text("auth_token");
    params.GameID = record.text("match_id");
    params.GamePlatform = record.text("game_platform");
    params.GameMode = record.text("game_mode");
    for (const char* key : kUnusedKeys) record.text(key);
    params.JoinID = record.text("join_id");
    params.RoomID = record.text("room_id");
    params.RankWiseWinningAmount = record.prizeTable();
    // Read and dropped, like the unused keys: params.IsGroupContest, which the join sends, is not
    // set from it.
    record.text("isGroupContest");
    params.WaitingTimerTime = static_cast<float>(parseInt(waitingTime));
    session.GameStart();
}

void DataFetch::onUnreadable(const std::exception& error) {
    engine().log().warning(std::string("Error Data fetch ") + error.what());
    ui.showEnding(ui.errorPanel);
}

}  // namespace mg::carrom
