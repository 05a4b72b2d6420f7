/*
 * Checks tweens, sequences and the animator by stepping a real engine one sixtieth of a second at
 * a time and comparing positions and recorded events with values worked out by hand. Callbacks
 * append to the event list that Stage owns, and taken() empties it between the parts of a test.
 * Expected positions follow from exact frame counts, so a changed duration also changes the run()
 * calls after it.
 */
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "stage.h"

namespace mg::test {
namespace {

class Tweens : public Stage {
protected:
    Tween slide(float x, float seconds) { return tweenPosition(pawn, {x, 0}, seconds).ease(Ease::Linear); }

    // The reference dies with its scene, so a test that destroys the node or opens another scene
    // must not use it afterwards.
    Node& pawn = open("<node id='pawn'/>").find("pawn");
};

TEST_F(Tweens, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        // Starts below 0 and ends above 1, so a jump at either end of the range fails too.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(eased(Ease(ease), t), eased(Ease(ease), t + 0.001f), 0.02) << ease << " at " << t;
        }
    }
}

TEST_F(Tweens, StartFromWhatTheyFindAndLandExactly) {
    const Tween tween = slide(0.7f, 0.5f).delay(0.5f).onComplete(note("done"));
    run(10);
    pawn.setPosition({100.7f, 0});
    // That makes 45 frames: 30 of delay and 15 of the 30-frame slide. The start is read when the
    // delay ends, so halfway from 100.7 to 0.7 is 50.7.
    run(35);
    EXPECT_THAT(pawn.position(), Near(50.7, 0));
    EXPECT_EQ(framesUntil([&] { return tween.done(); }), 15);
    EXPECT_EQ(pawn.position().x, 0.7f);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Tweens, LoopKillAndComplete) {
    Tween endless = slide(60, 1).loop(-1, true).onComplete(note("endless"));
    // 200 frames are 3.33 passes; the fourth runs backwards, so the pawn is a third of the way
    // from 60 to 0, at 40.
    run(200);
    endless.kill();
    run(10);
    EXPECT_THAT(pawn.position(), Near(40, 0));

    Tween hurried = slide(9, 5).delay(1).onComplete(note("hurried"));
    hurried.complete();
    hurried.complete();
    EXPECT_EQ(pawn.position().x, 9);
    EXPECT_FALSE(isTweening(pawn));

    Tween orphan = slide(0, 0).onComplete(note("orphan"));
    // Destroyed before the tween had a frame, so neither run() nor the later complete() may report
    // it.
    pawn.destroy();
    run();
    open();
    orphan.complete();
    EXPECT_THAT(events, ElementsAre("hurried"));
}

TEST_F(Tweens, CallbacksMayKillStartAndDestroy) {
    // The callback refers to the variable being initialised, which holds only because it first
    // runs in a later frame.
    Tween self = tweenValue(pawn, 0, 1, 1, [&](float) { self.kill(); });
    slide(1, 0).onComplete([&] {
        killTweens(scene());
        for (int i = 0; i < 50; ++i) slide(2, 0).onComplete([&] { pawn.destroy(); });
    });
    tweenValue(pawn, 0, 1, 1, note("killed before its turn"));
    tweenValue(scene().root(), 0, 1, 1, note("killed before its turn"));
    run(3);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(scene().root().childCount(), 0);
}

TEST_F(Tweens, SequencesPlayInOrderHoweverLongTheFrame) {
    const auto make = [&] {
        pawn.setPosition({});
        Sequence sequence(pawn);
        // The fade outlasts the slide, so this step takes 0.2 s; with the wait and the last slide
        // a pass is 0.4 s, or 24 frames.
        sequence.then(slide(10, 0.1f)).with(tweenAlpha(pawn, 0, 0.2f)).call(note("half")).wait(0.1f);
        sequence.then(slide(30, 0.1f).onComplete(note("part"))).onComplete(note("all"));
        return sequence;
    };
    make();
    run(21);
    EXPECT_THAT(pawn.position(), Near(20, 0));
    EXPECT_THAT(taken(), ElementsAre("half"));
    run(3);
    EXPECT_THAT(taken(), ElementsAre("part", "all"));

    make().complete();
    EXPECT_THAT(taken(), ElementsAre("half", "part", "all"));
    EXPECT_EQ(pawn.position().x, 30);

    make().loop(2);
    // Three frames into the second pass, which starts from 0 again and not from 30: half of the
    // first slide gives 5.
    run(27);
    EXPECT_THAT(pawn.position(), Near(5, 0));
    run(21);
    EXPECT_THAT(taken(), ElementsAre("half", "part", "half", "part", "all"));

    make().loop(2, true);
    // Three frames into the way back, halfway through the last slide in reverse, from 30 towards
    // 10.
    run(27);
    EXPECT_THAT(pawn.position(), Near(20, 0));
    run(21);
    EXPECT_THAT(pawn.position(), Near(0, 0));
    taken();

    make().kill();
    run(30);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(isTweening(pawn));
}

TEST_F(Tweens, OverlappingPunchesSettleWhereTheFirstBegan) {
    for (int i = 0; i < 2; ++i) {
        // The second punch starts while the scale is still displaced; taking that as its resting
        // scale would leave the node off 1.
        punchScale(pawn, {0.5f, 0.5f}, 1);
        run(7);
        EXPECT_GT(pawn.scale().x, 1.3f);
    }
    run(60);
    EXPECT_EQ(pawn.scale(), (Vec2{1, 1}));
}

using Animators = Stage;

TEST_F(Animators, PlayStatesWithEventsFreezeAndRestartWhenShown) {
    open(R"(<node id="dice"><node id="face"/><animator initial="idle">
      <state name="idle" loop="true"><track property="y" keys="0:0 1:60"/></state>
      <state name="roll" seconds="0.5" trigger="Roll" next="idle">
        <track target="face" property="active" keys="0:0 0.25:1"/><event at="0.4" name="landed"/>
      </state></animator></node>)");
    Animator& dice = get<Animator>("dice");
    dice.onEvent.add([&](std::string_view name) { events.emplace_back(name); });
    dice.onStateEnd.add([&](std::string_view name) { events.emplace_back(name); });
    run(70);
    dice.setEnabled(false);
    run(10);
    dice.setEnabled(true);
    run(5);
    // The ten disabled frames do not count: 75 frames of a 60-frame loop leave 15, at one unit a
    // frame.
    EXPECT_THAT(dice.node().position(), Near(0, 15));

    dice.trigger("Roll");
    EXPECT_EQ(framesUntil([&] { return node("face").isShown(); }), 15);
    EXPECT_EQ(framesUntil([&] { return dice.state() == "idle"; }), 15);
    EXPECT_THAT(taken(), ElementsAre("landed", "roll"));

    dice.onEvent.add([&](std::string_view) { dice.hide(); });
    dice.play("roll");
    // One frame now covers a whole second, longer than the roll, yet hiding at 0.4 s stops it
    // before its end is reported.
    engine.setTimeScale(60);
    run();
    dice.show();
    EXPECT_THAT(taken(), ElementsAre("landed"));
    EXPECT_EQ(dice.state(), "idle");
    EXPECT_THROW(dice.play("unknown"), SceneError);
}

}  // namespace
}  // namespace mg::test
