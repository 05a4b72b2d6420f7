#pragma once

#include <vector>

#include "platform/motion/tween.h"

namespace mg {

class Log;

// One tween or sequence. Times are seconds.
struct TweenState {
    enum class Punch { None, Scale };

    struct Part {
        std::shared_ptr<TweenState> tween;
        double start;
    };

    TweenState(Node* node, Log& log, long serial, double duration)
        : node(node), log(log), serial(serial), duration(duration) {}

    double length() const;  // with its delay and loops
    // Plays on to that time since it was made, with every call that falls due.
    void playTo(double time);
    void complete();
    void kill();

    Node* node;  // good until it is killed
    Log& log;
    long serial;
    double duration;
    double delay = 0;
    double age = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool backAndForth = false;
    Punch punch = Punch::None;

    std::function<void()> begin;       // notes the value to start from
    std::function<void(float)> apply;  // from 0 to 1
    std::function<void()> onComplete;
    std::vector<Part> parts;

    double cycle = 0;
    bool nested = false;  // its sequence plays it, and may play it again
    bool begun = false;
    bool finished = false;
    bool killed = false;

private:
    struct Place {
        double cycle;
        float fraction;
        bool atEnd;
    };

    Place placeAt(double time) const;
    bool runsBackwards(double inCycle) const;
    void show(double inCycle, float fraction, bool withCalls);
    void pose(double time);
    void rewind();
};

// Plays a scene's tweens, in the order they were made.
class TweenPlayer {
public:
    explicit TweenPlayer(Log& log) : log_(log) {}

    std::shared_ptr<TweenState> add(Node& node, float seconds);
    void advance(float seconds);
    void killIf(const std::function<bool(const TweenState&)>& chosen);
    void clear();
    const std::vector<std::shared_ptr<TweenState>>& all() const { return tweens_; }

private:
    void sweep();

    Log& log_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace mg
