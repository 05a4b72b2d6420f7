/*
 * Drives the board screen with server messages and reads back what the player would see, hear and
 * be able to tap. Most tests build a Told, which joins a real game, freezes it, and from then on
 * lets the test send each roll, timer, wallet and list itself. The cash-out and settings tests run
 * a plain match instead, with rolls that the server makes. Where a stake must ride, the order is
 * fixed: Play is tapped, a walletDetails with isJoined true answers it, and then a rollDiceTimer
 * opens the cash-out. Time is moved on with run for ordinary play and with stall for single long
 * frames.
 */
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

using testing::ElementsAre;

namespace {

// A game that the test tells, once the real one has been joined.
struct Told {
    Told() {
        // The join has to be over before the server is frozen and scripted. It is also counted: a
        // later joinGame count of 1 means that no rejoin went out, and the first rejoin is number
        // 2.
        waitForBetting(me);
        match.server.call("freeze");
        match.server.setScripted(true);
    }

    // The die's face and the target spot are independent here, so a test can send the token
    // anywhere: rollTo(2, 56) shows a two and names the finish. The target travels as text, and
    // the list of latest values stays the same whatever the face.
    void rollTo(int dice, int target) {
        match.send("diceDetails", Json::object({{"diceValue", dice}, {"latestDiceValues", Json::array({"3"})}}));
        match.send("tokenMovement", Json(std::to_string(target)));
    }
    // At rest means that the two centres are less than one unit apart on screen, so a token still
    // between two spots does not count as being on either.
    bool tokenRestsOn(int spot) {
        const Vec2 token = me.node("Token").screenBounds().center();
        return distance(token, me.node(fmt::format("spot[{}]", spot)).screenBounds().center()) < 1;
    }

    // The order of these two members matters: me is bound to a player that match owns, so match
    // must be built first. Both exist before the constructor's body runs, although they are
    // declared below it.
    Match match{ludovorn()};
    Player& me = match.player();
};

// Reads the sprites in the order of the nodes, addressing each one as path[0], path[1] and so on.
// A path that matches nothing gives an empty list.
std::vector<std::string> stripSprites(Player& me, std::string_view path) {
    std::vector<std::string> sprites;
    for (size_t i = 0; i < me.nodes(path).size(); ++i) sprites.push_back(me.sprite(fmt::format("{}[{}]", path, i)));
    return sprites;
}

}  // namespace

TEST(Token, WalksSpotBySpotAndNeverOffThePath) {
    Told game;
    Player& me = game.me;
    game.rollTo(3, 3);
    me.waitUntil([&] { return game.tokenRestsOn(3); }, 3, "the walk to spot 3");
    // Three steps make four sounds: one for spot 0, where the token sets out, then one each for
    // spots 1, 2 and 3.
    EXPECT_EQ(std::ranges::count(me.sounds(), "TokenMove"), 4) << "the spot it starts on, and each one reached";
    me.waitFor("DiceImage", 1);
    EXPECT_EQ(me.sprite("DiceImage"), "dice/3");

    // The finish is spot 56, so 57 is the first number past the path, 80 is far beyond it and -1
    // lies before its start. The second of waiting gives a wrong walk time to show.
    for (int target : {80, 57, -1}) {
        game.rollTo(6, target);
        me.run(1);
        EXPECT_TRUE(game.tokenRestsOn(3)) << target;
    }
    // From spot 3 back to spot 1 there is no walk to wait for, so a fifth of a second is enough.
    game.rollTo(1, 1);
    me.run(0.2f);
    EXPECT_TRUE(game.tokenRestsOn(1)) << "a target behind the token is jumped to";
    // Counted after the jump, so that only the repeated move is measured. A move to the spot where
    // the token already stands has no steps, and still makes the one sound of its starting spot.
    const auto moves = std::ranges::count(me.sounds(), "TokenMove");
    game.rollTo(1, 1);
    me.run(0.5f);
    EXPECT_EQ(std::ranges::count(me.sounds(), "TokenMove"), moves + 1);

    game.match.send("diceDetails", Json::object({{"diceValue", 7}, {"latestDiceValues", Json::array()}}));
    me.expectErrors();
    EXPECT_TRUE(me.logged("a die has no face 7"));
}

TEST(Token, BlowsUpAtTheEndUnlessItReachedTheFinish) {
    Told game;
    Player& me = game.me;
    // An end with any text but the expected one is tried first: the pawn goes, but there is no
    // blast, and three seconds pass without a second join. The real end below must bring that join
    // within 2.1 seconds.
    game.match.send("gameOver", Json("not yet"));
    EXPECT_FALSE(me.sees("pawn"));
    EXPECT_FALSE(me.sees("explonObject"));
    me.run(3);
    EXPECT_EQ(game.match.server.received("joinGame").size(), 1u);

    // A new countdown brings the pawn back, which the walk to the finish needs.
    game.match.send("gameTimer", Json("5"));
    EXPECT_TRUE(me.sees("pawn"));
    game.rollTo(2, 56);
    me.waitUntil([&] { return game.tokenRestsOn(56); }, 20, "the walk to the finish");
    game.match.send("gameOver", Json("gameOver"));
    EXPECT_FALSE(me.sees("explonObject"));
    EXPECT_THAT(me.sounds(), testing::Not(testing::Contains("explosen")));
    game.match.waitForReceived("joinGame", 2, 2.1f);
}

TEST(Token, IsJudgedOnTheSpotItWasMovedToWhenTheGameEndsWithTheMove) {
    for (const auto& [target, isBlast] : {std::pair{56, false}, {7, true}}) {
        SCOPED_TRACE(target);
        Told game;
        Player& me = game.me;
        // Puts the token at rest four spots short, on 52 or on 3. The move and the end then follow
        // each other with no time to walk, so the token is still there when the end arrives. With
        // target 7 the blast must be on spot 7, not on spot 3.
        game.match.send("tokenMovement", Json(std::to_string(target - 4)));
        me.waitUntil([&] { return game.tokenRestsOn(target - 4); }, 20, "the walk");
        game.rollTo(4, target);
        game.match.send("gameOver", Json("gameOver"));
        EXPECT_EQ(me.sees(fmt::format("spot[{}]/explonObject", target)), isBlast);
        EXPECT_EQ(std::ranges::count(me.sounds(), "explosen"), isBlast ? 1 : 0);
    }
}

TEST(CashOut, OffTheFinishLeavesTheGameInProgressShown) {
    Match match(ludovorn(Json::object({{"dice", dice({{1, 1, 1, 1}})}})));
    Player& me = match.player();
    cashOutWithTheAnswerHeld(match, me);
    // The answer is kept back until a second roll has been sent, so that it arrives with the game
    // still in progress. The two panels must then be shown together.
    me.waitUntil([&] { return match.server.sent("diceDetails").size() >= 2; }, kPatience, "the next roll");
    me.waitFor("GameProgressPanel");
    match.server.release();
    me.waitFor("CashOutPanel");
    EXPECT_TRUE(me.sees("GameProgressPanel"));
    me.run(0.4f);
    me.screenshot("ludovorn-cashed-while-walking");
}

TEST(Displays, ColourPastGamesByBandAndListSixPlayers) {
    Told game;
    Player& me = game.me;
    // The strip takes the first five of the eight values. 1.99 and 2 lie on either side of a
    // band's edge, and the text that is no number comes sixth, where only the history shows it.
    game.match.send("multiplierList", Json::array({"1.99", "2", "5", "10", "1.5", "abc", "7", "3"}));
    EXPECT_THAT(me.texts("ParentMulti/value"), ElementsAre("1.99x", "2.00x", "5.00x", "10.00x", "1.50x"));
    EXPECT_THAT(stripSprites(me, "ParentMulti/MultiplierPrefb"),
                ElementsAre("ludovorn/chip0", "ludovorn/chip1", "ludovorn/chip2", "ludovorn/chip3", "ludovorn/chip0"));
    // Three values replace the first three rows of the history and leave the other five as they
    // were: 10, 1.5, the unreadable one shown as 0.00x, 7 and 3.
    game.match.send("multiplierList", Json::array({"12", "0", "4"}));
    me.tap("HistoryBtn");
    me.run(0.4f);
    me.screenshot("ludovorn-history");
    const auto history = me.texts("ParentHistory/value");
    // There may be more rows than the eight compared. Fewer would make the range below run past
    // the end, so the test stops here in that case.
    ASSERT_GE(history.size(), 8u);
    EXPECT_THAT(std::vector(history.begin(), history.begin() + 8),
                ElementsAre("12.00x", "0.00x", "4.00x", "10.00x", "1.50x", "0.00x", "7.00x", "3.00x"));
    me.tap("HistoryPanel/closeButton");

    game.match.send(
        "previousGameMultiplierDetails",
        Json::object(
            {{"Last50GamesAvg", 2.345}, {"Last50GamesMax", 40}, {"Last100GamesAvg", 1.5}, {"Last100GamesMax", 55.67}}));
    me.tap("preiousMultiBtn");
    me.run(0.4f);
    me.screenshot("ludovorn-statistics");
    EXPECT_THAT(me.texts("periousMultiPanel/Xtext"), ElementsAre("2.35x", "40.00x", "1.50x", "55.67x"));
    me.tap("periousMultiPanel/closeButton");

    Json players = Json::array();
    // Even players get multiplier 0 and odd ones 1.5, which gives both forms of a row: a zero
    // leaves the multiplier blank, and 1.5 reads 1.50x. The heading takes its 9 from playersCount,
    // while only six rows are shown.
    for (int i = 0; i < 9; ++i) {
        players.push(
            Json::object({{"name", fmt::format("P{}", i)}, {"betAmount", 10 * i}, {"multiplier", i % 2 * 1.5}}));
    }
    game.match.send("playerList", Json::object({{"players", players}, {"playersCount", 9}}));
    EXPECT_EQ(me.text("OnlinePlayerText"), "9 playing");
    EXPECT_EQ(me.nodes("playerListsobj").size(), 6u);
    EXPECT_THAT(me.texts("playerListsobj[1]/multiplier"), ElementsAre("1.50x"));
    EXPECT_EQ(me.text("playerListsobj[0]/multiplier"), "");
    // An empty list with a count of zero does not touch the heading, which keeps the 9 from
    // before.
    game.match.send("playerList", Json::object({{"players", Json::array()}, {"playersCount", 0}}));
    EXPECT_EQ(me.text("OnlinePlayerText"), "9 playing");
    // A shorter list leaves no one behind from the longer one.
    game.match.send("playerList",
                    Json::object({{"players", Json::array({players.at(8), players.at(7)})}, {"playersCount", 2}}));
    EXPECT_THAT(me.texts("playerListsobj/name"), ElementsAre("P8", "P7"));
    EXPECT_EQ(me.text("OnlinePlayerText"), "2 playing");
}

// On a phone busy elsewhere for seconds at a time, both countdowns lose every frame whole, as the server's do: the
// screen reads the server's time, and the cash-out closes when the server's last half second comes.
TEST(Timers, KeepTheServersTimeThroughFramesOfSeconds) {
    Told game;
    Player& me = game.me;
    game.match.send("gameTimer", Json("9"));
    // Three frames of two seconds use up six of the nine, which leaves 3 on screen.
    for (int i = 0; i < 3; ++i) game.match.stall(2);
    EXPECT_EQ(me.text("StartGameTimer"), "3");

    me.tap("PlayBetButton");
    game.match.send("walletDetails", Json::object({{"betAmount", 100},
                                                   {"isJoined", true},
                                                   {"isCashOut", false},
                                                   {"totalAmount", 900},
                                                   {"winMultiplier", 0},
                                                   {"cashoutAmount", 0}}));
    game.match.send("rollDiceTimer", Json::object({{"timer", 7}, {"maxTimerValue", 10}, {"currentMultiplier", 0}}));
    for (int i = 0; i < 3; ++i) game.match.stall(2);
    EXPECT_EQ(me.text("GamePlayTimer/seconds"), "1");
    me.screenshot("ludovorn-play-through-long-frames");
    EXPECT_TRUE(me.canTap("CashoutButton"));
    // One second was left, so this frame brings it to 0.3, under the half second at which the
    // cash-out closes.
    game.match.stall(0.7f);
    me.step();
    EXPECT_FALSE(me.canTap("CashoutButton"));
}

// The play countdown's news, handled at the end of a long frame, has lost nothing of that frame.
TEST(Timers, ToldAtTheEndOfALongFrameKeepTheirWholeTime) {
    Told game;
    Player& me = game.me;
    me.tap("PlayBetButton");
    game.match.send("walletDetails", Json::object({{"betAmount", 100},
                                                   {"isJoined", true},
                                                   {"isCashOut", false},
                                                   {"totalAmount", 900},
                                                   {"winMultiplier", 0},
                                                   {"cashoutAmount", 0}}));
    // Emitted without being handled at once, so that the news is waiting when the long frame runs.
    // That frame is as long as the timer itself: taking it off would leave 0 seconds and a closed
    // cash-out instead of 3 and an open one.
    game.match.server.emit("rollDiceTimer",
                           Json::object({{"timer", 3}, {"maxTimerValue", 10}, {"currentMultiplier", 0}}));
    game.match.stall(3);
    EXPECT_EQ(me.text("GamePlayTimer/seconds"), "3");
    me.step();
    EXPECT_TRUE(me.canTap("CashoutButton")) << "the server has just given three seconds to cash out";
}

TEST(Timers, CloseTheCashOutForTheLastHalfSecondAndAZeroMultiplierPaysTheStake) {
    Told game;
    Player& me = game.me;
    me.tap("PlayBetButton");
    game.match.send("walletDetails", Json::object({{"betAmount", 100},
                                                   {"isJoined", true},
                                                   {"isCashOut", false},
                                                   {"totalAmount", 900},
                                                   {"winMultiplier", 0},
                                                   {"cashoutAmount", 0}}));
    const auto play = [&](double seconds) {
        game.match.send("rollDiceTimer",
                        Json::object({{"timer", seconds}, {"maxTimerValue", 10}, {"currentMultiplier", 0}}));
    };
    // 0.8 seconds is above the closing half second, so the cash-out opens. After 0.4 more it has
    // 0.4 left and is closed, and a further second takes the countdown past its end, where its
    // text is blank.
    play(0.8);
    EXPECT_EQ(me.text("CashoutButton"), "Cashout ₹100.00");
    EXPECT_EQ(me.text("CurrentMultipler_text"), "--");
    EXPECT_TRUE(me.canTap("CashoutButton"));
    me.run(0.4f);
    EXPECT_FALSE(me.canTap("CashoutButton"));
    EXPECT_FALSE(me.canTap("ContinueButton"));
    me.run(1);
    EXPECT_EQ(me.text("GamePlayTimer/seconds"), "");
    EXPECT_FALSE(me.canTap("CashoutButton"));

    // A fresh countdown opens the cash-out again for the same stake. The request carries the
    // multiplier 0 as it was told, yet asks for the stake of 100 and not for 100 times 0.
    play(5);
    me.tap("CashoutButton");
    const Json request = game.match.waitForReceived("cashOut").data;
    EXPECT_EQ(request.at("cashoutAmount"), Json(100));
    EXPECT_EQ(request.at("multiplier"), Json(0));
    EXPECT_EQ(request.at("betAmount"), Json(100));
}

// A server that adds up in floating point sends its dust too; the wallet reads as the amount that was meant.
TEST(Wallet, ShowsTheBalanceWithoutFloatingPointDust) {
    Told game;
    Player& me = game.me;
    me.tap("WalletBtn");
    me.waitFor("WalletAddCashText");
    // 0.1 + 0.2 is slightly more than 0.3 in a double. The other rows check that whole amounts get
    // no decimals, that real decimals survive, and that a tiny amount is written out in digits and
    // not with an exponent.
    for (const auto& [balance, shown] : std::vector<std::pair<double, std::string>>{{0.1 + 0.2, "0.3"},
                                                                                    {1074.1000000000001, "1074.1"},
                                                                                    {1000, "1000"},
                                                                                    {8081.25, "8081.25"},
                                                                                    {1e-5, "0.00001"}}) {
        game.match.send("walletDetails", Json::object({{"betAmount", 0},
                                                       {"isJoined", false},
                                                       {"isCashOut", false},
                                                       {"totalAmount", balance},
                                                       {"winMultiplier", 0},
                                                       {"cashoutAmount", 0}}));
        EXPECT_EQ(me.text("WalletText"), shown);
        EXPECT_EQ(me.text("WalletAddCashText"), "₹" + shown);
    }
}

TEST(Settings, AreKeptAndEachSwitchIsHeard) {
    // Only the sound setting is stored beforehand, as off. Vibration is left unset and must read
    // as on, so one tap on each switch turns them opposite ways.
    Match match({.game = "ludovorn", .prepare = [](Engine& engine) { engine.prefs().setInt("SoundKey", 0); }});
    Player& me = match.player();
    waitForBetting(me);
    me.tap("SettingBtn");
    me.run(0.4f);
    me.screenshot("ludovorn-settings");
    EXPECT_FALSE(me.node("BG_SoundToggle").get<Toggle>().isOn());
    EXPECT_TRUE(me.node("BG_VibratToggle").get<Toggle>().isOn());
    me.tap("BG_SoundToggle");
    me.tap("BG_VibratToggle");
    EXPECT_EQ(me.prefs().getInt("SoundKey"), 1);
    EXPECT_EQ(me.prefs().getInt("VibrateKey"), 0);
    me.tap("SettingPanel/closeButton");
    // Taken after the switches and the close button have been tapped, so that only a buzz from the
    // rolls that follow could change the count.
    const int buzzes = me.vibrations();
    match.waitForSent("diceDetails", 2);
    me.run(1);
    EXPECT_EQ(me.vibrations(), buzzes) << "the dice roll without a buzz";
}

}  // namespace mg::test

namespace mg::test {

// The server gives less than the last half second to cash out, in news handled at the end of a long frame.
// The cash-out stays closed.
TEST(Timers, TheLastHalfSecondToldAtTheEndOfALongFrameKeepsTheCashOutClosed) {
    Told game;
    Player& me = game.me;
    me.tap("PlayBetButton");
    game.match.send("walletDetails", Json::object({{"betAmount", 100},
                                                   {"isJoined", true},
                                                   {"isCashOut", false},
                                                   {"totalAmount", 900},
                                                   {"winMultiplier", 0},
                                                   {"cashoutAmount", 0}}));
    // The frame's three seconds are not taken off this timer either, but its whole 0.3 is already
    // under the half second, so the cash-out must not open even for one frame.
    game.match.server.emit("rollDiceTimer",
                           Json::object({{"timer", 0.3}, {"maxTimerValue", 10}, {"currentMultiplier", 0}}));
    game.match.stall(3);
    EXPECT_FALSE(me.canTap("CashoutButton")) << "the server has 0.3 s left";
}

}  // namespace mg::test
