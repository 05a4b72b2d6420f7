#pragma once

#include "kit/launch/content_json.h"
#include "platform/content/bundle.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace mg::shell {

// Finds a game's stored bundle by its content JSON, and opens the bundle's first scene. It never downloads a bundle.
class AssetsBundelDownload : public Component {
public:
    explicit AssetsBundelDownload(Node& node);

    // Takes the place of a load that is under way. Any failure shows the warning panel.
    void GameDataList(std::string extendurl);
    void StartDownload() { GameDataList(jsonurl); }

    std::string jsonurl;

private:
    Routine findAndLoad(std::string extendurl);
    void startAssetBundleDownLod();
    Routine COR_LoadAssetBundleFromStorage();
    void showProgress(float progress);
    void openFirstScene(std::shared_ptr<const Bundle> bundle);

    Node& AssetsPanel = bind("AssetsPanel");
    Node& WarningPanel = bind("warningPanel");
    Slider& slider = bind("slider");
    Text& loadingtext = bind("loadingtext");
    Text& Percenttext = bind("Percenttext");

    kit::JsonData jsonData;
    std::string AssetsBundel_Name = "nimbarAssetBundle2";  // until a content JSON names the bundle
    std::string downloadPath;
};

}  // namespace mg::shell
