/*
 * Opens a stored game in two routines. The first fetches the content JSON and builds a path from
 * the bundle name and version in it; the second loads the bundle at that path, showing progress
 * each frame, and opens its first scene. Both work on the same members, so GameDataList() stops
 * running routines before it starts anew. Errors caught in either are logged and bring up the
 * warning panel.
 */
#include "shell/assets_bundel_download.h"

#include <fmt/core.h>

#include "kit/launch/launcher_notes.h"
#include "kit/settings.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "shell/shell.h"

namespace mg::shell {
namespace {

// The name and the version come from the network, and must not lead out of the bundle folder.
const std::string& fileNamePart(const std::string& text) {
    // The length is given because the last of the three characters is a NUL, at which a view made
    // from the pointer alone would end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    if (text.find_first_of(kForbidden) != std::string::npos || contains(text, "..")) {
        throw ContentError("a bundle's name or version holds a path");
    }
    return text;
}

std::string sceneNameOf(std::string_view path) {
    // "Scenes/Ludo.unity" gives "Ludo". Without a slash rfind() gives npos, which plus 1 is 0, so
    // nothing is cut off.
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace

AssetsBundelDownload::AssetsBundelDownload(Node& node)
    : Component(node), jsonurl(engine().shared<kit::Settings>().developerJsonUrl) {}

void AssetsBundelDownload::GameDataList(std::string extendurl) {
    stopRoutines();
    start(findAndLoad(std::move(extendurl)));
}

Routine AssetsBundelDownload::findAndLoad(std::string extendurl) {
    try {
        auto fetch = kit::fetchContentJson(engine(), extendurl, jsonData);
        co_await fetch;
        engine().shared<kit::LauncherNotes>().version = jsonData.asset_bundle_version;
        AssetsBundel_Name = jsonData.asset_bundle_Name;
        // Kept inside the try, because fileNamePart() throws when the name or version holds a
        // path.
        startAssetBundleDownLod();
    } catch (const std::exception& error) {
        engine().log().info(std::string("GameDataList Error ") + error.what());
        WarningPanel.show();
    }
}

void AssetsBundelDownload::startAssetBundleDownLod() {
    downloadPath = fmt::format("{}/{}/{}_{}", engine().options().dataPath, kBundleFolder,
                               fileNamePart(AssetsBundel_Name), fileNamePart(jsonData.asset_bundle_version));
    engine().log().info("downloadPath " + downloadPath);
    engine().log().info("AssetBundle Downloaded ");
    start(COR_LoadAssetBundleFromStorage());
}

Routine AssetsBundelDownload::COR_LoadAssetBundleFromStorage() {
    engine().log().info(downloadPath);
    AssetsPanel.show();
    const BundleLoad load(downloadPath);
    while (!load.done()) {
        showProgress(load.progress());
        co_await nextFrame();
    }
    if (!load.bundle()) {
        AssetsPanel.hide();
        WarningPanel.show();
        co_await nextFrame();
        engine().log().info(load.error());
        engine().log().error("Failed to load AssetBundle from path: " + downloadPath);
        co_return;
    }
    // The loop ends without showing the final progress, so the bar is filled here.
    showProgress(1);
    try {
        openFirstScene(load.bundle());
    } catch (const std::exception& error) {
        engine().log().error(error.what());
        AssetsPanel.hide();
        WarningPanel.show();
    }
}

void AssetsBundelDownload::showProgress(float progress) {
    slider.setValue(progress);
    loadingtext.setText("Loading Resources");
    // A progress of 0.456 shows as "46%".
    Percenttext.setText(fmt::format("{}%", roundToInt(progress * 100)));
}

void AssetsBundelDownload::openFirstScene(std::shared_ptr<const Bundle> bundle) {
    if (bundle->scenes().empty()) throw ContentError("The bundle " + downloadPath + " holds no scenes");
    engine().log().info(bundle->name());
    for (const std::string& path : bundle->scenes()) engine().log().info("scene name " + path);
    engine().log().info(bundle->scenes().front());
    // The name is copied out first, as the next line moves the bundle away.
    const std::string sceneName = sceneNameOf(bundle->scenes().front());
    engine().openScene(std::move(bundle), sceneName);
}

}  // namespace mg::shell
