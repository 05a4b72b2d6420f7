#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/motion/tween.h"

namespace mg {

// What an <animator> element says. Times are seconds.

struct AnimationTrack {
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Amount, Active, Frames };

    struct Key {
        float time;
        float value;
    };

    std::string target;  // empty for the animator's own node
    Property property = Property::Frames;
    Ease ease = Ease::Linear;
    std::vector<Key> keys;       // in order of time
    std::vector<Sprite> frames;  // spread evenly over the state
};

struct AnimationState {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    std::string trigger;
    std::string next;
    float seconds = 0;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;  // in order of time
};

struct Animation {
    std::string initial;
    std::vector<AnimationState> states;
};

}  // namespace mg
