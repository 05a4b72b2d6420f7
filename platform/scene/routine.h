#pragma once

#include <concepts>
#include <coroutine>
#include <exception>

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
};

// A handle to a started routine. Letting go of it does not stop the routine.
class Task {
public:
    void stop();  // also from inside the routine, which then ends at its next wait
    bool running() const;
    bool done() const { return !running(); }
};

}  // namespace mg
