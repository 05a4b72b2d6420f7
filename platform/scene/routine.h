#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/base/signal.h"

namespace mg {

// Anything that finishes in its own time: a request, a tween, a bundle load, a running routine.
template <class T>
concept Pending = requires(const T& pending) {
    { pending.done() } -> std::convertible_to<bool>;
};

struct Wait {
    enum class Kind { Seconds, RealSeconds, NextFrame, FixedStep, EndOfFrame };
    Kind kind;
    float seconds = 0;
};

constexpr Wait seconds(float count) {
    return {Wait::Kind::Seconds, count};
}  // follows the time scale
constexpr Wait realSeconds(float count) {
    return {Wait::Kind::RealSeconds, count};
}  // ignores it
constexpr Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}
constexpr Wait nextFixedStep() {
    return {Wait::Kind::FixedStep};
}
constexpr Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

struct RoutineRun;

// A function that can wait. It does nothing until a component starts it or another routine awaits it.
//
//     co_await seconds(1.5f);
//     auto request = network.get(url);
//     co_await request;
//     auto walk = walkTo(cell);   // another Routine: runs inside this one, and its exception arrives here
//     co_await walk;
//
// Only a Wait may be awaited as a temporary: g++ 12 destroys other temporaries in a co_await twice. Take parameters by
// value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// The awaiters hold nothing that needs destroying, and only note what is waited for: the run does all resuming.
struct Routine::promise_type {
    struct TimeAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle waiting) const noexcept;
        void await_resume() const noexcept {}
    };
    struct PendingAwaiter {
        const void* pending;
        bool (*done)(const void*);
        const Lifetime* lifetime = nullptr;  // a component counts as done once it is gone
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle waiting) const noexcept;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle waiting) const noexcept;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    TimeAwaiter await_transform(Wait wait) const { return {wait}; }
    ChildAwaiter await_transform(Routine& child) const { return {child.handle_}; }
    template <Pending T>
    PendingAwaiter await_transform(T& pending) const {
        PendingAwaiter awaiter{&pending, [](const void* it) -> bool { return static_cast<const T*>(it)->done(); }};
        if constexpr (std::derived_from<T, Lifetime>) awaiter.lifetime = &pending;
        return awaiter;
    }
    template <Pending T>
    void await_transform(const T&& temporary) const = delete;

    RoutineRun* run = nullptr;
    Handle parent;
    std::exception_ptr failure;
};

// A handle to a started routine. Letting go of it does not stop the routine.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    void stop();  // also from inside the routine, which then ends at its next wait
    bool running() const;
    bool done() const { return !running(); }

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace mg
