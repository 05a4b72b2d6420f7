/*
 * Tests what leaves the game for the host's analytics and crash services, and what the game's own
 * log keeps. A Player with a recording host stands in for the app, so the tests read the arguments
 * or texts it was given. The secrets must be added to the log before anything is sent, since
 * masking works from that list.
 */
#include <gmock/gmock.h>

#include "kit/host/crash_log_controller.h"
#include "kit/host/game_log.h"
#include "kit/host/host_bridge.h"
#include "tests/support/player.h"

namespace mg::kit {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Analytics, TextIsValidJsonWithTheMatchIdLastAndNoToken) {
    // The match id goes in as the last member of an object, but beside the data when that is a
    // list or null. Members such as auth and authToken disappear at any depth shown here, and
    // braces inside a text must not mislead the place where the id is put.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"playerID":"p"})", R"({"eventName":"E","data":{"playerID":"p", "matchId": "m"}})"},
        {R"({"a":{"b":1}})", R"({"eventName":"E","data":{"a":{"b":1}, "matchId": "m"}})"},
        {R"({"name":"a\"}}"})", R"({"eventName":"E","data":{"name":"a\"}}", "matchId": "m"}})"},
        {R"({"authToken":"t"})", R"({"eventName":"E","data":{"matchId": "m"}})"},
        {R"([{"a":{"auth":"t"}}])", R"({"eventName":"E","data":[{"a":{}}], "matchId": "m"})"},
        {"null", R"({"eventName":"E","data":null, "matchId": "m"})"},
    };
    for (const auto& [data, text] : cases) EXPECT_EQ(analyticsText("E", Json::parse(data), "m"), text);
    EXPECT_EQ(Json::parse(analyticsText("E", {}, "a\"b")).at("matchId").asText(), "a\"b");
}

TEST(Analytics, MasksATokenInsideATextAndNoNameCanSpoilTheJson) {
    test::Player me;
    me.engine().log().addSecret("a.secret.token");
    // The name looks like a token member but is just a text, so it must arrive unchanged; only the
    // secret in the notes becomes ***.
    const Json data = Json::object({{"name", R"("auth":)"}, {"notes", Json::array({"refused a.secret.token"})}});
    me.engine().shared<HostBridge>().SendClevertapToAndroid("E", data, "m");
    EXPECT_EQ(Json::parse(me.host.calls.back().arguments.at(0).asText()).at("data"),
              Json(data).set("notes", Json::array({"refused ***"})).set("matchId", "m"));
}

TEST(CrashTexts, GoOutOncePerErrorWithoutSecretsEvenWhenTheHostClassIsMissing) {
    test::Player me;
    // The errors below are meant, so the Player must not fail the test for them.
    me.expectErrors();
    me.step();
    me.scene().add<CrashLogController>();
    Log& log = me.engine().log();
    log.addSecret("a.secret.token");

    log.warning("only a warning");
    log.error("refused a.secret.token");
    // A thrown value that is no std::exception adds no crash text to the two expected.
    log.onUnhandled(std::make_exception_ptr(7));
    // From here the host call throws. That failure is logged, but it must not be sent as another
    // crash text, or each report would cause the next.
    me.host.failingCalls = {"FirebaseCrashHandle.logMessage"};
    log.onUnhandled(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_THAT(me.crashTexts(), ElementsAre(StartsWith("[Error] refused ***\nStack Trace:\n"),
                                             StartsWith("[Unhandled Exception] boom\nStack Trace:\n")));
    EXPECT_TRUE(me.logged("Error in calling FirebaseCrashHandle: "));
}

TEST(GameLog, KeepsLinesThatItDoesNotPrint) {
    test::Player me;
    // Printing is off and keeping is on, so the line must be found in LogGenerator and not in the
    // log.
    const GameLog log(me.engine(), {.isOn = [] { return false; }, .keepsLines = true});
    log.MyLog("quiet");
    EXPECT_FALSE(me.logged("quiet"));
    EXPECT_EQ(me.engine().shared<LogGenerator>().allLogs.at(0).LM, "quiet");
}

}  // namespace mg::kit
