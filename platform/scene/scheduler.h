#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace mg {

class Component;
class Log;
struct Clock;

// Seconds. Frame lengths are floats, so thirty sixtieths may fall a hair short of a half.
inline constexpr double kTimeTolerance = 1e-4;

// Resumes a scene's routines, in the order they were started.
class Scheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

    Task start(Component& owner, Routine routine);
    void resume(Moment moment);
    void stopOwnedBy(const Component& owner);
    void stopDoomed();

private:
    const Clock& clock_;
    Log& log_;
    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace mg
