#pragma once

#include "games/tictactoe/global_params.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::tictactoe {

// The ring and the number that count a turn down.
class TurnClock : public Component {
public:
    TurnClock(Node& root, GlobalParams& params) : Component(root), params(params) {}

    void run() { StartPlayerTurnTimer = true; }
    void stop();
    // Picks the turn up after a reconnection, a second short for the time that the snapshot was on its way.
    void resume(float secondsLeft);
    bool isAlmostOver() const;

    void update(float elapsed) override;

    Signal<> onLastSecond;  // a tap would no longer reach the server in time

private:
    GlobalParams& params;
    bool StartPlayerTurnTimer = false;
    Image& _loader = bind("_loader");
    Text& TurnTimeText = bind("TurnTimeText");
};

// The countdown before play begins.
class PreGameStart : public Widget {
public:
    PreGameStart(Node& panel, GlobalParams& params) : Widget(panel), params(params) {}

    void update(float elapsed) override;

private:
    GlobalParams& params;
    Text& _searchingTimer = bind("_searchingTimer");
};

}  // namespace mg::tictactoe
