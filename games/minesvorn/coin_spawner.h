#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace mg::minesvorn {

// Lengths are world units, and times seconds.
struct CoinMotion {
    float popUpSpeed = 1;  // pop-ups a second
    float popUpHeight = 3;
    float duration = 2;  // of the flight
    float delayBeforeMove = 1;
    float destroyAnimationDuration = 1;
};

// One coin: it pops up, flies to the target on a curve of its own, and shrinks away.
class Coincollector : public Component {
public:
    // The coin is gone as soon as `Pause` is set.
    Coincollector(Node& coin, Node& target, CoinMotion motion, const bool& Pause);

    void onStart() override { start(StartMovement()); }
    void update(float) override;

    Vec2 positionOffset;  // from the target

private:
    Routine StartMovement();

    Node& targetPosition;
    CoinMotion motion_;
    const bool& Pause;
    Vec2 originalPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

// Releases a burst of coins, one after another, whenever its node is shown. Its values are the node's data.
class CoinSpawner : public Component {
public:
    CoinSpawner(Node& node, Node& target, const bool& Pause);

    void onEnable() override;
    void onDisable() override;

private:
    Routine MoveCoinsFIFO();

    Node& targetPosition;
    const bool& Pause;
    Node* spawnPoint = node().tryFind("spawnPoint");
    int numberOfCoins;
    float spawnRadius;
    float spawnInterval;
    CoinMotion motion_;
    std::deque<Ref<Node>> coinQueue;
};

}  // namespace mg::minesvorn
