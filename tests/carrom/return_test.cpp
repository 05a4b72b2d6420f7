#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

// The background stops the player's pocketing shot just after the man fell. The server does not wait for the report:
// it settles the shot on its own, gives the player the turn the pocket won, and that turn's clock has run below where
// the shot left the old one when the player comes back. The board the server shows is the shot's start with the man
// pocketed, as the prediction left it.
TEST(Return, ANewTurnAfterABackgroundThatStoppedTheShotIsPlayed) {
    Match match({.game = "carrom",
                 .serverOptions = choosing(Json::object({{"carrom.waitsForTheEndTurn", false},
                                                         {"carrom.settlesOnThePrediction", false},
                                                         {"carrom.clockRunsOn", false},
                                                         {"carrom.pauseBetweenTurns", 0},
                                                         {"carrom.snapshotLate", 0}}),
                                           coinsCount(3))});
    Player& me = match.player();
    const auto& params = me.engine().shared<carrom::GlobalParam>();
    waitForTurn(me);
    lineUp(match, 3);
    me.run(2);
    pocketLinedUp(me);
    me.waitUntil([&] { return !match.server.received("poting").empty(); }, 2, "the man's fall");
    ASSERT_TRUE(boardOf(me).isRolling());
    me.pause();
    me.run(15);
    me.resume();
    const Json snapshot = match.waitForSent("reconnectToGame", 2, 5).data;
    ASSERT_EQ(snapshot["currentTurnPlayer"], "player1");
    me.run(0.5f);
    EXPECT_TRUE(isMyTurn(me)) << "clock " << snapshot["currentTurnTimerTimeStamp"].dump() << ", here "
                              << params.currentTurnTimer;
    if (isMyTurn(me)) shoot(me, {0, 2000});
    me.run(20);
    EXPECT_TRUE(match.server.sent("sendRemainingSkipChancesData", "player1").empty()) << "the turn lapsed";
    match.server.takeRefusals();
}

}  // namespace mg::test
