/*
 * Declares the build types and the component that fills the shared parameters before the table
 * connects. The two ways of getting the player are alternatives, and each finishes by calling
 * useServer.
 */
#pragma once

#include "games/rummy/screens/preference_buttons.h"
#include "games/rummy/table/internet_connection_manager.h"

namespace mg::rummy {

// The order counts: the values serve as positions in the table of build names.
enum class BuildType { Development, UnitTesting, Testing, Live };

std::string_view GetBuildVersion(BuildType buildType);
std::string GetInternetCheckingUrl(std::string_view url);

// Starts the table: from the host's launch record, or in a development build from the settings.
class BuildManager : public TableComponent {
public:
    BuildManager(Node& node, InternetConnectionManager& internet, PreferenceButtons& preferences, UIManager& ui,
                 Panels& panels)
        : TableComponent(node), internet_(internet), preferences_(preferences), ui_(ui), panels_(panels) {}

    void onStart() override;

private:
    // Sets isDeveloperMode, so it has to run before onStart chooses the source of the player's
    // data.
    void SetBuildData();
    void useDevelopmentDefaults();
    void FetchPlayerDataFromAndroidActivity();
    void useServer(const std::string& url);

    InternetConnectionManager& internet_;
    PreferenceButtons& preferences_;
    UIManager& ui_;
    Panels& panels_;
    Text& buildVersionText = bind("buildVersionText");
    Text& bottomBuildVersionText = bind("bottomBuildVersionText");
    Text& buildTypeText = bind("buildTypeText");
};

}  // namespace mg::rummy
