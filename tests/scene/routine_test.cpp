/*
 * Checks coroutines started on components: how long each kind of wait lasts, how children hand
 * results and exceptions to their parent, and what happens when a routine is stopped or its owner
 * goes. The routines in the fixture push words into the shared event list, so a test reads the
 * order of resuming and unwinding from it. An exception that leaves a routine lands in the list of
 * problems, which must be taken or Stage fails the test.
 */
#include "platform/motion/animator.h"
#include "stage.h"

namespace mg::test {
namespace {

struct Flag {
    bool raised = false;
    bool done() const { return raised; }
};

struct Farewell {
    Events& events;
    ~Farewell() { events.push_back("unwound"); }
};

// Holds when a routine may co_await a T. A plain T is offered as a temporary and a T& as a named
// object, which is how the assertions tell the two apart.
template <class T>
constexpr bool kAwaitable = requires(Routine::promise_type promise) {
    promise.await_transform(std::declval<T>());
};
static_assert(kAwaitable<Wait> && kAwaitable<Flag&> && kAwaitable<const Flag&> && kAwaitable<Routine&>);
// Pending things and child routines must be named, since the waiting routine refers to them for as
// long as it is suspended.
static_assert(!kAwaitable<Flag> && !kAwaitable<const Flag> && !kAwaitable<Routine>);

class Routines : public Stage {
protected:
    // Both parameters are values, because they are read after the caller's full expression has
    // ended.
    Routine waitFor(Wait wait, std::string then = "done") {
        co_await wait;
        events.push_back(then);
    }
    template <class T>
    Routine waitUntil(const T& pending) {
        co_await pending;
        events.push_back("done");
    }
    Routine interrupted(std::function<void()> interrupt) {
        // Lives in the coroutine's frame, so it reports the unwinding whether the routine ends,
        // throws or is stopped.
        const Farewell farewell{events};
        co_await nextFrame();
        interrupt();
        events.push_back("carried on");
        co_await nextFrame();
        events.push_back("too far");
    }
    Routine around(Routine inner) {
        try {
            co_await inner;
            events.push_back("after");
        } catch (const std::runtime_error& failure) {
            events.push_back(failure.what());
        }
    }
    static Routine nothing() { co_return; }
    static Routine manyInARow() {
        // Each child finishes at once; resuming the parent by a nested call every time would use
        // up the stack.
        for (int i = 0; i < 100'000; ++i) {
            Routine step = nothing();
            co_await step;
        }
    }

    Component& owner = open("<node id='owner'/>").find("owner").add<Component>();
};

TEST_F(Routines, WaitsTakeTheirExactNumberOfFrames) {
    const std::tuple<Wait, float, int> cases[] = {
        {seconds(0.5f), 1, 30}, {seconds(0.1f), 1, 6},      {seconds(30), 1, 1800}, {seconds(0), 1, 1},
        {seconds(1), 2, 30},    {realSeconds(0.5f), 0, 30}, {nextFrame(), 0, 1},    {seconds(NAN), 1, 1}};
    // Routines go on while their node is hidden.
    owner.node().hide();
    for (const auto& [wait, scale, frames] : cases) {
        engine.setTimeScale(scale);
        const Task task = owner.start(waitFor(wait));
        EXPECT_EQ(framesUntil([&] { return task.done(); }), frames) << wait.seconds;
    }
}

TEST_F(Routines, EachWaitEndsAtItsOwnMomentOfTheFrame) {
    // Starts all three from inside a frame. The end of that frame is still to come, while the next
    // fixed step and the next frame belong to the following one, the step first.
    owner.after(0, [&] {
        owner.start(waitFor(nextFrame(), "frame"));
        owner.start(waitFor(nextFixedStep(), "step"));
        owner.start(waitFor(endOfFrame(), "end"));
    });
    run();
    EXPECT_THAT(taken(), ElementsAre("end"));
    run();
    EXPECT_THAT(taken(), ElementsAre("step", "frame"));
}

TEST_F(Routines, RepeatingCallsKeepTheirBeatThroughFailures) {
    int calls = 0;
    owner.every(0.04f, [&] {
        if (++calls == 3) throw std::runtime_error("once");
    });
    run(600);
    // 600 frames are 10 s, and 10 / 0.04 = 250. Rounding each beat up to whole frames would take 3
    // frames a call and give only 200.
    EXPECT_EQ(calls, 250);
    EXPECT_THAT(takenProblems(), ElementsAre("once"));
}

TEST_F(Routines, PendingThingsArePolled) {
    Flag flag;
    const Task task = owner.start(waitUntil(flag));
    run(3);
    flag.raised = true;
    // Raising the flag resumes nothing by itself; the next frame looks at it.
    EXPECT_TRUE(task.running());
    run();
    EXPECT_TRUE(task.done());
    EXPECT_TRUE(owner.start(waitUntil(flag)).done());
}

TEST_F(Routines, AnAwaitedComponentMayBeDestroyed) {
    open("<node id='dice'><animator initial='a'><state name='a' seconds='1' loop='true'/></animator></node>");
    // The waiting routine belongs to another component, so it survives the node and its wait ends
    // with the animator.
    scene().add<Component>().start(waitUntil(get<Animator>("dice")));
    node("dice").destroy();
    run(2);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Routines, ChildrenRunInsideTheirParentAndPassOnExceptions) {
    owner.start(around(waitFor(nextFrame())));
    owner.start(around(interrupted([] { throw std::runtime_error("caught"); })));
    owner.start(interrupted([] { throw std::runtime_error("uncaught"); }));
    run();
    EXPECT_THAT(taken(), ElementsAre("done", "after", "unwound", "caught", "unwound"));
    EXPECT_THAT(takenProblems(), ElementsAre("uncaught"));
    EXPECT_TRUE(owner.start(manyInARow()).done());
}

TEST_F(Routines, StoppedFromInsideTheyEndAtTheirNextWait) {
    Task task;
    // The last one destroys the owner, so nothing can be started on it afterwards.
    const std::function<void()> interruptions[] = {[&] { task.stop(); }, [&] { owner.stopRoutines(); },
                                                   [&] { owner.node().destroy(); }};
    for (const auto& interrupt : interruptions) {
        task = owner.start(around(interrupted(interrupt)));
        run(3);
        // A stop does not cut off the code that is running; it takes effect at the next co_await,
        // and the parent does not carry on either.
        EXPECT_THAT(taken(), ElementsAre("carried on", "unwound"));
        EXPECT_TRUE(task.done());
    }
}

TEST_F(Routines, FramesAreUnwoundBeforeTheirComponentsMembers) {
    struct Holder : Component {
        explicit Holder(Node& node) : Component(node) { start(hold()); }
        Routine hold() {
            const Farewell farewell{*own};
            co_await seconds(100);
        }
        // Runs before the members go. A routine still alive here would later write its farewell
        // into a list that has been freed.
        ~Holder() override { EXPECT_THAT(*own, ElementsAre("unwound")); }
        std::unique_ptr<Events> own = std::make_unique<Events>();
    };
    node("owner").add<Holder>();
    scene().add<Holder>();
    node("owner").destroy();
    run();
    // The handle outlives the scene that open() replaces, and must then read as done.
    const Task survivor = scene().add<Component>().after(1, note("late"));
    open();
    EXPECT_TRUE(survivor.done());
}

}  // namespace
}  // namespace mg::test
