/*
 * Turns an animator element into an Animation and adds an Animator that plays it to the node.
 * addAnimator() reads the states, each state reads its events and tracks, and a track holds either
 * timed keys or a list of sprites. Names of states are checked once all are read, so a state may
 * lead to one further down. Each Attributes object must be finished after its last read, because
 * finish() complains about whatever was not asked for. The node receives its Animator only when
 * every check has passed.
 */
#include <fmt/format.h>

#include "platform/motion/animation.h"
#include "platform/motion/animator.h"
#include "platform/scene/attributes.h"
#include "platform/scene/scene_builder.h"

namespace mg {
namespace {

Ease readEase(Attributes& attributes) {
    using enum Ease;
    return attributes.choice("ease", Linear,
                             {{"Linear", Linear},
                              {"InSine", InSine},
                              {"OutSine", OutSine},
                              {"InOutSine", InOutSine},
                              {"InQuad", InQuad},
                              {"OutQuad", OutQuad},
                              {"InOutQuad", InOutQuad},
                              {"InCubic", InCubic},
                              {"OutCubic", OutCubic},
                              {"InOutCubic", InOutCubic},
                              {"OutQuart", OutQuart},
                              {"OutExpo", OutExpo},
                              {"InBack", InBack},
                              {"OutBack", OutBack},
                              {"InOutBack", InOutBack},
                              {"OutBounce", OutBounce},
                              {"OutElastic", OutElastic}});
}

void readKeys(Attributes& attributes, AnimationTrack& track) {
    using enum AnimationTrack::Property;
    // Asked for first because choice() is given x as its fallback, and a track that names no
    // property should fail instead of moving x.
    attributes.required("property");
    track.property = attributes.choice("property", X,
                                       {{"x", X},
                                        {"y", Y},
                                        {"scale", Scale},
                                        {"scale-x", ScaleX},
                                        {"scale-y", ScaleY},
                                        {"rotation", Rotation},
                                        {"alpha", Alpha},
                                        {"amount", Amount},
                                        {"active", Active}});
    track.ease = readEase(attributes);
    // Each word is time:value, so "0:1 0.5:false" gives the keys (0, 1) and (0.5, 0). The words
    // true and false are accepted for every property, not just for active.
    for (const std::string_view key : attributes.words("keys")) {
        const size_t colon = key.find(':');
        if (colon == std::string_view::npos) attributes.reject("keys");
        const std::string_view value = key.substr(colon + 1);
        track.keys.push_back({attributes.toNumber("keys", key.substr(0, colon)),
                              value == "true"    ? 1
                              : value == "false" ? 0
                                                 : attributes.toNumber("keys", value)});
    }
    // At least one key is needed, and times may not go back, though two keys may share a time.
    // readState() relies on this order when it takes the last key as the end of the track.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time))
        attributes.reject("keys");
}

AnimationTrack readTrack(const Element& element, Attributes& attributes, Node& node) {
    AnimationTrack track{.target = std::string(attributes.text("target").value_or(""))};
    if (element.name == "track") {
        readKeys(attributes, track);
    } else {
        track.frames = attributes.sprites("sprites");
        if (track.frames.empty()) attributes.reject("sprites");
    }
    // The target is looked up while the animator is being read, so the node it names must already
    // exist by then. An empty target skips the check.
    if (!track.target.empty() && !node.tryFind(track.target)) attributes.reject("target");
    return track;
}

AnimationState readState(const Element& element, Node& node) {
    if (element.name != "state") element.fail(fmt::format("unknown element <{}> in an animator", element.name));
    Attributes attributes(element);
    AnimationState state{.name = std::string(attributes.required("name")),
                         .trigger = std::string(attributes.text("trigger").value_or("")),
                         .next = std::string(attributes.text("next").value_or("")),
                         .loops = attributes.flag("loop")};
    // The latest key of all tracks, which is the state's length unless `seconds` is given. Tracks
    // ending at 0.4 and 1.2 make it 1.2; sprite frames and events do not lengthen it.
    float lastKey = 0;
    for (const Element& child : element.children) {
        // Given the scene, unlike the state's own attributes, because a frames element looks up
        // sprites through it.
        Attributes own(child, &node.scene());
        if (child.name == "event") {
            state.events.push_back({own.number("at", 0), std::string(own.required("name"))});
        } else if (child.name == "track" || child.name == "frames") {
            const AnimationTrack& track = state.tracks.emplace_back(readTrack(child, own, node));
            if (!track.keys.empty()) lastKey = std::max(lastKey, track.keys.back().time);
        } else {
            child.fail(fmt::format("unknown element <{}> in a state", child.name));
        }
        own.finish();
    }
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(state.events, {}, &AnimationState::Event::time);
    // Read after the children because its fallback comes from them. A negative length becomes 0.
    state.seconds = std::max(0.0f, attributes.number("seconds", lastKey));
    attributes.finish();
    return state;
}

}  // namespace

void addAnimator(const Element& element, Node& node) {
    const auto animation = std::make_shared<Animation>();
    Attributes attributes(element);
    animation->initial = attributes.text("initial").value_or("");
    attributes.finish();
    for (const Element& child : element.children) animation->states.push_back(readState(child, node));

    const auto check = [&](const std::string& name) {
        // An empty name passes, since both `initial` and `next` may be left out.
        if (name.empty() || std::ranges::count(animation->states, name, &AnimationState::name) > 0) return;
        element.fail(fmt::format("no state \"{}\"", name));
    };
    check(animation->initial);
    // Has to wait until the loop above has read every state, or a `next` that names a later one
    // would be refused.
    for (const AnimationState& state : animation->states) check(state.next);
    node.add<Animator>(animation);
}

}  // namespace mg
