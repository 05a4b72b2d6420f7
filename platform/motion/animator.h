#pragma once

#include "platform/scene/component.h"

namespace mg {

struct Animation;
struct AnimationState;

// Plays the keyframe and sprite animations that the scene file gives its node. Being shown starts the initial state;
// disabling it freezes the picture.
class Animator : public Widget {
public:
    explicit Animator(Node& node, std::shared_ptr<const Animation> animation = {});

    void play(std::string_view state);    // from its start; throws SceneError for an unknown one
    void trigger(std::string_view name);  // plays the state that answers to it
    void stop();
    std::string_view state() const;  // empty when none plays
    bool done() const { return state().empty(); }

    float speed = 1;

    Signal<std::string_view> onEvent;
    Signal<std::string_view> onStateEnd;

    void onEnable() override;
    void onDisable() override;
    void update(float elapsed) override;
    void copyTo(Node& clone) const override;

private:
    void enter(const AnimationState& state);
    void pose(float seconds);
    bool announceEvents(float upTo);

    std::shared_ptr<const Animation> animation_;
    const AnimationState* playing_ = nullptr;
    std::vector<Ref<Node>> targets_;  // of the playing state's tracks
    double time_ = 0;
    size_t nextEvent_ = 0;
    int changes_ = 0;  // tells when a listener has played or stopped something
    bool startsWhenShown_ = true;
};

}  // namespace mg
