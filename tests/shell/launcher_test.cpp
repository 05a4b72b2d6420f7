/*
 * Drives the launcher from its launch record to the first scene of a stored bundle, or to the
 * warning, offline or exit panel that stops it. Launch sets up the usual case, with a server that
 * names the bundle, a data folder that holds it and a registered scene, and each test then changes
 * one part of that before letting time pass. Results are read as a player or the host would see
 * them: panels, log lines, requests and calls to the host. Changes meant for the first attempt
 * must come before the first wait.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "kit/launch/launcher_notes.h"
#include "platform/cipher/cipher.h"
#include "tests/support/match.h"

namespace mg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The launcher before its first frame, with the gallery stored as version 1 of the game.
struct Launch : Match {
    // The stored file's name joins bundle and version with an underscore, as in gallery_1; the
    // launcher looks for that name.
    explicit Launch(MatchOptions options = {}) : Match(forGallery(std::move(options))) {
        store("gallery_1", readFile(buildPath("fixtures/gallery")));
    }

    // Static because it runs before the base class exists, to fill in the options which that base
    // is built from.
    static MatchOptions forGallery(MatchOptions options) {
        options.game = "gallery";
        options.scripted = true;
        options.opensGame = false;
        // An empty builder is enough: the tests only need the scene's name to be known.
        options.prepare = [](Engine& engine) { engine.registerScene("Gallery", [](Scene&) {}); };
        return options;
    }

    void store(const std::string& name, const std::string& bytes) {
        me.dataFolder().write("assetBundlesZentrix/" + name, bytes);
    }

    // Takes Json and not strings, so that a test can also serve a null version.
    void nameBundle(const Json& name, const Json& version) {
        const Json data = Json::object({{"asset_bundle_Name", name}, {"asset_bundle_version", version}});
        server.serve("/content.json", Json::object({{"data", data}}).dump());
    }

    void waitForGallery() {
        waitUntil([this] { return me.sceneName() == "Gallery"; }, 5, "the gallery");
    }

    kit::LauncherNotes& notes() { return me.engine().shared<kit::LauncherNotes>(); }

    // Initialised after the base class, which owns the player.
    Player& me = player();
};

TEST(Launcher, OpensTheFirstSceneOfTheStoredBundleFromEitherFormOfRecord) {
    for (const bool encrypted : {false, true}) {
        Launch launch({.encrypted = encrypted});
        // The usual gallery_1 is stored as well, so only the version check below and the logged
        // path show that the served name was followed.
        launch.store("game_7", readFile(buildPath("fixtures/gallery")));
        launch.nameBundle("game", "7");
        launch.waitForGallery();

        EXPECT_THAT(launch.me.hostCalls(), ElementsAre("setHalvoViewOrder"));
        // The single call to the host carries the number 1 and is made once, whichever form the
        // record has.
        EXPECT_EQ(launch.me.host.calls[0].arguments, Json::array({1}));
        EXPECT_EQ(launch.notes().version, "7");
        EXPECT_TRUE(launch.me.logged("/assetBundlesZentrix/game_7"));
        EXPECT_EQ(launch.server.requests().size(), 1u) << "only the content JSON is fetched, never a bundle";
        EXPECT_THAT(launch.me.errors(), IsEmpty());
    }
}

TEST(Launcher, WearsThePlatformsBrand) {
    // One address ends in a slash and the other does not, yet the links built from them must both
    // have exactly one.
    const Json sites = Json::object({{"zentrixWebUrl", "https://z.test"}, {"quorvelWebUrl", "https://q.test/"}});
    for (const std::string platform : {"zentrix", "quorvel", "zentrix_ludo", "Quorvel"}) {
        Launch launch({.platform = platform, .settings = sites});
        // Holds back the content so that the launcher stays on screen to be looked at.
        launch.server.delayHttp(10);
        launch.run(1);

        // Only the exact lower-case value selects the second brand; a capital letter or a longer
        // name falls back to the first.
        const std::string brand = platform == "quorvel" ? "quorvel" : "zentrix";
        EXPECT_EQ(launch.me.sprite("Icon_image"), "brand/" + brand);
        // Exactly one of the two logos may be visible.
        EXPECT_NE(launch.me.sees("zentrix"), launch.me.sees("quorvel"));
        EXPECT_TRUE(launch.me.sees(brand));
        EXPECT_EQ(launch.notes().howtoplayUrl,
                  "https://" + brand.substr(0, 1) + ".test/how-to-play-ludo.html?game_id=");
        launch.me.screenshot("launcher-" + platform);
        launch.me.resize({1920, 1080});
        EXPECT_THAT(launch.me.cutTexts(), IsEmpty());
        launch.me.screenshot("launcher-landscape-" + platform);
    }
}

TEST(Launcher, OpensLudoForItsTwoSlugsEvenOffline) {
    // The third slug differs only in its capitals and must not count as the game.
    for (const std::string slug : {"halvo_ludo", "ludo_main", "Ludo_Main"}) {
        Launch launch({.overrides = Json::object({{"game_slug", slug}})});
        launch.me.setReachable(false);
        // This line is logged for every slug, so it marks the moment when the choice can be
        // checked.
        launch.me.waitUntil([&] { return launch.me.logged("gameId"); });

        const bool isLudo = slug != "Ludo_Main";
        EXPECT_EQ(launch.me.logged("Total Game4 0"), isLudo);
        EXPECT_EQ(launch.me.logged("Hello"), !isLudo);
        // The scene can be opened only where its bundle was built; elsewhere the log lines alone
        // are checked.
        if (std::filesystem::exists(buildPath("builtin/ludo"))) {
            launch.me.step();  // a scene opened while the launcher starts replaces it when that frame ends
            EXPECT_EQ(launch.me.sceneName() == "Ludo", isLudo);
        }
    }
}

TEST(Launcher, WarnsOfARecordThatCannotBeReadAndLeadsBack) {
    const Json valid = Json::object({{"match_id", 1},
                                     {"game_platform", "zentrix"},
                                     {"auth_token", "a-token-that-must-stay-secret"},
                                     {"isLive", "false"},
                                     {"jsonURL", ""},
                                     {"game_slug", "gallery"}});
    // Covers a missing record, an empty one, the wrong kind of JSON, text in neither form, a value
    // that is not a boolean and JSON cut off in the middle.
    std::vector<std::optional<std::string>> records = {std::nullopt,
                                                       "",
                                                       " [] ",
                                                       "not Base64!",
                                                       "AAECAwQFBgc=",
                                                       Json(valid).set("isLive", "maybe").dump(),
                                                       valid.dump().substr(0, 80)};
    // Adds one record for each key with just that key removed, so every key is shown to be
    // required, even the one whose value may be empty.
    for (const auto& [key, value] : valid.members()) records.push_back(Json(valid).erase(key).dump());

    for (const auto& record : records) {
        SCOPED_TRACE(record.value_or("no record"));
        Player me({.record = record});
        me.waitFor("warningPanel", 1);
        EXPECT_FALSE(me.sees("DownloadPanel"));
        // Looks for the beginning of the token, so a token cut short in the log is caught as well.
        EXPECT_FALSE(me.logged("a-token"));
        me.tap("exitButton");
        // Leaving works without a readable record: the host is told to go back and the application
        // quits.
        EXPECT_THAT(me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
        EXPECT_TRUE(me.hasQuit());
    }
}

TEST(Launcher, WarnsOfContentThatCannotBeUsed) {
    const std::string gallery = readFile(buildPath("fixtures/gallery"));
    const std::string kFailedLoad = "Failed to load AssetBundle from path: ";
    // Each case spoils one thing in an otherwise working launch and names the log line that must
    // explain it.
    const struct {
        std::string logged;
        std::function<void(Launch&)> spoil;
    } cases[] = {
        {"GameDataList Error ", [](Launch& launch) { launch.server.serve("/content.json", "{}", 500); }},
        {"GameDataList Error ", [](Launch& launch) { launch.server.serve("/content.json", "<html>"); }},
        {"GameDataList Error ", [](Launch& launch) { launch.server.serve("/content.json", "{}"); }},
        {kFailedLoad, [](Launch& launch) { launch.nameBundle("gallery", nullptr); }},
        {kFailedLoad, [&](Launch& launch) { launch.store("gallery_1", gallery.substr(0, gallery.size() / 2)); }},
        {"holds no scenes", [](Launch& launch) { launch.store("gallery_1", readFile(buildPath("builtin/kit"))); }},
    };
    for (const auto& each : cases) {
        Launch launch;
        each.spoil(launch);
        launch.me.waitFor("warningPanel", 1);
        // Gives a progress display time to move on; it must not reach its end after a failure.
        launch.run(0.5f);
        EXPECT_TRUE(launch.me.logged(each.logged)) << launch.me.describe();
        EXPECT_FALSE(launch.me.seesText("100%"));
        launch.me.screenshot("launcher-warning");
    }
}

TEST(Launcher, WarnsOfASceneThatNoGameKnows) {
    // Uses Match directly, because Launch would register the scene whose absence is tested here.
    // The bundle itself is found and loads.
    Match match({.game = "gallery", .scripted = true, .opensGame = false});
    match.player().dataFolder().write("assetBundlesZentrix/gallery_1", readFile(buildPath("fixtures/gallery")));
    match.player().waitFor("warningPanel", 1);
    EXPECT_THAT(match.player().errors(), ElementsAre(testing::HasSubstr("Gallery")));
}

TEST(Launcher, ABundlesNameCannotSteerThePath) {
    Launch launch;
    const std::string gallery = readFile(buildPath("fixtures/gallery"));
    // Puts a working bundle at each place such a name would lead to, so a launcher that followed
    // it would open the gallery and not warn.
    for (const char* name : {"../outside_1", "sub/game_1", "sub\\game_1", "game_x/1", "game_.."})
        launch.store(name, gallery);
    const std::pair<std::string, std::string> names[] = {{"../outside", "1"}, {"sub/game", "1"},
                                                         {"sub\\game", "1"},  {"game", "x/1"},
                                                         {"game", ".."},      {"gallery", {"1\0x", 3}}};
    for (const auto& [name, version] : names) {
        launch.nameBundle(name, version);
        launch.me.restart();
        launch.me.waitFor("warningPanel", 1);
        // The path is logged when a bundle is about to be loaded, so its absence shows that the
        // name was refused earlier.
        EXPECT_FALSE(launch.me.logged("downloadPath")) << name;
    }
}

TEST(Launcher, TriesAgainOnceEachTimeTheNetworkReturns) {
    Launch launch;
    // The server answers with an error throughout the loop, so each attempt ends in the warning.
    launch.server.serve("/content.json", "", 503);
    for (size_t round = 1; round <= 2; ++round) {
        launch.me.setReachable(false);
        launch.me.waitFor("noInternetPanel", 2.1f);
        launch.run(5);
        launch.me.screenshot("launcher-offline");
        // Five seconds offline add no request: the first round sees the one made at the start, and
        // the second sees one more, made when the network returned.
        EXPECT_EQ(launch.server.requests("/content.json").size(), round);
        launch.me.setReachable(true);
        launch.me.waitUntilGone("noInternetPanel", 2.1f);
        // The offline panel goes first and the warning appears only once the new attempt has
        // failed too.
        EXPECT_FALSE(launch.me.sees("warningPanel"));
        launch.me.waitFor("warningPanel", 1);
    }
    launch.setOnline(false);
    launch.me.waitFor("noInternetPanel");
    // Repairs the content while offline, so the attempt made on return is the one that succeeds.
    launch.nameBundle("gallery", "1");
    launch.setOnline(true);
    launch.waitForGallery();
    // However many attempts were made, the host was called only once.
    EXPECT_THAT(launch.me.hostCalls(), ElementsAre("setHalvoViewOrder"));
}

TEST(Launcher, TakesTheRecordByMessageWhereThereIsNoIntent) {
    Launch launch;
    // Without extras the launcher cannot ask for the record and has to wait for a message.
    launch.me.host.hasExtras = false;
    launch.run(1);
    EXPECT_FALSE(launch.me.sees("warningPanel"));
    // The wait is limited: nothing after one second, but a warning within the next three.
    launch.me.waitFor("warningPanel", 3);

    // A late record is still accepted after the warning and leads on to the gallery.
    launch.me.message("FetchDataForIosApp", *launch.me.host.record);
    launch.waitForGallery();
    EXPECT_THAT(launch.me.hostCalls(), IsEmpty());
}

TEST(Launcher, AsksBeforeLeaving) {
    Launch launch;
    // Keeps the launcher waiting for its content, so it cannot move on to the gallery while the
    // panel is tested.
    launch.server.delayHttp(20);
    launch.me.tap("backButton");
    launch.me.tap("ExitNoBtn");
    EXPECT_FALSE(launch.me.sees("exitPanel"));

    // The back key opens the same question as the button on screen.
    launch.me.pressBack();
    launch.run(0.5f);
    launch.me.screenshot("launcher-exit");
    launch.me.tap("ExitYesBtn");
    EXPECT_THAT(launch.me.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
    EXPECT_TRUE(launch.me.hasQuit());
}

TEST(Launcher, StartsForADeveloperWithoutTheHost) {
    const std::string path = "/api/v1/tindara-match-list";
    for (const bool listFails : {false, true}) {
        // There is no Match here to advance the server, so the test builds both sides and steps
        // the server itself.
        StandIn server({.game = "gallery", .scripted = true});
        if (listFails) server.serve(path, R"({"data":"AAAA"})");
        const Json keys = server.settings();
        // Sealed with the key and vector from the server's own settings, so the launcher can open
        // it with the same pair.
        const std::string stored = tripleDesEncrypt(R"({"auth_token":"a-sealed-token","note":"what the host sealed"})",
                                                    keys["dataKey"].asText(), keys["dataIv"].asText());
        const Json settings = Json::object({{"developerMode", true},
                                            {"developerToken", "developer-token"},
                                            {"developerServerUrl", server.url()},
                                            {"developerJsonUrl", server.url() + "content.json"},
                                            {"developerTestData", base64Encode(stored)}});
        Player me({.settings = settings, .prepare = [&](Engine& engine) {
                       server.watch(engine.network());
                       engine.registerScene("Gallery", [](Scene&) {});
                   }});
        me.dataFolder().write("assetBundlesZentrix/gallery_1", readFile(buildPath("fixtures/gallery")));
        // Stops at either outcome, so a wrong one fails in the checks below and not by running out
        // of time.
        me.waitUntil([&] {
            server.step(kFrameStep);
            return me.sceneName() == "Gallery" || me.sees("warningPanel");
        });

        const Json headers = server.requests(path).at(0).at("headers");
        EXPECT_EQ(headers["authorization"], "JWT developer-token");
        EXPECT_EQ(headers["en_type"], "1");
        EXPECT_EQ(me.logged("tindara_games"), !listFails);
        // The opened test data is logged, but the token inside it must be left out.
        EXPECT_TRUE(me.logged("what the host sealed"));
        EXPECT_FALSE(me.logged("a-sealed-token"));
        EXPECT_EQ(me.sceneName(), listFails ? "Launcher" : "Gallery");
        if (listFails) me.tap("exitButton");
        // Only the failing case quits, by way of the warning's exit button, and even then no host
        // is called.
        EXPECT_EQ(me.hasQuit(), listFails);
        EXPECT_THAT(me.hostCalls(), IsEmpty());
    }
}

}  // namespace
}  // namespace mg::test
