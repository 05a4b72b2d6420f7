#pragma once

#include "games/minesvorn/global_param.h"
#include "games/minesvorn/records.h"
#include "platform/motion/animator.h"

namespace mg::minesvorn {

// Another player's win, as a line of the ticker.
class UpdateUserPanelList : public Component {
public:
    UpdateUserPanelList(Node& node, const GlobalParam& params) : Component(node), params(params) {}

    void WinListPrint(const WinPlayerData& win);

private:
    const GlobalParam& params;
    Text& livePlayerCount = bind("livePlayerCount");
    Text& userdetail = bind("userdetail");
    Animator& anim = node().get<Animator>();
};

// Moves its node's children upwards, and starts each again from below after a rest at the top.
class AnimationForWinList : public Component {
public:
    using Component::Component;

    void update(float elapsed) override;

    float moveSpeed = 1;  // units a second
    Vec2 lowestPoint;
    float waitTime = 2;

private:
    Routine WaitAndPrint(Ref<Node> line);
};

}  // namespace mg::minesvorn
