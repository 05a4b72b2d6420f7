/*
 * Starts the game: it shows the splash, asks for the launch record, and copies its fields into the
 * shared parameters. Only when all of them have been read does it label the board, prepare the
 * stake slider and open the session, since those steps build on the parameters. A field that is
 * refused throws before the network is touched.
 */
#include "games/ludovorn/data_fatch.h"

#include <fmt/core.h>

#include "kit/launch/launch_record.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludovorn {
namespace {

constexpr size_t kMostSpots = 1000;

std::vector<double> multipliers(const Json& list) {
    // The length is checked before copying, so an oversized list costs no memory here. Exactly
    // 1000 values still pass.
    if (!list.isArray() || list.size() > kMostSpots) throw std::out_of_range("pos_value is no path");
    std::vector<double> values;
    for (const Json& value : list) values.push_back(value.asDouble());
    return values;
}

}  // namespace

void DataFatch::onStart() {
    engine().host().setFrameRate(60);
    engine().host().setKeepAwake(true);
    ui.SplashScreen.show();
    fatchAndroidData();
}

void DataFatch::fetchData(const std::string& data) {
    const kit::LaunchRecord record(engine(), data);
    const auto log = [this](std::string_view name, std::string_view value) {
        engine().log().info(fmt::format("{} {}", name, value));
    };
    params.PlayerID = record.text("player_data.user_id");
    log("user_id", params.PlayerID);
    params.PlayerName = record.text("player_data.team_name");
    log("PlayerName", params.PlayerName);
    params.ContestID = record.text("contestData._id");
    log("ContestID", params.ContestID);
    const int lowest = record.integer("contestData.min_bet");
    const int highest = record.integer("contestData.max_bet");
    // Equal limits are fine and leave one possible stake: 10 and 10 pass, while 20 and 10 throw,
    // as does a negative minimum.
    if (lowest < 0 || lowest > highest) throw std::out_of_range("no stake fits the limits");
    params.MinbetAmount = static_cast<float>(lowest);
    params.MaxbetAmount = static_cast<float>(highest);
    log("MinbetAmount", formatNumber(params.MinbetAmount));
    log("MaxbetAmount", formatNumber(params.MaxbetAmount));
    params.serverURL = record.text("server_url");
    log("serverURL", params.serverURL);
    params.PlayerAuth = record.text("auth_token");
    // The log gets a mask, because the real token would let a reader of the log act as the player.
    log("PlayerAuth", "****");
    params.MatchID = record.text("match_id");
    log("MatchID", params.MatchID);
    params.gameBoard = multipliers(record.at("contestData.pos_value"));
    log("gameBoard", std::to_string(params.gameBoard.size()));

    // A list that doesn't match the scene leaves the labels alone, but params.gameBoard still
    // holds the record's values.
    board.AddPathDetails(params.gameBoard);
    ui.AddSliderBetpreb();
    network.StartCall();
    progressBar.setValue(0);
    // A second record may arrive while the bar still moves. Without the stop, two tasks would
    // drive the same slider.
    splash_.stop();
    splash_ = start(kit::MoveSlider(progressBar, params.connectedToInternet, params.connectedToServer));
}

void DataFatch::resetGame() {
    progressBar.setValue(0);
    network.restart();
    // The loop goes through pointers so that it clears the fields themselves and not copies. What
    // came from the launch record, such as the stake limits and the board, is left in place.
    for (bool* flag : {&params.IsGameStart, &params.IsGameOver, &params.connectedToServer, &params.connectedToInternet,
                       &params.IsReconnection, &params.isGameInBackground, &params.isGameJoined, &params.isCashOut}) {
        *flag = false;
    }
}

void DataFatch::onUnreadable(const std::exception& error) {
    engine().log().info(std::string("Error Data fetch ") + error.what());
    ui.showError(ui.SomethingWentwrong);
}

}  // namespace mg::ludovorn
