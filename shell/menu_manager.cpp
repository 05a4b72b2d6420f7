/*
 * Turns a launch record into a running game. The record comes from the host bridge or in a scene
 * message; fetchData() reads it into the members, brands the screen, and opens the built-in ludo
 * scene or hands the content JSON address to the bundle loader. Developer mode starts from the
 * settings instead and fetches the game list before it loads. Meanwhile a watch routine polls the
 * network and, after an outage, repeats the start from what the members hold.
 */
#include "shell/menu_manager.h"

#include <array>

#include "kit/cipher/text_cipher.h"
#include "kit/host/host_bridge.h"
#include "kit/launch/launch_record.h"
#include "kit/launch/launcher_notes.h"
#include "kit/settings.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::shell {
namespace {

constexpr float kWatchSeconds = 2;
// A host without an intent sends the record by message, which may come a moment after the first frame.
constexpr float kMessageSeconds = 3;

struct Platform {
    const char* id;  // of its backdrop and its name in the scene
    const char* Icon_sprite;
    const char* webSetting;
    const char* apiSetting;
    const char* gameListPath;
};

constexpr std::array kPlatforms = {
    Platform{"zentrix", "brand/zentrix", "zentrixWebUrl", "zentrixApiUrl", "/api/v1/other-game-match-list"},
    Platform{"quorvel", "brand/quorvel", "quorvelWebUrl", "quorvelApiUrl", "/api/v1/otherGameList"},
};

std::string addressOf(std::string site, std::string_view path) {
    // The paths begin with a slash, so "host/" and "/api" join as "host/api" and not with two
    // slashes.
    if (site.ends_with('/')) site.pop_back();
    return site.append(path);
}

std::string testApiUrl(const kit::Settings& settings) {
    return settings.text("testApiUrl", settings.developerServerUrl);
}

}  // namespace

MenuManager::MenuManager(Node& node, AssetsBundelDownload& loader) : Component(node), assetsBundelDownload(loader) {
    const auto& settings = engine().shared<kit::Settings>();
    IS_developer = settings.developerMode;
    authToken = settings.developerToken;
    jsonURL = settings.developerJsonUrl;
    GameListurl = addressOf(testApiUrl(settings), "/api/v1/tindara-match-list");
    testingText.setActive(IS_developer);

    scene().onMessage("FetchDataForIosApp").add(*this, [this](const std::string& text) { FetchDataForIosApp(text); });
    // The back key toggles the exit panel, whereas the button on the screen only opens it.
    engine().onBackKey.add(*this, [this] { exitPanel.setActive(!exitPanel.isActive()); });
    node.find<Button>("backButton").onClick.add([this] { exitPanel.show(); });
    node.find<Button>("ExitNoBtn").onClick.add([this] { exitPanel.hide(); });
    for (const char* path : {"ExitYesBtn", "warningPanel/exitButton", "noInternetPanel/exitButton"}) {
        node.find<Button>(path).onClick.add([this] { ExitYesBtn(); });
    }
}

void MenuManager::onStart() {
    if (IS_developer) {
        startAsDeveloper();
    } else {
        FetchDataAndroidApp();
    }
}

void MenuManager::FetchDataAndroidApp() {
    try {
        IosData = engine().shared<kit::HostBridge>().launchText().value_or("");
    } catch (const HostError& error) {
        const std::string reason = error.what();
        // If a record has already come by message there is nothing to warn of; one that comes
        // during the wait stops this timer.
        if (IosData.empty()) pendingStart_ = after(kMessageSeconds, [this, reason] { showWarning(reason); });
        return;
    }
    engine().log().info("Android Data " + kit::loggableLaunchText(IosData));
    fetchData(IosData);
    NativeUIChange();
}

void MenuManager::FetchDataForIosApp(const std::string& gameData) {
    pendingStart_.stop();
    // The warning may already be up if the message came later than the wait allows.
    warningPanel.hide();
    IosData = gameData;
    fetchData(IosData);
}

void MenuManager::ExitYesBtn() {
    engine().shared<kit::HostBridge>().returnToHost(IS_developer);
}

void MenuManager::fetchData(const std::string& data1) {
    try {
        const kit::LaunchRecord record(engine(), data1);
        engine().log().info("DycrptData " + record.plainText());
        // The members are set one by one, so an exception on the way leaves those already read in
        // place. All are read before choosePlatform(), which depends on game_platform and isLive.
        gameId = record.text("match_id");
        game_platform = record.text("game_platform");
        authToken = record.text("auth_token");
        isLive = record.flag("isLive");
        engine().log().info("gameId " + gameId);
        jsonURL = record.text("jsonURL");
        testingText.setLiteral(jsonURL);
        const std::string slug = record.text("game_slug");

        choosePlatform();
        DownloadPanel.show();
        watchNetwork();
        openGame(slug);
    } catch (const std::exception& error) {
        showWarning(error.what());
    }
}

void MenuManager::choosePlatform() {
    // The comparison serves as the index: "quorvel" gives 1 and any other name gives 0, so the
    // order of kPlatforms matters and zentrix is the fallback.
    const Platform& chosen = kPlatforms[game_platform == "quorvel"];
    Icon_image.setSprite(chosen.Icon_sprite);
    for (const Platform& platform : kPlatforms) {
        // Compared by address, which works because chosen refers to the array's own element and is
        // not a copy.
        for (Node* branded : node().findAll(platform.id)) branded->setActive(&platform == &chosen);
    }

    const auto& settings = engine().shared<kit::Settings>();
    engine().shared<kit::LauncherNotes>().howtoplayUrl =
        addressOf(settings.text(chosen.webSetting), "/how-to-play-ludo.html?game_id=");
    GameListurl = addressOf(isLive ? settings.text(chosen.apiSetting) : testApiUrl(settings), chosen.gameListPath);
}

void MenuManager::openGame(const std::string& slug) {
    // These two slugs name the built-in game, which is opened without jsonURL.
    if (slug == "halvo_ludo" || slug == "ludo_main") {
        engine().log().info("Total Game4 " + std::to_string(data.tindara_total));
        engine().openScene(engine().builtinBundle("ludo"), "Ludo");
    } else {
        engine().log().info("Hello");
        loadBundle();
    }
}

void MenuManager::loadBundle() {
    assetsBundelDownload.jsonurl = jsonURL;
    assetsBundelDownload.StartDownload();
}

void MenuManager::NativeUIChange() {
    engine().shared<kit::HostBridge>().setHalvoViewOrder(1);
}

void MenuManager::showWarning(std::string_view reason) {
    engine().log().warning("The game cannot be started: " + std::string(reason));
    // The no-internet panel takes precedence. The reason is still logged, and the start is
    // repeated when the network returns.
    if (!noInternetPanel.isActive()) warningPanel.show();
}

void MenuManager::watchNetwork() {
    // Each retry comes through here again, and without this test would add another polling loop.
    if (!watch_.running()) watch_ = start(CheckNetContinue());
}

Routine MenuManager::CheckNetContinue() {
    for (;;) {
        if (!engine().host().isReachable()) {
            // The panel doubles as the record of an outage: the first check that finds the network
            // back hides it, so there is one retry for each outage seen. An outage that falls
            // between two checks goes unnoticed.
            noInternetPanel.show();
        } else if (noInternetPanel.isActive()) {
            noInternetPanel.hide();
            warningPanel.hide();
            if (IS_developer) {
                startAsDeveloper();
            } else {
                fetchData(IosData);
            }
        }
        co_await seconds(kWatchSeconds);
    }
}

void MenuManager::startAsDeveloper() {
    testingText.setLiteral(jsonURL);
    DownloadPanel.show();
    watchNetwork();
    // A listing from an earlier try is stopped, so that two do not run side by side and load the
    // bundle twice.
    pendingStart_.stop();
    pendingStart_ = start(listGamesThenLoad());
}

Routine MenuManager::listGamesThenLoad() {
    try {
        auto listing = GameDataList(GameListurl, 0);
        co_await listing;
        // Reached only when the list was fetched and read; any error on the way shows the warning
        // and loads nothing.
        loadBundle();
    } catch (const std::exception& error) {
        showWarning(error.what());
    }
}

Routine MenuManager::GameDataList(std::string extendurl, int enType) {
    engine().log().info("enType " + std::to_string(enType));
    HttpOptions options;
    options.headers = {{"Content-Type", "application/json"}, {"Authorization", "JWT " + authToken}, {"en_type", "1"}};
    auto request = engine().network().get(extendurl, options);
    co_await request;
    if (!request.ok()) throw NetError(request.error());
    engine().log().info(request.body());
    // There are two layers of JSON: the reply is a wrapper, and its data field, once decrypted, is
    // parsed as a record of its own.
    const std::string list = kit::DecryptAPI(engine(), parseRecord<ApiData>(request.body()).data);
    data = parseRecord<GameList>(list);
    engine().log().info(list);
}

}  // namespace mg::shell
