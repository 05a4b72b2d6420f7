/*
 * Turns the launch record into the state the game plays from. Identity, server and contest go into
 * the shared params, then the grid is built from them and the session is started. A grid or stake
 * range that fails its check throws before either of those steps, and isDataFetchDone turns true
 * only once everything has gone through.
 */
#include "games/minesvorn/data_fetch.h"

#include "kit/launch/launch_record.h"

namespace mg::minesvorn {
namespace {

constexpr int kLongestSide = 20;  // boxes

void readContest(const kit::LaunchRecord& record, GlobalParam& params) {
    params.mines = record.integer("contestData.mines");
    params.diamonds = record.integer("contestData.diamonds");
    params.row = record.integer("contestData.rows");
    params.col = record.integer("contestData.cols");
    params._id = record.text("contestData._id");
    // A side of 20 passes, and 0 or 21 is refused. The values are in params by now, but the throw
    // keeps SetGridSize from being reached with them.
    if (std::min(params.row, params.col) < 1 || std::max(params.row, params.col) > kLongestSide) {
        throw std::out_of_range("the grid cannot be shown");
    }
    const int lowest = record.integer("contestData.min_amount");
    const int highest = record.integer("contestData.max_amount");
    // Equal limits are allowed and leave a single possible stake.
    if (lowest < 0 || lowest > highest) throw std::out_of_range("no stake fits the limits");
    params.minbetAmount = lowest;
    params.maxbetAmount = highest;
}

}  // namespace

void DataFetch::fetchData(const std::string& data) {
    const kit::LaunchRecord record(engine(), data, kit::LaunchRecord::Form::PlainOnly);
    params.PlayerID = record.text("player_data.user_id");
    // Assigning through the base resets just the SessionFlags part of params and leaves its other
    // members alone.
    static_cast<SessionFlags&>(params) = {};
    params.developerMode = false;
    params.plateform = record.text("game_platform");
    params.serverURL = record.text("server_url");
    params.AuthToken = record.text("auth_token");
    params.MatchID = record.text("match_id");
    params.PlayerName = record.text("player_data.team_name");
    readContest(record, params);

    grid.SetGridSize();
    session.StartSocketWithAuth();
    params.isDataFetchDone = true;
}

void DataFetch::resetGame() {
    params.isDataFetchDone = false;
    session.endSession();
}

void DataFetch::onUnreadable(const std::exception& error) {
    engine().log().info(std::string("The launch record cannot be read: ") + error.what());
    ui.showError("The game could not be started. Please try again.");
}

void DataFetch::onMissing(Source source) {
    ui.ShowWarning("something went wrong");
    LaunchReader::onMissing(source);
}

}  // namespace mg::minesvorn
