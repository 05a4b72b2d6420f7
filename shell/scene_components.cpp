/*
 * Small scene components that limit a text's width, place a node and log a decrypted text.
 */
#include "shell/scene_components.h"

#include "kit/cipher/text_cipher.h"
#include "platform/scene/engine.h"

namespace mg::shell {

void walletTextAlignment::update(float) {
    constexpr float kWidestDelta = -86;
    const Vec2 delta = textwidth.sizeDelta();
    // A delta of -50 is pulled in to -86, while -120 is already narrower and stays.
    if (delta.x > kWidestDelta) textwidth.setSizeDelta({kWidestDelta, delta.y});
}

void GetElementPosition::onStart() {
    node().setWorldPosition(targetPos.worldPosition() + Vec2{adjustmentValue, 0});
}

void Testdata::onStart() {
    if (const auto text = kit::dataCipher(engine()).Decrypt(stored_)) engine().log().info(*text);
}

}  // namespace mg::shell
