#pragma once

#include "games/rummy/table/second_ticker.h"
#include "games/rummy/table/toss_manager.h"
#include "games/rummy/table/turn_manager.h"

namespace mg::rummy {

// The table's clock: it runs the count-down of whichever phase the table is in, and gives up on a join that never ends.
class TimerManager : public TableComponent {
public:
    TimerManager(Node& node, TurnManager& turns, TossManager& toss, Panels& panels)
        : TableComponent(node), turnManager(turns), tossManagerRef(toss), panels_(panels) {}

    void UpdateWaitingTimerText();
    void UpdateTossTimerText();
    void UpdateSubmitTimerText();
    enum class Count { Waiting, Toss, Submit };
    // In a network callback that has just set this count-down from the news: this frame takes from it only the time
    // since the news came in.
    void toldByTheNews(Count count);
    // A count-down's value after the last stay in the background, which it uses up.
    float ManupulateTime(float previosCurrentTime, float updatedCurrentTime, bool isTurnTime);

    void update(float elapsed) override;

private:
    void runWaiting(float elapsed);
    void runToss(float elapsed);
    void runSubmit(float elapsed);
    void runJoiningWatchdog(float elapsed, std::string_view errorCode);

    TurnManager& turnManager;
    TossManager& tossManagerRef;
    Panels& panels_;
    Node& waitingLoaderGO = bind("waitingLoaderGO");
    Node& connectingToServerText = bind("connectingToServerText");
    Text& waitingTimeText = bind("waitingTimeText");
    Node& cardsDeclareToastGO = bind("cardsDeclareToastGO");
    Text& cardsDeclareToastText = bind("cardsDeclareToastText");
    Text& tossTimerText = bind("tossTimerText");
    SecondTicker waiting_, toss_, submit_, joining_;
    int joiningCheckMaxTimeValue = 10;  // ticks, for the connection and the server's answer together
};

}  // namespace mg::rummy
