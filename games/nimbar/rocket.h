#pragma once

#include "games/nimbar/route.h"
#include "games/nimbar/values.h"
#include "platform/audio/audio.h"

namespace mg::nimbar {

// One flight's rocket. It flies its route at a steady rate, whatever the multiplier does, and then holds its place.
class Rocket : public Component {
public:
    Rocket(Node& node, const Values& values, Route& route);

    void SetRocketState(RocketState state);
    void StartFlyAway();  // it blows up in the next frame
    void ResetClip();
    void StartDownMove() { start(bob()); }

    void update(float elapsed) override;

    Signal<> onRoundOver;  // it found the round ended while it was still on its route

private:
    Routine fly();
    Routine bob();
    void placeAt(float t);

    const Values& values;
    Route& route;
    Node& Blast = bind("Blast");
    Node& exhaust = bind("exhaust");
    Node& body = bind("body");
    SoundSource rocket_AudioS;
    bool IsFlyAway = false;
};

}  // namespace mg::nimbar
