/*
 * Drives the striker through two clients' input and checks when a pull becomes a shot, where the
 * striker may stand, and what the other client sees of it. The server's count of "strikerRelease"
 * is the measure of a shot.
 */
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

struct Striker : testing::Test {
    Striker() { waitForTurn(me); }
    // Counts the releases of both players together, over the whole match.
    size_t shots() { return match.server.received("strikerRelease").size(); }

    Match match{{.game = "carrom", .humans = 2}};
    Player& me = match.player(1);
    Player& other = match.player(2);
};

TEST_F(Striker, IsShotOnlyByALongEnoughPullThatBeginsOnItInTime) {
    shoot(me, {0, 690});
    EXPECT_FALSE(me.sees("SpriteForceObj"));
    me.drag({me.scene().worldToScreen({0.55f, -2.45f}), me.scene().worldToScreen({0.55f, -4})});
    shoot(other, {0, 2000});
    // The pull is held, not released, until under 0.7 s of the turn is left; letting go then must
    // not shoot.
    pullBack(me, {0, 2000});
    me.run(18.5f);
    me.waitUntil([&] { return me.engine().shared<carrom::GlobalParam>().currentTurnTimer < 0.7f; }, 1);
    me.release();
    EXPECT_EQ(shots(), 0u);
    me.waitFor("missChancePanel");

    waitForTurn(other);
    shoot(other, {0, -3500});
    // A pull worth 3500 is cut to the greatest force, 2800, with its direction kept.
    EXPECT_FLOAT_EQ(match.waitForReceived("strikerRelease").data["forcey"].asFloat(), -2800);
    other.run(0.5f);
    shoot(other, {0, -2000});
    EXPECT_EQ(shots(), 1u);
}

TEST_F(Striker, IsRedAndCannotBeShotWhileItLiesOnAPiece) {
    match.server.call("arrange", Json::object({{"1", Json::array({1.2f, -2.3f})}}));
    // At (1, -2.45) the striker's centre is only 0.25 from the man at (1.2, -2.3), so the two
    // overlap.
    place(me, 1);
    me.screenshot("carrom-blocked");
    EXPECT_EQ(boardOf(me).striker().picture().color(), kRed);
    shoot(me, {0, 2000});
    EXPECT_EQ(shots(), 0u);
    place(me, -1);
    EXPECT_EQ(boardOf(me).striker().picture().color(), kWhite);
    shoot(me, {0, 2000});
    EXPECT_EQ(shots(), 1u);
}

TEST_F(Striker, FollowsTheFarPlayersSliderUntilItIsShot) {
    shoot(me, {0, -750});
    waitForTurn(other);
    place(other, 1.5f);
    // The second player looks from the far side, so a place at positive x shows on the left.
    EXPECT_LT(other.pixelOf("Striker").x, 540);
    EXPECT_NEAR(match.waitForReceived("beforeStrikeRelease").data["strikerPosistion"].asFloat(), 1.5, 0.01);
    match.run(1.5f);
    EXPECT_NEAR(boardOf(me).striker().position().x, 1.5, 0.02);

    // The shot follows the move at once, so the first client must take the start from the shot
    // even if its striker has not slid there yet.
    place(other, -2);
    shoot(other, {0, -750});
    match.run(0.5f);
    EXPECT_NEAR(boardOf(me).striker().position().x, -2, 0.01);
    EXPECT_LT(boardOf(me).striker().position().y, 1);
}

TEST_F(Striker, GoesToWhoeverASnapshotNames) {
    // Paused, this client misses the change of turn and must learn it on its return.
    me.pause();
    waitForTurn(other);
    me.resume();
    me.waitUntilGone("reconnectionPanel");
    EXPECT_FALSE(isMyTurn(me));
    shoot(me, {0, 2000});
    EXPECT_EQ(shots(), 0u);

    me.kill();
    shoot(other, {0, 750});
    match.waitForReceived("EndTurn");
    other.run(1);
    me.restart();
    waitForTurn(me);
    shoot(me, {0, 2000});
    // One shot is the other player's and one is made after the restart; the attempt out of turn
    // added none.
    EXPECT_EQ(shots(), 2u);
}

}  // namespace mg::test
