/*
 * Moves the rocket's node along its route and swaps its engine sound and sprites for a blast.
 * SetRocketState starts the fly routine, which advances a curve parameter by frame time and hands
 * it to placeAt, and that also tells the route how much trail to draw. StartFlyAway only stops the
 * sound and raises a flag, which the next update turns into the blast.
 */
#include "games/nimbar/rocket.h"

#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

// At 0.26 a second the parameter runs from 0 to 1 in about 3.8 seconds.
constexpr float speedModifier = 0.26f;  // of the curve parameter, a second

// In world units, and these a second.
constexpr float kHoverHeight = 0.15f;
constexpr float kSinkSpeed = 0.39f;
constexpr float kRiseSpeed = 0.4f;

}  // namespace

Rocket::Rocket(Node& node, const Values& values, Route& route)
    : Component(node), values(values), route(route), rocket_AudioS(engine().audio()) {
    placeAt(0);
    ResetClip();
    rocket_AudioS.play();
}

void Rocket::SetRocketState(RocketState state) {
    if (state == RocketState::START || state == RocketState::RUNNING) start(fly());
}

Routine Rocket::fly() {
    // The last step may carry tParam past 1. The route clamps it, so the rocket still stops at the
    // end of the curve.
    for (float tParam = 0; tParam < 1;) {
        if (values.GameState == RocketState::END) {
            onRoundOver();
            co_return;
        }
        tParam += engine().clock().elapsed * speedModifier;
        placeAt(tParam);
        co_await endOfFrame();
    }
}

void Rocket::placeAt(float t) {
    const Vec2 place = route.at(t);
    node().setAnchors({place, place});
    node().setRotation(route.headingAt(t));
    route.flown = t;
}

// Sinks to the hover height or just under it, then rises back. A rocket that starts below it skips
// the first loop.
Routine Rocket::bob() {
    const auto move = [this](float speed) {
        node().setWorldPosition(node().worldPosition() + Vec2{0, speed * engine().clock().elapsed});
    };
    while (node().worldPosition().y > kHoverHeight) {
        move(-kSinkSpeed);
        co_await nextFrame();
    }
    while (node().worldPosition().y < kHoverHeight) {
        move(kRiseSpeed);
        co_await nextFrame();
    }
}

void Rocket::StartFlyAway() {
    rocket_AudioS.stop();
    IsFlyAway = true;
}

void Rocket::ResetClip() {
    rocket_AudioS.setClip(scene().clip("engine"));
    rocket_AudioS.setLoop(true);
}

void Rocket::update(float) {
    // The exchange clears the flag as it reads it, so one StartFlyAway gives one blast.
    if (!std::exchange(IsFlyAway, false)) return;
    rocket_AudioS.setClip(scene().clip("blast"));
    rocket_AudioS.setLoop(false);
    rocket_AudioS.play();
    node().setSortingOrder(0);
    Blast.show();
    exhaust.hide();
    body.hide();
}

}  // namespace mg::nimbar
