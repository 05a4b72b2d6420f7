/*
 * Moves the sky's texture while the rocket runs and swaps the picture on the way. In other states
 * the offset stands still, and only reset() takes it back to the start.
 */
#include "games/nimbar/background_handler.h"

#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::nimbar {
namespace {

constexpr float kSpaceBegins = 0.6f;  // from here on the two pictures are alike

}  // namespace

// mat1 is the picture that the node shows at construction, so renderer has to be declared before
// it.
BackgroundHandler::BackgroundHandler(Node& node, const Values& values)
    : Component(node),
      values(values),
      speed(parseFloat(node.data("speed"))),
      mat1(renderer.sprite()),
      mat2(scene().sprite(node.data("mat2"))) {}

void BackgroundHandler::fixedUpdate(float step) {
    if (values.GameState == RocketState::RUNNING) scrollTo(updatedBgChangeVal + step * speed);
}

void BackgroundHandler::scrollTo(float value) {
    updatedBgChangeVal = value;
    // Chosen anew on each call, so reset() also brings back the first picture. At a speed of 0.05
    // the swap comes after 0.6 / 0.05 = 12 seconds of flight.
    renderer.setSprite(value < kSpaceBegins ? mat1 : mat2);
    renderer.setTextureOffset({0, value});
}

}  // namespace mg::nimbar
