/*
 * Follows components from construction to destruction and checks which callbacks run, in what
 * order, and what is dropped when something pauses, fails or closes. Probe writes its callbacks
 * into the fixture's events list and can run a hook inside one of them, which lets a test hide,
 * destroy or throw at an awkward moment. Tests call taken() to discard the events of setting up
 * before the step they examine.
 */
#include "platform/motion/tween.h"
#include "platform/ui/controls.h"
#include "stage.h"

namespace mg::test {
namespace {

struct Probe : Component {
    // setUp runs inside the constructor, so if it throws, C++ never calls this object's destructor
    // and no "~name" is recorded.
    Probe(Node& node, Events& events, std::string name, const std::function<void(Probe&)>& setUp = {})
        : Component(node), events(events), name(std::move(name)) {
        if (setUp) setUp(*this);
    }
    ~Probe() override { events.push_back("~" + name); }

    void record(const std::string& event) {
        // Recorded before the hook runs, so the event stays in the list even when the hook throws,
        // and whatever the hook causes comes after it.
        events.push_back(name + "." + event);
        if (event == hookedEvent) hook();
    }
    // Holds a single hook; a second call replaces the first.
    void when(std::string event, std::function<void()> call) {
        hookedEvent = std::move(event);
        hook = std::move(call);
    }

    void onEnable() override { record("enable"); }
    void onStart() override { record("start"); }
    void fixedUpdate(float) override { ++steps; }
    void update(float) override { record("update"); }
    void lateUpdate(float) override { record("late"); }
    void onFocus(bool focused) override { record(focused ? "focus" : "blur"); }
    void onPause(bool paused) override { record(paused ? "pause" : "resume"); }
    void onDisable() override { record("disable"); }
    void onDestroy() override { record("destroy"); }

    Events& events;
    std::string name, hookedEvent;
    std::function<void()> hook;
    int steps = 0;
};

using Lifecycle = Stage;

TEST_F(Lifecycle, CallsComeInTheOrderAddedWheneverTheNodesAreShown) {
    open("<node id='a' active='false'/><node id='b'/>");
    node("a").add<Probe>(events, "a");
    node("b").add<Probe>(events, "b");
    run();
    EXPECT_THAT(taken(), ElementsAre("b.enable", "b.start", "b.update", "b.late"));

    engine.setPaused(true);
    run();
    engine.setPaused(false);
    EXPECT_THAT(taken(), ElementsAre("b.blur", "b.pause", "b.focus", "b.resume"));

    node("a").show();
    run();
    // "a" was shown last but added first, so it leads within each phase, and the updates of both
    // come before either late update.
    EXPECT_THAT(taken(), ElementsAre("a.enable", "a.start", "a.update", "b.update", "a.late", "b.late"));

    get<Probe>("a").setEnabled(false);
    node("b").hide();
    node("b").show();
    run();
    // Showing "b" again enables it without a second start.
    EXPECT_THAT(taken(), ElementsAre("a.disable", "b.disable", "b.enable", "b.update", "b.late"));
}

TEST_F(Lifecycle, TheClockScalesCapsAndPauses) {
    const Probe& probe = open().add<Probe>(events, "p");
    run(60);
    // Sixty frames make one second here, which gives 50 fixed steps; at double speed the next 60
    // frames add 100.
    EXPECT_EQ(probe.steps, 50);
    engine.setTimeScale(2);
    run(60);
    EXPECT_EQ(probe.steps, 150);
    engine.setTimeScale(1);
    engine.frame(10);
    // The scaled clock takes at most a third of a second from one frame, however long that frame
    // was.
    EXPECT_FLOAT_EQ(engine.clock().elapsed, 1.0f / 3);
    EXPECT_FLOAT_EQ(engine.clock().frameTime, 10) << "a clock kept by a server too counts the whole frame";
    engine.setPaused(true);
    engine.frame(5);
    // Game time is 1 + 2 + 1/3, with the paused frame left out. Real time counts everything
    // unscaled: 1 + 1 + 10 + 5 = 17.
    EXPECT_NEAR(engine.clock().time, 3.333, 0.001);
    EXPECT_NEAR(engine.clock().realTime, 17, 0.001);
    engine.setPaused(false);
    engine.frame(30);  // a host that gives the first frame after a pause the whole time away
    EXPECT_FLOAT_EQ(engine.clock().frameTime, 1.0f / 3) << "the time away is no frame's length";
    engine.frame(2);
    EXPECT_FLOAT_EQ(engine.clock().frameTime, 2);
}

TEST_F(Lifecycle, ADestroyedNodeLeavesAtOnceAndIsFreedWithTheFrame) {
    open("<node id='a'><node id='b'/></node><node id='c'/>");
    const Ref<Node> inner = node("b");
    node("a").add<Probe>(events, "a").when("update", [&] {
        node("a").destroy();
        EXPECT_EQ(scene().root().tryFind("a"), nullptr);
        // The reference still holds during the frame, with the node marked as destroyed; it turns
        // empty once the frame has freed it.
        EXPECT_TRUE(inner && inner->isDestroyed());
    });
    node("b").add<Probe>(events, "b").when("destroy", [&] { node("c").destroy(); });
    node("c").add<Probe>(events, "c").setEnabled(false);
    taken();
    run();
    // Disabling goes from parent to child, destroying from child to parent. "b" gets no update
    // because its parent went first, and "c", already disabled, gets destroy without another
    // disable. Destructors run last, in the reverse of the order added.
    EXPECT_THAT(taken(), ElementsAre("a.start", "b.start", "a.update", "a.disable", "b.disable", "b.destroy",
                                     "a.destroy", "c.destroy", "~c", "~b", "~a"));
    EXPECT_FALSE(inner);
}

TEST_F(Lifecycle, CallbacksMayUndoWhatCausedThemAndMayThrow) {
    open("<node id='top' active='false'><node id='a'/><node id='b'/></node>");
    Probe& first = node("a").add<Probe>(events, "a");
    node("b").add<Probe>(events, "b");
    // Hides the parent while it is still being shown, so "b" must not be enabled at all.
    first.when("enable", [&] { node("top").hide(); });
    node("top").show();
    run();
    EXPECT_THAT(taken(), ElementsAre("a.enable", "a.disable"));

    first.when("update", [] { throw std::runtime_error("broken"); });
    node("top").show();
    run();
    // An exception in one component's update is reported as a problem and does not keep the next
    // component from its turn.
    EXPECT_THAT(taken(), testing::Contains("b.update"));
    EXPECT_THAT(takenProblems(), ElementsAre("broken"));
}

TEST_F(Lifecycle, ClosingUnwindsConstructionAndCallsNoListener) {
    open("<touch id='card' size='200'/>");
    Probe& outer = scene().add<Probe>(events, "outer", [&](Probe&) { node("card").add<Probe>(events, "inner"); });
    // Starts new work while the scene is closing; neither the routine nor the tween's completion
    // may be heard, nor the end of the drag left open below.
    outer.when("disable", [&] {
        outer.after(0, note("routine"));
        tweenAlpha(node("card"), 0, 0).onComplete(note("tween")).complete();
    });
    get<Touchable>("card").onDragEnd.add(note("drag end"));
    engine.pointerDown({500, 500});
    engine.pointerMove({600, 500});
    run();
    taken();
    open();
    // "inner" is added while the constructor of "outer" is still running, so it is complete first.
    // It is therefore disabled first, but destroyed and freed last.
    EXPECT_THAT(taken(),
                ElementsAre("inner.disable", "outer.disable", "outer.destroy", "inner.destroy", "~outer", "~inner"));
}

TEST_F(Lifecycle, AFailedConstructorTakesItsWorkWithIt) {
    open("<template name='Key'><button id='key'/></template>");
    const auto failLate = [&](Probe& self) {
        self.after(0, note("routine"));
        tweenValue(scene().root(), 0, 1, 1, note("tween"));
        scene().root().instantiate("Key").add<Probe>(events, "inner").after(0, note("inner routine"));
        // The failing lookup comes last, when routines, a tween and a component on another node
        // already exist and have to be undone.
        node("missing");
    };
    EXPECT_THROW(scene().add<Probe>(events, "outer", failLate), SceneError);
    EXPECT_EQ(node("key").tryGet<Probe>(), nullptr);
    run(2);
    // "inner" is freed without disable or destroy, and no routine or tween reports. The
    // instantiated node itself stays, with its button but without the probe.
    EXPECT_THAT(taken(), ElementsAre("inner.enable", "~inner"));
    EXPECT_NE(node("key").tryGet<Button>(), nullptr);
}

TEST_F(Lifecycle, ASceneThatCannotBeAssembledQuits) {
    engine.registerScene("text", [](Scene& opened) { opened.find("board"); });
    engine.openSceneText("<scene reference='1920 1080'/>");
    // A failure while a registered scene is being set up ends in a reported problem and a quit,
    // whereas an unknown scene name throws to the caller.
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_EQ(host.orientation, Orientation::Landscape);
    EXPECT_THAT(takenProblems(), ElementsAre(HasSubstr("scene text: the root has no node \"board\"")));
    EXPECT_THROW(engine.openScene(nullptr, "unknown"), SceneError);
}

TEST_F(Lifecycle, MessagesWaitOutAPause) {
    open().onMessage("headset").add([&](const std::string& text) { events.push_back(text); });
    // Sent before the pause but not yet delivered, so it waits as well and must still arrive ahead
    // of "off".
    engine.message("headset", "on");
    engine.setPaused(true);
    engine.message("headset", "off");
    run();
    EXPECT_THAT(events, IsEmpty());
    engine.setPaused(false);
    run();
    EXPECT_THAT(events, ElementsAre("on", "off"));
}

}  // namespace
}  // namespace mg::test
