#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "hosts/jni/android_host.h"
#include "jvm.h"
#include "platform/base/strings.h"
#include "tests/support/match.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using jni::AndroidHost;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The name has letters of one, two and four bytes in UTF-8. In Java it is 5 units long, because
// the emoji takes two, and that is the 5 expected in the list of calls below.
constexpr const char* kName = "Aña😀";

class Bridge : public JvmTest {
protected:
    // Makes the activity, and on it a GameModule from libminigames.so.
    void open(const std::optional<std::string>& record, const char* failing = nullptr, Json settings = {}) {
        // Null stands for the usual settings. An empty object is not null and goes through as it
        // is, which is how a missing setting is tested.
        if (settings.isNull()) settings = Json::parse(readFile(sourcePath("servers/settings.json")));
        activity = java.construct(java.findClass("app/Activity"), "(Ljava/lang/String;Ljava/lang/String;)V",
                                  record ? java.text(*record) : nullptr, failing ? java.text(failing) : nullptr);
        module = java.construct(java.findClass("minigames/GameModule"),
                                "(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
                                activity, java.text(settings.set("hostPackage", "app").dump()),
                                java.text(folder.path()), java.text(buildPath("builtin")), 540, 960);
    }
    void TearDown() override {
        // There is no module if its constructor threw. Closing comes before the base class's
        // check, so a warning or exception from close() still fails the test.
        if (module) java.call(module, "close", "()V");
        JvmTest::TearDown();
    }

    std::string calls() {
        jni::Java errand(env);
        return errand.toString(errand.call<jobject>(activity, "calls", "()Ljava/lang/String;"));
    }
    bool frame() { return jni::Java(env).call<bool>(module, "frame", "(F)Z", 0.02); }
    // Each round plays 0.02 seconds and sleeps as long, so the game keeps roughly to the real time
    // that the server runs on. After two minutes it throws and shows the calls that did come.
    void runUntilCalled(std::string_view piece) {
        const auto limit = std::chrono::steady_clock::now() + 120s;
        while (!contains(calls(), piece)) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("only these came:\n" + calls());
            frame();
            std::this_thread::sleep_for(20ms);
        }
    }

    TempFolder folder;
    jni::Java java{env};
    jobject activity = nullptr;
    jobject module = nullptr;
};

TEST_F(Bridge, EveryCallReachesTheHost) {
    open(kName);
    AndroidHost host(env, module, "app");
    EXPECT_EQ(host.extra("data"), kName);
    // An extra that is absent is nullopt, not an empty text.
    EXPECT_EQ(host.extra("arguments"), std::nullopt);
    EXPECT_TRUE(host.hasExtra("data"));
    EXPECT_FALSE(host.hasExtra("arguments"));

    // For a name with a dot, the part before it is the class and the part after it the method, so
    // "AudioChat.stopMic" is listed as "stopMic".
    for (const char* method :
         {"halvoBack", "halvoAddCoin", "onBackClick", "initializeSocket", "AudioChat.stopMic", "AudioChat.Speaker"}) {
        host.call(method, {});
    }
    host.call("setHalvoViewOrder", {1});
    host.call("setDataFromHalvo", {kName});
    // A lone FF byte is not valid UTF-8 and must arrive as the replacement character U+FFFD.
    host.call("CleverTapEvent.fireCleverTapEvent", {"broken \xFF"});
    host.call("FirebaseCrashHandle.logMessage", {""});
    EXPECT_FALSE(host.hasPermission("voice"));
    host.requestPermission("voice");
    EXPECT_TRUE(host.hasPermission("voice"));
    host.showStatusBar();
    host.vibrate();
    host.setOrientation(Orientation::Landscape);
    // This address must not reach the activity: the list below holds a single startActivity, for
    // the https one.
    host.openUrl("file:///etc/passwd");
    host.openUrl("https://example.com/");
    EXPECT_EQ(calls(),
              "halvoBack\nhalvoAddCoin\nonBackClick\ninitializeSocket\nstopMic\nSpeaker\nsetHalvoViewOrder 1\n"
              "setDataFromHalvo Aña😀 5\nanalytics broken \uFFFD\ncrash \nrequestPermissions voice\nshow 1\nvibrate\n"
              "setRequestedOrientation 6\nstartActivity android.intent.action.VIEW https://example.com/\n");

    EXPECT_EQ(host.refreshRate(), 120);
    EXPECT_EQ(host.clipboard(), "");
    host.setClipboard(kName);
    EXPECT_EQ(host.clipboard(), kName);
    host.setLoudspeaker(false);
    EXPECT_FALSE(host.isLoudspeakerOn());
    EXPECT_TRUE(host.isHeadsetPluggedIn());
    EXPECT_TRUE(host.isReachable());
    host.setKeyboardShown(true);
    EXPECT_TRUE(java.call<bool>(module, "wantsKeyboard", "()Z"));
}

TEST_F(Bridge, FailuresLeaveNoExceptionPending) {
    open({}, "window");
    // The second host looks for its classes in a package that doesn't exist here, so the error
    // names the path com/example/CleverTapEvent.
    AndroidHost host(env, module, "app"), elsewhere(env, module, "com.example");
    // Each failure is followed by another call into Java, which would go wrong if the Java
    // exception were still pending; the fixture checks once more at the end.
    EXPECT_THROW(host.extra("data"), HostError);
    EXPECT_THROW(host.refreshRate(), HostError);
    EXPECT_THAT([&] { host.call("setDataFromHalvo", {"window"}); }, ThrowsMessage<HostError>(HasSubstr("order 💥")));
    // The Java method takes no argument, so passing one looks for an overload that isn't there.
    EXPECT_THAT([&] { host.call("halvoBack", {1}); }, ThrowsMessage<HostError>(HasSubstr("NoSuchMethodError")));
    EXPECT_THAT([&] { elsewhere.call("CleverTapEvent.fireCleverTapEvent", {""}); },
                ThrowsMessage<HostError>(HasSubstr("com/example/CleverTapEvent")));
    // A failed permission request is not passed on as an exception, unlike the calls above.
    EXPECT_NO_THROW(host.requestPermission("window"));
}

TEST_F(Bridge, NoActiveNetworkIsUnreachable) {
    open({}, "offline");
    EXPECT_FALSE(AndroidHost(env, module, "app").isReachable());
}

TEST_F(Bridge, BadSettingsAreAJavaException) {
    EXPECT_THAT([&] { open({}, nullptr, Json::object()); },
                ThrowsMessage<HostError>(HasSubstr("IllegalArgumentException: the setting \"dataKey\" is missing")));
}

#if MINIGAMES_TICTACTOE

// The bridge shows no nodes, so a module in this process says where the error popup's way home lies.
Vec2 homeButtonPixel() {
    // The screen has the same 540 by 960 pixels that open() gives the Java module, or the position
    // would not fit there.
    Match match({.game = "tictactoe", .screen = {540, 960}});
    match.run(0.1f);
    match.player().message("FetchDataForIosApp", "junk");
    match.run(1);
    return match.player().pixelOf("SomethingWentWrong/homeButton");
}

TEST_F(Bridge, AGameRunsFromItsLaunchRecordToHalvoBack) {
    const Vec2 home = homeButtonPixel();
    StandIn server({.game = "tictactoe", .lockstep = false, .speed = 4});
    folder.storeBundles();
    const Json named = Json::object({{"player_data", Json::object({{"team_name", kName}})}});
    // The activity is told to throw at the "Game On Background" event, which the pause further
    // down sets off.
    open(server.launchRecord({.overrides = named}), "Game On Background");

    runUntilCalled(R"(analytics {"eventName":"Game Play")");
    EXPECT_THAT(calls(), HasSubstr("setHalvoViewOrder 1\n"));
    EXPECT_THAT(calls(), HasSubstr(kName));
    EXPECT_TRUE(java.call<bool>(module, "keepsAwake", "()Z"));
    EXPECT_TRUE(java.call<bool>(module, "draw", "()Z"));

    java.call(module, "setPaused", "(Z)V", true);
    java.call(module, "setPaused", "(Z)V", false);
    // The exception from Java must not stop the game; it comes back to the host as a crash text.
    runUntilCalled("crash [Error] Error in calling fireCleverTapEvent: java.lang.IllegalStateException");

    java.call(module, "message", "(Ljava/lang/String;Ljava/lang/String;)V", java.text("FetchDataForIosApp"),
              java.text("junk"));
    // 50 frames of 0.02 seconds make one second, as long as homeButtonPixel() waits after the same
    // message, so the popup stands in the same place.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(frame());
    java.call(module, "pointerDown", "(FF)V", home.x, home.y);
    java.call(module, "pointerUp", "(FF)V", home.x, home.y);
    runUntilCalled("halvoBack\n");
    // Once the game has gone back to the host, frame() returns false to say that there is nothing
    // more to run.
    EXPECT_FALSE(frame());
}

#endif

}  // namespace
}  // namespace mg::test
