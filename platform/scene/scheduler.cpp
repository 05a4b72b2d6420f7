/*
 * Runs coroutines on behalf of components. start runs a routine at once up to its first wait, and
 * resume, called with each kind of moment, carries on those whose wait is over. The awaiters only
 * write down in the RoutineRun what is awaited or which routine is now innermost, and its advance
 * loop acts on that. Stopping destroys the coroutine straight away, or once it has suspended if it
 * is executing, while the run stays listed until the end of the frame.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/engine.h"
#include "platform/scene/guarded.h"
#include "platform/scene/lifecycle.h"

namespace mg {

// A started routine, with the chain of routines that it awaits.
struct RoutineRun {
    enum class Awaits { Nothing, Time, Pending };

    // The awaiters find the run through this pointer in the promise, so a run must not move in
    // memory. An empty routine counts as stopped from the start.
    RoutineRun(Component& owner, Routine routine, const Clock& clock)
        : clock(clock), owner(&owner), root(std::move(routine)), innermost(root.handle_), stopped(!innermost) {
        if (innermost) innermost.promise().run = this;
    }

    // The lifetime is checked first, so done is not called on something that no longer exists.
    bool pendingIsDone() const { return (pending.lifetime && pendingAlive.expired()) || pending.done(pending.pending); }

    bool isDue(Scheduler::Moment moment) const {
        using enum Scheduler::Moment;
        // A routine that is executing may itself set off a resume, and must not be entered a
        // second time.
        if (stopped || executing) return false;
        if (awaits == Awaits::Pending) return moment == Frame && pendingIsDone();
        if (kind == Wait::Kind::FixedStep) return moment == FixedStep;
        if (kind == Wait::Kind::EndOfFrame) return moment == EndOfFrame;
        const double now = kind == Wait::Kind::RealSeconds ? clock.realTime : clock.time;
        // Even a wait of 0 seconds lasts until a later frame, since the frame has to have moved on
        // as well. The tolerance lets a wait end in the frame that falls short only by rounding.
        return moment == Frame && clock.frame > frame && now + kTimeTolerance >= until;
    }

    // Steps into and out of awaited routines in a loop, so that a long chain of them takes no stack.
    void advance(Log& log) {
        executing = true;
        awaits = Awaits::Nothing;
        while (!stopped && awaits == Awaits::Nothing) {
            innermost.resume();
            // Something that is already done does not cost a frame.
            if (awaits == Awaits::Pending && !stopped && pendingIsDone()) awaits = Awaits::Nothing;
            // If the routine has awaited a child, innermost is now that child and awaits is still
            // Nothing, so the next round steps into it.
            if (!innermost.done()) continue;
            // A failure with a parent is left for the parent's await_resume to throw again. It is
            // logged here only if no parent will run to receive it.
            if (const std::exception_ptr failure = innermost.promise().failure;
                failure && (stopped || !innermost.promise().parent)) {
                guarded(log, [&] { std::rethrow_exception(failure); });
            }
            innermost = innermost.promise().parent;
            if (!innermost) stopped = true;
        }
        executing = false;
        if (stopped) stop();
    }

    void stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so in that case advance calls stop
        // again once it has suspended.
        if (!executing) root = {};
    }

    const Clock& clock;
    Component* owner;  // good while it is not stopped
    Routine root;
    Routine::Handle innermost;
    bool stopped;
    bool executing = false;

    Awaits awaits = Awaits::Nothing;
    Wait::Kind kind = Wait::Kind::NextFrame;
    double until = 0;
    long frame = 0;
    Routine::promise_type::PendingAwaiter pending{};
    std::weak_ptr<void> pendingAlive;
};

void Routine::promise_type::TimeAwaiter::await_suspend(Handle waiting) const noexcept {
    RoutineRun& run = *waiting.promise().run;
    run.awaits = RoutineRun::Awaits::Time;
    run.kind = wait.kind;
    run.frame = run.clock.frame;
    // A negative wait counts as 0. At time 10 a wait of 1.5 seconds ends at 11.5.
    run.until =
        (wait.kind == Wait::Kind::RealSeconds ? run.clock.realTime : run.clock.time) + std::max(0.0f, wait.seconds);
}

void Routine::promise_type::PendingAwaiter::await_suspend(Handle waiting) const noexcept {
    RoutineRun& run = *waiting.promise().run;
    run.awaits = RoutineRun::Awaits::Pending;
    run.pending = *this;
    if (lifetime) run.pendingAlive = lifetime->watch();
}

void Routine::promise_type::ChildAwaiter::await_suspend(Handle waiting) const noexcept {
    // The child joins the same run and remembers who awaits it, so advance can return there when
    // the child is done.
    child.promise().run = waiting.promise().run;
    child.promise().parent = waiting;
    child.promise().run->innermost = child;
}

void Routine::promise_type::ChildAwaiter::await_resume() const {
    // Brings the child's exception out at the co_await, where the awaiting routine can catch it.
    if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

void Task::stop() {
    // The task does not keep the run alive, so this does nothing once the run has been dropped.
    if (const auto run = run_.lock()) run->stop();
}

bool Task::running() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

Task Scheduler::start(Component& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), clock_);
    // Listed before it first runs, so that stopOwnedBy and stopDoomed can find it even during that
    // first stretch.
    runs_.push_back(run);
    run->advance(log_);
    return Task(run);
}

void Scheduler::resume(Moment moment) {
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start more, which moves the vector
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.isDue(moment)) run.advance(log_);
    }
    // Stopped runs are removed only after the loop, since the loop goes by index.
    if (moment == Moment::EndOfFrame) std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void Scheduler::stopOwnedBy(const Component& owner) {
    // NOLINTNEXTLINE(modernize-loop-convert): a stopped routine's locals go, and their destructors may start more
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (runs_[i]->owner == &owner) runs_[i]->stop();
    }
}

void Scheduler::stopDoomed() {
    // NOLINTNEXTLINE(modernize-loop-convert): a stopped routine's locals go, and their destructors may start more
    for (size_t i = 0; i < runs_.size(); ++i) {
        // The owner is good only while the run is not stopped, so stopped is tested first. The
        // size is read anew each round to reach routines started by the destructors as well.
        if (!runs_[i]->stopped && runs_[i]->owner->internals().doomed) runs_[i]->stop();
    }
}

}  // namespace mg
