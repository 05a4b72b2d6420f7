#pragma once

#include <string>

#include "platform/scene/component.h"

namespace mg::shell {

// Keeps a stretched text narrower than its parent by the room that an icon takes.
class walletTextAlignment : public Component {
public:
    walletTextAlignment(Node& node, Node& textwidth) : Component(node), textwidth(textwidth) {}

    void update(float) override;

private:
    Node& textwidth;
};

// Moves its node beside another as the scene starts. The shift is in world units.
class GetElementPosition : public Component {
public:
    GetElementPosition(Node& node, Node& targetPos, float adjustmentValue)
        : Component(node), targetPos(targetPos), adjustmentValue(adjustmentValue) {}

    void onStart() override;

private:
    Node& targetPos;
    float adjustmentValue;
};

// Sits on the launcher scene, which opens no socket, so it has nothing to do.
class ScoketEventListener : public Component {
public:
    using Component::Component;
};

// Logs what a cipher text holds, to try the data key against the host's.
class Testdata : public Component {
public:
    Testdata(Node& node, std::string stored) : Component(node), stored_(std::move(stored)) {}

    void onStart() override;

private:
    std::string stored_;
};

}  // namespace mg::shell
