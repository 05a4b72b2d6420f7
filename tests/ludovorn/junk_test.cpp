/*
 * Plays a real game first, so that the server has sent a valid example of the events under test,
 * then sends the client junk payloads and mutated copies of those examples. Afterwards it gives
 * play back to the server, drops the connection and plays another game to its cash-out, where
 * client and server have to agree on the wallet.
 */
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

// Whatever arrives, the handler that cannot read it gives up alone, and the next game is played as ever.
TEST(Junk, OnEveryEventIsDroppedAndTheGameGoesOn) {
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1}})}})));
    Player& me = match.player();
    match.expectErrors();
    waitForBetting(me);
    me.tap("PlayBetButton");
    waitForMultiplier(me, "1.04x");
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    me.waitFor("explonObject");
    waitForBetting(me);
    match.server.call("complain", Json::object({{"event", "errorCashout"}, {"text", "late"}}));
    match.server.call("complain", Json::object({{"event", "errorStatus"}, {"text", "trouble"}}));
    me.tap("SomethingWentwrong/closeButton");

    match.server.setScripted(true);
    for (const char* event : {"authStatus", "gameJoined", "pong", "multiplierList", "diceValueList", "playerList",
                              "gameTimer", "rollDiceTimer", "diceDetails", "tokenMovement", "walletDetails", "gameOver",
                              "previousGameMultiplierDetails"}) {
        SCOPED_TRACE(event);
        const auto sent = match.server.sent(event);
        // An assertion, not an expectation: front() on an empty list is undefined, so an event the
        // first game never sent has to end the test here.
        ASSERT_FALSE(sent.empty());
        const Json valid = sent.front().data;
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
        if (valid.isObject() || valid.isArray()) {
            for (const Junk& junk : mutationsOf(valid)) match.send(event, junk);
        }
    }
    // These carry complaints and get the general junk alone, with no mutations of a recorded
    // payload.
    for (const char* event : {"errorBetPlace", "errorCashout", "gameErrorStatus", "errorStatus"}) {
        for (const Junk& junk : junkPayloads()) match.send(event, junk);
    }
    EXPECT_TRUE(me.logged("AuthStatus Error"));
    EXPECT_TRUE(me.logged("DiceDetails Exception => a die has no face"));
    me.tap("SomethingWentwrong/closeButton");
    me.waitUntil([&] { return !me.sees("SomethingWentwrong"); }, 1, "the panel to close");

    match.server.setScripted(false);
    // Makes the client join anew, so that the closing game begins on a new connection.
    match.server.dropConnections();
    waitForBetting(me);
    me.tap("PlayBetButton");
    waitForCashOut(me);
    me.tap("CashoutButton");
    me.waitFor("CashOutPanel");
    EXPECT_EQ(me.text("WalletText"), formatNumber(match.server.balance()));
}

}  // namespace mg::test
