// Every game's tests trust the harness to fail when it should.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "platform/ui/input_field.h"
#include "tests/support/match.h"

namespace mg::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

// The first seat is inactive and comes before the repeated ones, so a lookup that counted hidden
// nodes would return "hidden" as seat 0. The repeat gives i the values 0 and 1, which puts the two
// seats at y 0 and 300. The curtain fills the screen and blocks touches once it is shown.
constexpr std::string_view kScene = R"xml(
<scene reference="1080 1920">
  <node id="seat" active="false"><text id="name" text="hidden"/></node>
  <repeat count="2">
    <button id="seat" pos="0 {i*300}" size="400 200"><text id="name" text="seat {i}"/></button>
  </repeat>
  <input id="field" pos="0 -400" size="400 100"><text id="text" anchor="fill"/></input>
  <node id="curtain" anchor="fill" blocks="true" active="false"/>
</scene>)xml";

TEST(Player, ActsOnlyOnWhatAFingerCouldReach) {
    Player me;
    me.step();
    Scene& scene = me.engine().openSceneText(kScene);
    EXPECT_THAT(me.texts("seat/name"), ElementsAre("seat 0", "seat 1"));
    // A negative index counts from the end, so with two visible seats -1 is "seat 1".
    EXPECT_EQ(me.text("seat[-1]"), "seat 1");
    EXPECT_FALSE(me.sees("seat[2]"));

    std::vector<std::string> events;
    me.node("seat[1]").get<Button>().onClick.add([&] { events.push_back("click"); });
    me.node("seat[0]").get<Button>().onDragEnd.add([&](const Pointer& pointer) {
        if (distance(pointer.screen, me.pixelOf("field")) < 1) events.push_back("drop");
    });
    scene.find("curtain").show();
    // The tap is given up after the limit of 1, and the message has to name both the node in the
    // way and the one that was wanted.
    EXPECT_THAT([&] { me.tap("seat[1]", 1); },
                ThrowsMessage<PlayerError>(AllOf(HasSubstr("goes to \"curtain\""), HasSubstr("seat 1"))));

    const double closed = me.now();
    // The curtain goes away after 3 seconds, and the tap without a limit has to wait for that. It
    // aims at the text inside the button, and the button still gets the click.
    scene.add<Component>().after(3, [&] { scene.find("curtain").hide(); });
    me.tap("seat[1]/name");
    EXPECT_NEAR(me.now() - closed, 3, 3 * kFrameStep);
    me.drag({"seat", "field"});
    EXPECT_THAT(events, ElementsAre("click", "drop"));

    for (const char* text : {"first", "second", ""}) {
        // Typing replaces what the field held: after "second", the empty text must leave nothing.
        me.type("field", text);
        EXPECT_EQ(me.text("field"), text);
    }
}

TEST(Player, KeepsPreferencesOverARestart) {
    Player me;
    me.prefs().setInt("Sound", 3);
    me.restart();
    EXPECT_EQ(me.prefs().getInt("Sound"), 3);
}

TEST(Player, FailsATestThatLogsAnExceptionOrLeaksTheToken) {
    // The Player is a temporary, so it is also destroyed inside the macro, and a failure reported
    // as late as its destructor is still caught.
    EXPECT_NONFATAL_FAILURE(Player().engine().log().write(LogLevel::Exception, "boom"), "boom");
    const PlayerOptions options{.record = R"({"auth_token":"very-secret-token"})"};
    EXPECT_NONFATAL_FAILURE(Player(options).host.call("tell", {"it is very-secret-token"}), "A secret was given away");
}

TEST(Junk, SpoilsEveryMemberAtEveryDepth) {
    const Json record = Json::parse(R"({"turn":"1","seats":[{"score":5}]})");
    std::vector<Json> spoiled;
    for (const Junk& junk : mutationsOf(record)) spoiled.push_back(junk.data);
    // A superset is enough, so new kinds of junk can be added. These four stand for a member
    // removed, a number in a text changed, a list emptied and a nested value made null.
    EXPECT_THAT(spoiled, IsSupersetOf({Json::parse(R"({"seats":[{"score":5}]})"),
                                       Json::parse(R"({"turn":"-1","seats":[{"score":5}]})"),
                                       Json::parse(R"({"turn":"1","seats":[]})"),
                                       Json::parse(R"({"turn":"1","seats":[{"score":null}]})")}));
}

}  // namespace
}  // namespace mg::test
