// Whose turn it is, when the server's news does not say.
#include <gmock/gmock.h>

#include "moves.h"
#include "tests/support/refusals.h"

namespace mg::test {
namespace {

Json choosing(std::string_view choice) {
    return Json::object({{"choices", Json::object({{std::string(choice), true}})}});
}

void tapBestCell(Match& match) {
    match.player().tap(fmt::format("cell[{}]", match.server.call("hint").asInt()));
}

}  // namespace

// A returning player's join may be answered with the snapshot alone, which names nobody's turn. A player whose own turn
// was running when the line went, and whom the snapshot shows still in it, plays on: whether the line dropped, the app
// went to the background or the network went away.
TEST(Turns, GoOnAfterASnapshotThatShowsTheTurnStillRunning) {
    enum class Away { Dropped, Background, Offline };
    for (const Away away : {Away::Dropped, Away::Background, Away::Offline}) {
        SCOPED_TRACE(static_cast<int>(away));
        Match match({.game = "tictactoe", .serverOptions = choosing("tictactoe.noTurnAfterSnapshot")});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        me.run(1);
        if (away == Away::Dropped) match.server.dropConnections();
        if (away == Away::Background) {
            me.pause();
            me.run(1.5f);
            me.resume();
        }
        if (away == Away::Offline) {
            match.setOnline(false);
            me.run(1.5f);
            match.setOnline(true);
        }
        match.waitForSent("reconnectToGame");
        me.waitUntil([&] { return isMyTurn(me); }, 1, "the board opens with the snapshot");
        if (away == Away::Dropped) me.screenshot("tictactoe-turn-after-snapshot");
        EXPECT_EQ(match.server.sent("turn").size(), 1u) << "the turn was told once";
        EXPECT_EQ(me.text("TurnTextValue"), "Your Turn!");
        tapBestCell(match);
        match.waitForSent("onCellClicked");
        EXPECT_EQ(match.server.call("missedTurns").asInt(), 0);
    }
}

// Only that same turn goes on: not one whose move had reached the server before the line went, nor one whose time ran
// out while the player was away. The snapshot is what the server sends: a turn of 8 s, of whoever's it is.
TEST(Turns, StayShutWhenTheSnapshotShowsTheTurnOver) {
    const struct {
        const char* name;
        float awaySeconds;
        bool ownMoveArrived;
        bool playable;
    } cases[] = {
        {"the same turn, nothing new", 1, false, true},
        {"the move went before the line", 1, true, false},
        {"the turn ran out while away", 11, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        Json snapshot = match.server.call("snapshot");
        match.server.setScripted(true);
        if (each.ownMoveArrived) {
            snapshot.at("gameBoardPaths").at(0).set("sign", "X").set("playerID", "player1").set("isCellClicked", true);
        }
        match.setOnline(false);
        me.run(each.awaySeconds);
        match.setOnline(true);
        match.waitForReceived("authPlayer", 2);
        match.send("authStatus", Json("true"));
        match.waitForReceived("joinGame", 2);
        match.send("reconnectToGame", snapshot.set("currentTurnTimerTimeStamp", "8"));
        me.run(0.2f);
        EXPECT_EQ(isMyTurn(me), each.playable);
    }
}

// The count of a missed turn may come only after the player's next turn has been told. It counts the miss, and the
// turn that runs stays the player's.
TEST(Turns, ACountOfAMissedTurnThatComesLateLeavesTheNextTurnPlayable) {
    Match match({.game = "tictactoe", .serverOptions = choosing("tictactoe.skipsAfterNextTurn")});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    match.waitForSent("sendRemainingSkipChancesData", 1, 15);
    ASSERT_EQ(match.server.sent("turn").size(), 3u) << "the count follows the player's next turn";
    me.run(0.2f);
    me.screenshot("tictactoe-late-skip-count");
    EXPECT_TRUE(me.sees("SkipsPanel"));
    EXPECT_TRUE(isMyTurn(me));
    tapBestCell(match);
    match.waitForSent("onCellClicked", 2);
    EXPECT_EQ(match.server.call("missedTurns").asInt(), 1);
}

// The count of the turn that runs may come with more than a second left on the client's count, when the "turn" was
// slow to arrive: late in the turn, it is this turn's miss.
TEST(Turns, TheCountOfTheRunningTurnOnASlowLineShutsTheBoard) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    match.server.setScripted(true);
    Json turn = match.server.sent("turn").back().data;
    match.send("turn", turn.set("turnTimerCurrentSeconds", "10"));
    me.run(8.5f);
    ASSERT_TRUE(isMyTurn(me));
    match.send("sendRemainingSkipChancesData", Json::parse(R"({"playerID":"player1","skipChances":"1"})"));
    me.run(0.2f);
    EXPECT_FALSE(isMyTurn(me)) << "the board stays open after the server counted the turn as missed";
}

}  // namespace mg::test

namespace mg::test {

// A turn told again says only what it has left, not how long it is: the count that comes 2.5 s before the end of a
// 10-s turn, told again at 4 s, is late in that turn and shuts the board, as it does in the turn told once.
TEST(Turns, TheCountLateInATurnToldAgainShutsTheBoard) {
    for (const char* again : {"", "4"}) {
        SCOPED_TRACE(again);
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        match.server.setScripted(true);
        Json turn = match.server.sent("turn").back().data;
        match.send("turn", turn.set("turnTimerCurrentSeconds", "10"));
        me.run(6);
        if (*again) match.send("turn", turn.set("turnTimerCurrentSeconds", again));
        me.run(1.5f);
        ASSERT_TRUE(isMyTurn(me));
        match.send("sendRemainingSkipChancesData", Json::parse(R"({"playerID":"player1","skipChances":"1"})"));
        me.run(0.2f);
        EXPECT_FALSE(isMyTurn(me)) << "the board stays open after the server counted the turn as missed";
    }
}

}  // namespace mg::test

namespace mg::test {

// A phone busy with something else may hold a frame for seconds. The server's turn goes on meanwhile, and so does the
// clock on screen: the whole frame comes off it, and the board shuts when the server's time is about to end.
TEST(Turns, TheTurnClockCountsALongFrameWhole) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitUntil([&] { return isMyTurn(me); });
    match.server.setScripted(true);
    Json turn = match.server.sent("turn").back().data;
    match.send("turn", turn.set("turnTimerCurrentSeconds", "9"));
    me.run(1);
    match.stall(3);
    EXPECT_EQ(me.text("TurnTimeText"), "5") << "5 s of the server's turn are left";
    ASSERT_TRUE(isMyTurn(me));
    match.stall(4.6f);
    EXPECT_EQ(me.text("TurnTimeText"), "0");
    EXPECT_FALSE(isMyTurn(me)) << "the board stays open with 0.4 s of the server's turn left";
}

// The countdown to the first turn is the server's too: 3 s, with 1 s left after a frame of 2 s.
TEST(Turns, TheCountdownToTheFirstTurnCountsALongFrameWhole) {
    Match match({.game = "tictactoe"});
    Player& me = match.player();
    me.waitFor("PreGameStartpanel/_searchingTimer");
    me.run(0.2f);
    match.stall(2);
    EXPECT_EQ(me.text("PreGameStartpanel/_searchingTimer"), "1");
}

}  // namespace mg::test

namespace mg::test {

// The news of a turn, or of the countdown to the first, may be handled at the end of a frame held for seconds. The
// server has only just given that time: the frame takes nothing of it, and the player's turn stays open.
TEST(Turns, NewsHandledAtTheEndOfALongFrameKeepsItsWholeTime) {
    {
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.waitUntil([&] { return isMyTurn(me); });
        match.server.setScripted(true);
        Json turn = match.server.sent("turn").back().data;
        match.server.emit("turn", turn.set("turnTimerCurrentSeconds", "9"));
        match.stall(8.5f);
        EXPECT_EQ(me.text("TurnTimeText"), "9");
        EXPECT_TRUE(isMyTurn(me));
    }
    {
        Match match({.game = "tictactoe"});
        Player& me = match.player();
        me.waitFor("PreGameStartpanel/_searchingTimer");
        match.server.setScripted(true);
        Json start = match.server.sent("preStart").back().data;
        match.server.emit("preStart", start.set("gameStartTime", 3));
        match.stall(2.5f);
        EXPECT_EQ(me.text("PreGameStartpanel/_searchingTimer"), "3");
    }
}

}  // namespace mg::test
