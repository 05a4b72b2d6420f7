#pragma once

#include "platform/scene/component.h"

namespace mg {

// Plays the keyframe and sprite animations that the scene file gives its node. Being shown starts the initial state;
// disabling it freezes the picture.
class Animator : public Widget {
public:
    using Widget::Widget;

    void play(std::string_view state);    // from its start; throws SceneError for an unknown one
    void trigger(std::string_view name);  // plays the state that answers to it
    void stop();
    std::string_view state() const;  // empty when none plays
    bool done() const { return state().empty(); }

    float speed = 1;

    Signal<std::string_view> onEvent;
    Signal<std::string_view> onStateEnd;
};

}  // namespace mg
