/*
 * Plays a burst of coins. Enabling the spawner creates them all, hidden and already placed, and a
 * routine then shows them one at a time. Each coin has a routine of its own that waits, pops up,
 * flies along a Bezier curve, shrinks and destroys the node. The spawner and its coins share the
 * target and the Pause flag by reference, so both must outlive them.
 */
#include "games/minesvorn/coin_spawner.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::minesvorn {
namespace {

float valueOf(const Node& node, std::string_view name, float fallback) {
    return node.hasData(name) ? parseFloat(node.data(name)) : fallback;
}

Vec2 randomBend(Random& random) {
    return {static_cast<float>(random.below(10) - 5), static_cast<float>(random.below(4) + 1)};
}

// The x of a point inside the unit sphere. The camera looks along z, so depth does not show.
float randomSpread(Random& random) {
    // Points are drawn in the cube around the sphere and thrown away until one falls inside. The
    // sphere fills about 52% of the cube, so two tries are enough on average. The x that results
    // lies near the middle more often than an even draw would.
    for (;;) {
        const float x = random.between(-1, 1), y = random.between(-1, 1), z = random.between(-1, 1);
        if (x * x + y * y + z * z <= 1) return x;
    }
}

}  // namespace

Coincollector::Coincollector(Node& coin, Node& target, CoinMotion motion, const bool& Pause)
    : Component(coin), targetPosition(target), motion_(motion), Pause(Pause), originalPosition(coin.worldPosition()) {
    // Both bends are taken around the halfway point as it is now. The end of the flight is read
    // afresh each frame, but the bends do not move with the target.
    const Vec2 middle = lerp(originalPosition, target.worldPosition(), 0.5f);
    controlPoint1 = middle + randomBend(engine().random());
    controlPoint2 = middle + randomBend(engine().random());
}

void Coincollector::update(float) {
    if (Pause) node().destroy();
}

Routine Coincollector::StartMovement() {
    const Clock& clock = engine().clock();
    const Vec2 popUpPosition = originalPosition + Vec2{0, motion_.popUpHeight};
    co_await seconds(motion_.delayBeforeMove);

    for (float popUpProgress = 0; popUpProgress < 1;) {
        popUpProgress += clock.elapsed * motion_.popUpSpeed;
        // The last step usually overshoots, say from 0.99 to 1.006, and the clamp keeps the coin
        // from rising past its top.
        node().setWorldPosition(lerp(originalPosition, popUpPosition, std::min(popUpProgress, 1.0f)));
        co_await nextFrame();
    }
    for (float t = 0; t < 1;) {
        t += clock.elapsed / motion_.duration;
        // Read each frame, so the coin still arrives when the target moves during the flight.
        const Vec2 target = targetPosition.worldPosition() + positionOffset;
        node().setWorldPosition(cubicBezier(popUpPosition, controlPoint1, controlPoint2, target, t));
        co_await nextFrame();
    }
    // Kept before the loop, because the loop overwrites the node's scale and each step must shrink
    // from the full size.
    const Vec2 fullScale = node().scale();
    for (float s = 0; s < 1;) {
        s += clock.elapsed / motion_.destroyAnimationDuration;
        node().setScale(fullScale * std::max(1 - s, 0.0f));
        co_await nextFrame();
    }
    node().destroy();
}

CoinSpawner::CoinSpawner(Node& node, Node& target, const bool& Pause)
    : Component(node),
      targetPosition(target),
      Pause(Pause),
      numberOfCoins(truncateToInt(valueOf(node, "numberOfCoins", 5))),
      spawnRadius(valueOf(node, "spawnRadius", 5)),
      spawnInterval(valueOf(node, "spawnInterval", 1)) {
    // motion_ already holds its defaults here, so each field serves as its own fallback and stays
    // as it is when the node has no such data.
    motion_.popUpSpeed = valueOf(node, "popUpSpeed", motion_.popUpSpeed);
    motion_.popUpHeight = valueOf(node, "popUpHeight", motion_.popUpHeight);
    motion_.duration = valueOf(node, "duration", motion_.duration);
    motion_.delayBeforeMove = valueOf(node, "delayBeforeMove", motion_.delayBeforeMove);
    motion_.destroyAnimationDuration = valueOf(node, "destroyAnimationDuration", motion_.destroyAnimationDuration);
}

void CoinSpawner::onEnable() {
    if (!spawnPoint) return engine().log().error("Spawn Point is not assigned.");
    for (int i = 0; i < numberOfCoins; ++i) {
        Node& coin = node().instantiate("Coin");
        coin.hide();
        // The coin takes its starting point in its constructor, so it must be placed before the
        // component is added. The spread is sideways only, up to spawnRadius either way.
        coin.setWorldPosition(spawnPoint->worldPosition() + Vec2{randomSpread(engine().random()) * spawnRadius, 0});
        coin.add<Coincollector>(targetPosition, motion_, Pause);
        coinQueue.emplace_back(coin);
    }
    start(MoveCoinsFIFO());
}

// What is left of a burst must not turn up in the next one.
void CoinSpawner::onDisable() {
    // The release routine stops first, so that it cannot go on working through a queue that is
    // being emptied.
    stopRoutines();
    coinQueue.clear();
    for (Node* coin : node().findAll("coin")) coin->destroy();
}

// The first coin shows at once and the wait follows each release: 5 coins at an interval of 1 have
// the last one out after 4 seconds.
Routine CoinSpawner::MoveCoinsFIFO() {
    while (!coinQueue.empty()) {
        coinQueue.front()->show();
        coinQueue.pop_front();
        co_await seconds(spawnInterval);
    }
}

}  // namespace mg::minesvorn
