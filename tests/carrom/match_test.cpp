/*
 * Plays carrom matches on two app screens joined to one server, and checks what the screens show,
 * what goes over the wire and where the pieces rest. The shorter tests start from a small board:
 * they wait for a turn, have the server arrange the pieces, shoot by dragging the striker, then
 * wait for a message or for rest before they compare. Where the server is set scripted, the test
 * sends its messages by hand, and so picks the moment in the shot at which each one arrives.
 */
#include <gmock/gmock.h>

#include "moves.h"
#include "platform/text/rich_text.h"

namespace mg::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(Match, IsPlayedToTheEndAcrossALostConnectionAndATripToTheBackground) {
    Match match({.game = "carrom", .humans = 2, .encrypted = true});
    Player &white = match.player(1), &black = match.player(2);
    white.screenshot("carrom-splash");
    white.waitFor("otherPlayer");
    white.run(0.5f);
    white.screenshot("carrom-search");
    EXPECT_EQ(white.text("bettext"), "₹10");
    white.waitFor("preStarPanel");
    white.run(1);
    white.screenshot("carrom-countdown");
    // Each player has their own side at the bottom, so the far player's camera is turned half
    // round. Forces and places in these tests stay in board coordinates for both.
    EXPECT_EQ(white.scene().camera().rotation, 0);
    EXPECT_EQ(black.scene().camera().rotation, 180);
    waitForTurn(white);
    white.run(1.5f);
    pullBack(white, {300, 1900});
    white.screenshot("carrom-aim");
    white.release();
    playTurn(match);

    // playTurn returns as soon as the striker is let go, so the connection drops while that shot
    // is still being played, not between turns. The trip to the background further down starts in
    // the same way.
    match.setOnline(false);
    white.waitFor("reconnectionPanel");
    white.run(3);
    white.screenshot("carrom-reconnecting");
    match.setOnline(true);
    for (Player* player : {&white, &black}) player->waitUntilGone("reconnectionPanel");
    playTurn(match);

    white.pause();
    white.run(3);
    white.resume();
    white.waitUntilGone("reconnectionPanel");
    playTurn(match);
    black.run(0.4f);
    black.screenshot("carrom-far-side");
    // playTurn gives false once the first player sees the win panel. The limit of 150 shots makes
    // a match that never finishes fail here, instead of looping on.
    for (int shots = 0; playTurn(match); ++shots) ASSERT_LT(shots, 150);

    white.run(2);
    // Either side may win, since playWell picks the shots from the board as it finds it. The
    // checks below therefore go by winner and loser, not by colour.
    const bool whiteWon = white.sees("crownObj");
    Player &winner = whiteWon ? white : black, &loser = whiteWon ? black : white;
    winner.screenshot("carrom-won");
    loser.screenshot("carrom-lost");
    EXPECT_EQ(winner.text("heading_Text"), "Congratulations<br><size=70%><color=green>YOU’VE WON! ₹18</color></size>");
    EXPECT_EQ(loser.text("heading_Text"), "<size=80%>You have lost the game!</size>");
    EXPECT_EQ(loser.text("rank_Text"), "YOUR RANK 2");
    EXPECT_THAT(loser.texts("winAmount"), ElementsAre("₹ 18", "₹ 0"));
    EXPECT_THAT(winner.sounds(), IsSupersetOf({"strikerHitCoinSound", "strikerHitEdgeSound", "coinHitCoinSound",
                                               "pottingSound", "win"}));
    EXPECT_EQ(boardOf(white).layout().size(), boardOf(black).layout().size());
    // 1008 is 1000 less the stake of 10 plus the prize of 18.
    EXPECT_EQ(match.server.balance(whiteWon ? "player1" : "player2"), 1008);
    // One join at the start, one after the lost connection and one after the background. The two
    // connections counted next are one for each player: those left behind must not add up.
    EXPECT_EQ(match.server.received("joinGame", "player1").size(), 3u);
    EXPECT_EQ(match.server.connections(), 2);

    winner.tap("winPanel/homeButton");
    EXPECT_TRUE(winner.hasQuit());
    EXPECT_THAT(winner.hostCalls(), ElementsAre("setHalvoViewOrder", "halvoBack"));
}

// The first player's turn, on a board with one piece in line with a pocket.
struct Endgame : testing::Test {
    // The turn has to come first, as the striker is shot straight after the pieces are arranged.
    // This method hides the free function of the same name, so the call needs its `test::`;
    // without it the name would find this method, which takes one argument.
    void lineUp(int cid) {
        waitForTurn(me);
        test::lineUp(match, cid);
    }
    // Needs lineUp first. From the striker at (0, -2.45) the shot runs along (2.5, 4.53) to the
    // piece at (2.5, 2.08), and the same line goes on to the corner near (3.02, 3.02).
    void pocketIt() { pocketLinedUp(me); }

    // Must stay above the two references, which are taken from it: members are initialised in the
    // order of their declaration.
    Match match{{.game = "carrom", .humans = 2, .serverOptions = coinsCount(3)}};
    Player& me = match.player(1);
    Player& other = match.player(2);
};

// Pocketing the queen keeps the turn with the shooter, who must then pocket a man to cover it. The
// second shot goes backwards, away from the pieces, so nothing covers the queen: it returns to
// both boards and the turn passes.
TEST_F(Endgame, AQueenThatIsNotCoveredComesBack) {
    lineUp(0);
    pocketIt();
    other.waitFor("seat1/queen");
    waitForTurn(me);
    me.screenshot("carrom-queen");
    EXPECT_FALSE(me.sees("red"));
    shoot(me, {0, -750});
    waitForTurn(other);
    EXPECT_FALSE(me.sees("seat0/queen"));
    EXPECT_TRUE(me.sees("red") && other.sees("red"));
    EXPECT_EQ(toJson(boardOf(me).records()), toJson(boardOf(other).records()));
}

// What the server says while a shot runs
//
// The server takes a piece off, puts one back or gives the turn away while the pieces still roll on this screen.
struct LiveNews : Endgame {
    LiveNews() {
        boardOf(me).onRest.add([this] { shooterRests = true; });
        boardOf(other).onRest.add([this] { watcherRests = true; });
    }
    // Takes the flag by reference because the callback raises it while this waits. It doesn't
    // lower the flag: a test with a second shot must do so before shooting, or the wait ends at
    // once on the rest of the shot before.
    void untilAtRest(bool& rests) {
        match.waitUntil([&] { return rests; }, kPatience, "the pieces at rest");
    }

    // Raised by the boards' rest callbacks and lowered only by the tests.
    bool shooterRests = false;
    bool watcherRests = false;
};

TEST_F(LiveNews, APieceThatTheServerHasTakenLeavesTheReplay) {
    lineUp(3);
    match.server.setScripted(true);
    pocketIt();
    const Json shot = match.waitForReceived("strikerRelease").data;
    // The watcher's replay starts half a second behind the shot. The news of the potting thus
    // reaches that screen before its own copy of the piece gets to the pocket, which is why it
    // neither reports the potting nor plays the sound.
    match.run(0.5f);
    match.server.emit("strikerReleasedMovement", shot, "player2");
    const Json potting = match.waitForReceived("poting").data;
    ASSERT_EQ(potting["cid"], 3);
    match.server.emit("coinPotted", potting, "player2");
    untilAtRest(watcherRests);
    EXPECT_TRUE(match.server.received("poting", "player2").empty());
    EXPECT_THAT(other.sounds(), testing::Not(Contains("pottingSound")));
    EXPECT_FALSE(other.sees("white[2]"));
    // Unseen, it still turns the striker aside as it did on the shooter's screen.
    untilAtRest(shooterRests);
    EXPECT_EQ(boardOf(other).layout(), boardOf(me).layout());
}

TEST_F(LiveNews, APiecePutBackStandsInTheWayOfTheShot) {
    const std::pair<const char*, Json> cases[] = {
        {"coinPottedPentality", Json::parse(R"({"cid":2,"playerID":"player1","positionX":0,"positionY":1})")},
        {"queenCoinPotted",
         Json::parse(R"({"cid":0,"playerID":"player1","gmeDam":false,"positionX":0,"positionY":1})")},
    };
    for (const auto& [event, piece] : cases) {
        SCOPED_TRACE(event);
        waitForTurn(me);
        // A null takes a piece off. Only man 5 stays, well to the side, so the striker's way up
        // the middle is empty until the server puts a piece at (0, 1).
        const Json gone = Json::object({{"0", nullptr},
                                        {"1", nullptr},
                                        {"2", nullptr},
                                        {"3", nullptr},
                                        {"4", nullptr},
                                        {"5", Json::array({2.5f, 2.5f})},
                                        {"6", nullptr}});
        match.server.call("arrange", gone);
        match.step();
        match.server.setScripted(true);
        shooterRests = false;
        shoot(me, {0, 1500});
        match.server.emit(event, piece);
        untilAtRest(shooterRests);
        const Vec2 putBack = boardOf(me).coin(piece["cid"].asInt()).position();
        // The piece has left (0, 1), so the striker did hit it; and the two centres end further
        // apart than both radii together, so they don't overlap.
        EXPECT_GT(distance(putBack, {0, 1}), 0.2f);
        EXPECT_GT(distance(putBack, boardOf(me).striker().position()), carrom::kCoinRadius + carrom::kStrikerRadius);
        match.server.setScripted(false);
        // Announces the last turn again, so that the wait for the turn at the top of the next case
        // can end.
        match.send("turn", match.server.sent("turn").back().data);
    }
}

TEST_F(LiveNews, AnotherPlayersTurnStopsOnlyTheStriker) {
    waitForTurn(me);
    match.server.setScripted(true);
    shoot(me, {0, 2800});
    me.run(0.4f);
    match.server.emit("turn", match.server.sent("turn").back().data.set("turnPlayerID", "player2"));
    me.run(0.2f);
    // Two layouts 0.3 s apart must differ: the other pieces roll on after the turn has been given
    // away.
    const Layout stopped = boardOf(me).layout();
    me.run(0.3f);
    EXPECT_NE(boardOf(me).layout(), stopped);
    untilAtRest(shooterRests);

    // The shooter sends its prediction of the shot as `preTemp`. Sent back as the resting board,
    // it must be what the screen shows, and the shooter must not report an end of its own for a
    // turn that is already settled.
    const Json prediction = match.server.received("preTemp").at(0).data;
    match.server.emit("endTurnSync", Json::object({{"playerID", "player1"}, {"coins", prediction["coins"]}}));
    me.run(0.3f);
    EXPECT_EQ(toJson(boardOf(me).records()), prediction["coins"]);
    EXPECT_TRUE(match.server.received("EndTurn").empty());
}

// The server ends the player's shot on the prediction, with a man put back in its way, and gives the turn away while
// the pieces still roll here: they rest where the server says, not where the man turned them aside.
TEST_F(LiveNews, AShotThatTheServerEndedFirstRestsWhereTheServerSays) {
    waitForTurn(me);
    match.server.call("arrange", Json::object({{"0", nullptr},
                                               {"1", nullptr},
                                               {"2", nullptr},
                                               {"3", nullptr},
                                               {"4", nullptr},
                                               {"5", Json::array({2.5f, 2.5f})},
                                               {"6", nullptr}}));
    match.step();
    match.server.setScripted(true);
    shoot(me, {0, 1500});
    const Json penalty = Json::parse(R"({"cid":2,"playerID":"player1","positionX":0,"positionY":1})");
    match.server.emit("coinPottedPentality", penalty);
    me.run(0.2f);
    // The prediction was made while man 2 was off the board, so that man is written in at (0, 1),
    // where the penalty put him. The striker may have moved him on this screen since, but the
    // board must still end up equal to this list.
    Json coins = match.server.received("preTemp").at(0).data["coins"];
    for (std::size_t i = 0; i < coins.items().size(); ++i) {
        if (coins.at(i)["cid"] == 2) coins.at(i).set("positionX", 0).set("positionY", 1).set("isPocketed", false);
    }
    match.server.emit("endTurnSync", Json::object({{"playerID", "player1"}, {"coins", coins}}));
    me.run(0.1f);
    match.server.emit("turn", match.server.sent("turn").back().data.set("turnPlayerID", "player2"));
    me.run(3);
    EXPECT_EQ(toJson(boardOf(me).records()), coins);
}

// The shooter's resting board of the turn before, late: it comes to the one watching while they replay the next shot.
// It ends the turn it was sent for: the replay rolls on, and comes to rest where the shot did.
TEST_F(LiveNews, TheShootersTurnBeforeEndedLateLeavesTheReplayRolling) {
    waitForTurn(me);
    match.server.setScripted(true);
    const Json before = toJson(boardOf(other).records());
    shoot(me, {0, 2000});
    match.server.emit("strikerReleasedMovement", match.waitForReceived("strikerRelease").data, "player2");
    match.run(0.2f);
    // If the replay had already stopped, the late message would have nothing to disturb and the
    // check after it would prove nothing.
    ASSERT_TRUE(boardOf(other).isRolling());
    match.server.emit("endTurnSync", Json::object({{"playerID", "player1"}, {"coins", before}}), "player2");
    match.step();
    EXPECT_TRUE(boardOf(other).isRolling());
    untilAtRest(shooterRests);
    untilAtRest(watcherRests);
    EXPECT_EQ(boardOf(other).layout(), boardOf(me).layout());
}

// The server gave the player the running turn again before it heard of the shot, and takes that shot for the turn,
// whether or not it stops the clock for it.
TEST_F(LiveNews, AnOwnTurnThatCrossedTheShotWaitsForItsEnd) {
    waitForTurn(me);
    match.server.setScripted(true);
    const Json turn = match.server.sent("turn").back().data;
    for (const bool stopsTheClock : {true, false}) {
        SCOPED_TRACE(stopsTheClock ? "the clock stopped" : "the clock running on");
        match.server.emit("turn", turn);
        me.run(0.3f);
        // Clears the record of the round before, so that the count of releases below is of this
        // round's shots alone.
        match.server.forget();
        shooterRests = false;
        shoot(me, {0, 2800});
        me.run(0.4f);
        // A copy, since the next round starts from the first turn with its full seconds. The copy
        // carries what this screen's clock shows now, like a turn sent while the shot was on its
        // way.
        Json again = turn;
        again.set("turnTimerCurrentSeconds", me.engine().shared<carrom::GlobalParam>().currentTurnTimer);
        match.server.emit("turn", again);
        if (stopsTheClock) match.server.emit("stopTurnTimerDuration", Json::object({{"playerID", "player1"}}));
        me.run(0.3f);
        EXPECT_FALSE(isMyTurn(me));
        // A second try in the same turn. It must not reach the server, which has one release on
        // record at the end, while the first shot still gets its `EndTurn`.
        shoot(me, {0, 2000});
        untilAtRest(shooterRests);
        EXPECT_EQ(match.server.received("strikerRelease").size(), 1u);
        match.waitForReceived("EndTurn");
    }
}

TEST_F(Endgame, PocketingTheStrikerCostsAMan) {
    lineUp(0);
    // lineUp took man 1 off, which counts as collected: 1 of 3 before any shot. The foul below
    // gives him back, hence 0 of 3 and three white men on the board again.
    EXPECT_EQ(me.text("seat0/coinCollecttxt"), "<sprite=0>1/3");
    // From the striker at (0, -2.45) this points to (-3.02, -3.02), the near left corner.
    shoot(me, normalized(Vec2{-3.02f, -0.57f}) * 1000);
    other.waitForText("foultxt", "Foul <br><size=36>Pocketing the striker is a foul</size>");
    other.run(0.2f);
    other.screenshot("carrom-foul");
    EXPECT_FALSE(me.sees("Striker"));
    waitForTurn(other);
    EXPECT_TRUE(me.sees("Striker"));
    EXPECT_EQ(other.text("seat1/coinCollecttxt"), "<sprite=0>0/3");
    EXPECT_EQ(other.nodes("white").size(), 3u);
    // Two reports of a potting arrive, but the shooter is told of it once.
    EXPECT_EQ(match.server.received("poting").size(), 2u);
    EXPECT_EQ(match.server.sent("coinPotted", "player1").size(), 1u);
}

TEST_F(Endgame, ThePredictionCountsWhenTheShooterVanishes) {
    lineUp(3);
    pocketIt();
    me.pause();
    // Man 1, taken off by lineUp, and man 3, pocketed in the prediction, make 2 of 3. The
    // shooter's app is paused by then, so the count cannot wait for its resting board.
    other.waitForText("seat1/coinCollecttxt", "<sprite=0>2/3");
    match.waitForSent("endTurnSync");
    me.resume();
    waitForTurn(me);
    // The snapshot cannot say that the shot is settled: the report of the board it sets may still go, and no more.
    const auto ends = match.server.received("EndTurn");
    ASSERT_LE(ends.size(), 1u);
    if (!ends.empty()) {
        EXPECT_EQ(ends[0].data["coins"], toJson(boardOf(other).records()));
    }
    EXPECT_EQ(toJson(boardOf(me).records()), toJson(boardOf(other).records()));
}

// A restarted app has no memory of the match, so the 3 it counts out of has to come from what the
// server tells it on its return.
TEST_F(Endgame, CountsOutOfTheMatchsMenInAnAppStartedAgain) {
    waitForTurn(me);
    me.kill();
    me.restart();
    waitForTurn(me);
    EXPECT_EQ(me.text("seat0/coinCollecttxt"), "<sprite=0>0/3");
    EXPECT_EQ(me.text("seat1/coinCollecttxt"), "<sprite=1>0/3");
}

TEST_F(Endgame, APredictionThatIsCutShortChangesNothing) {
    lineUp(3);
    const Layout before = boardOf(me).layout();
    // Ten steps end the simulation before man 3 reaches the pocket, and a thousand let him fall.
    // Either way the real board must stay as it was; the shot after the loop goes away from him,
    // and its report must still have him on the board.
    for (const int steps : {10, 1000}) {
        boardOf(me).maxIterations = steps;
        const auto prediction = boardOf(me).RunSimulation(normalized(Vec2{2.5f, 4.53f}) * 1200);
        EXPECT_EQ(prediction.coins.at(3).isPocketed, steps == 1000);
        EXPECT_EQ(boardOf(me).layout(), before);
    }
    shoot(me, {0, -750});
    EXPECT_EQ(match.waitForReceived("EndTurn").data["coins"][3]["isPocketed"], false);
}

TEST_F(Endgame, LeavingAsksFirstAndHandsOverTheMatch) {
    waitForTurn(me);
    me.tap("settingsButton");
    me.run(0.4f);
    me.screenshot("carrom-settings");
    me.tap("soundToggle");
    // The default of 1 is what an unwritten key would give, so a 0 shows that the toggle was
    // saved.
    EXPECT_EQ(me.prefs().getInt("SoundKey", 1), 0);
    EXPECT_EQ(me.engine().audio().masterVolume(), 0);
    me.tap("settingPanel/leaveButton");
    me.run(0.4f);
    me.screenshot("carrom-leave");
    me.tap("yesButton");
    EXPECT_THAT(me.hostCalls(), Contains("halvoBack"));
    // Players see themselves at seat 0 and their opponent at seat 1, so the one who left is seat 1
    // here.
    other.waitForText("seat1/playerNametxt", "Player Left");
    other.waitFor("crownObj");
    EXPECT_EQ(other.sprite("playerRank[1]/profileImage"), "Avatars/playerleft");
}

TEST_F(Endgame, ChatAndEmojiReachTheOtherPlayerAsTheyWereWritten) {
    waitForTurn(me);
    me.tap("chatButton");
    me.type("ChatInput", "<b>hi");
    me.run(0.4f);
    me.screenshot("carrom-chat");
    EXPECT_THAT(me.texts("chatList/Name"), ElementsAre(me.text("seat0/playerNametxt")));
    other.waitFor("NotificationObj");
    other.tap("chatButton");
    // The text must show as typed, with its tag visible and not taken for bold type; `literal`
    // gives the form in which rich text does that.
    EXPECT_EQ(other.text("chatList/text"), literal("<b>hi"));
    other.tap("Emojibtn");
    other.tap("emoji[4]");
    me.waitFor("seat1/showEmoji");
    me.run(0.4f);
    me.screenshot("carrom-emoji");
    // The sender sees the emoji at seat 0, the other player sees it at seat 1.
    EXPECT_EQ(other.sprite("seat0/showEmoji"), "emoji/4");
    me.waitUntilGone("showEmoji", 2.2f);
    other.tap("seat1/profileButton");
    other.run(0.4f);
    other.screenshot("carrom-profile");
    EXPECT_EQ(other.nodes("profile1/result").size(), 5u);
}

}  // namespace mg::test
