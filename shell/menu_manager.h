/*
 * Holds the state that a start and its retries share: the last record, the fields read from it,
 * and the tasks under way. Both ways in, by record and by developer settings, end at the same
 * bundle loader.
 */
#pragma once

#include "platform/ui/image.h"
#include "shell/assets_bundel_download.h"
#include "shell/game_list.h"

namespace mg::shell {

// Reads the launch record, brands the loading screen and hands over to the game that the record names.
class MenuManager : public Component {
public:
    MenuManager(Node& node, AssetsBundelDownload& loader);

    void onStart() override;
    void FetchDataAndroidApp();
    void FetchDataForIosApp(const std::string& gameData);
    void ExitYesBtn();

private:
    void fetchData(const std::string& data1);
    void choosePlatform();
    void openGame(const std::string& slug);
    void loadBundle();
    void NativeUIChange();
    void showWarning(std::string_view reason);

    void watchNetwork();
    Routine CheckNetContinue();

    void startAsDeveloper();
    Routine listGamesThenLoad();
    Routine GameDataList(std::string extendurl, int enType);

    Image& Icon_image = bind("Icon_image");
    Node& DownloadPanel = bind("DownloadPanel");
    Node& noInternetPanel = bind("noInternetPanel");
    Node& warningPanel = bind("warningPanel");
    Node& exitPanel = bind("exitPanel");
    Text& testingText = bind("testingText");
    // Not owned, and used at every bundle load, so it must outlive this component.
    AssetsBundelDownload& assetsBundelDownload;

    // Has no default; the constructor sets it from the settings.
    bool IS_developer;
    std::string IosData;  // the record last received, for the retry
    // The defaults here stand until a record has been read.
    std::string gameId = "125";
    std::string game_platform = "zentrix";
    std::string authToken;
    bool isLive = false;
    std::string jsonURL;
    std::string GameListurl;
    GameList data;

    Task watch_;
    // Holds either the delayed warning or the developer's listing, so stopping it cancels
    // whichever is waiting.
    Task pendingStart_;
};

}  // namespace mg::shell
