/*
 * Plugs the game into kit::LaunchReader through its overrides, with two routes, a launch record or
 * developer settings, that meet in one splash routine.
 */
#pragma once

#include "games/ludo/network_manager.h"
#include "games/ludo/theme_manager.h"
#include "kit/launch/launch_reader.h"
#include "kit/launch/launch_record.h"

namespace mg::ludo {

// Reads the launch record into the parameters, runs the splash, and hands over to the session.
class DataFatch : public kit::LaunchReader {
public:
    DataFatch(Node& root, Services& services, UiManager& ui, ThemeManager& theme, NetworkManager& network)
        : LaunchReader(root), services_(services), ui_(ui), theme_(theme), network_(network) {}

    void onStart() override;
    void FetchDataForIosApp(const std::string& gameData) override;

private:
    void fetchData(const std::string& data) override;
    void resetGame() override;
    void onUnreadable(const std::exception& error) override;

    void readContest(const kit::LaunchRecord& record);
    void readRules(const kit::LaunchRecord& record);
    void startAsDeveloper();
    Routine MoveSlider();

    // Must stay declared above params, whose initializer reads it; members are initialized in the
    // order of declaration.
    Services& services_;
    GlobalParams& params = services_.params;
    UiManager& ui_;
    ThemeManager& theme_;
    NetworkManager& network_;
    Image& ProfileImage = bind("seat0/playerprofileimage");
    Node& splashLogo = bind("splashLogo");
    // Filled on both routes; startAsDeveloper hands it to kit::GameDataList.
    std::string jsonUrl;
};

}  // namespace mg::ludo
