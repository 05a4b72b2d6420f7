/*
 * Checks that shots end where they should, first on the physics alone and then between two
 * clients. The first tests build a Shot from a Layout and a force and step it to rest. The later
 * ones run a two-player Match with the server scripted, hand the shooter's release to the watcher,
 * and require the shooter's prediction, its resting board and the watcher's replay to agree
 * exactly, not nearly.
 */
#include <gmock/gmock.h>

#include "games/carrom/records.h"
#include "moves.h"

namespace mg::test {

TEST(Shot, AtFullForceBreaksTheCentreAndASoftOneRollsAndStops) {
    const Layout opening = fullBoard(0.3f);
    const Shot broken = playedOut(opening, normalized(-opening.at(kStrikerId)) * 2800);
    // Fallen pieces count too, by the position they hold, since hasFallen is not asked here.
    EXPECT_GE(std::ranges::count_if(broken.pieces(), [](auto& piece) { return length(piece.position) > 1.2f; }), 9);

    const Layout empty{{kStrikerId, {0, -2.45f}}};
    Shot hard(empty, {0, 2800});
    // The striker is alone on this board, so no hit can come from another piece.
    size_t rebounds = 0;
    while (!hard.isAtRest()) rebounds += hard.step().hits.size();
    EXPECT_GE(rebounds, 3u);
    EXPECT_NEAR(playedOut(empty, {0, 700}).pieces()[0].position.y, 2, 1);
}

TEST(Shot, LeavesAnEdgeHoweverSlowlyItMeetsIt) {
    // The sideways force is 1/70 of the forward one, so the striker reaches the side edge barely
    // moving across; ending left of 3.03 shows that it was turned back.
    const Shot grazing = playedOut({{kStrikerId, {3.03f, -2.45f}}}, {10, 700});
    EXPECT_LT(grazing.pieces()[0].position.x, 3.03f);
}

TEST(Shot, NeverLosesAPieceOrLeavesTwoInOnePlace) {
    // The fixed seed makes each run play the same shots, so a failure can be repeated.
    Random random(7);
    int pocketings = 0;
    for (int round = 0; round < 30; ++round) {
        Layout layout = fullBoard();
        for (int turn = 0; turn < 10; ++turn) {
            // Nothing keeps this place clear of a resting piece, so a shot may begin with two
            // overlapping; the checks below must hold then too.
            layout[kStrikerId] = {random.between(-2.0f, 2.0f), -2.45f};
            const Shot shot = playedOut(layout, direction(random.between(0.0f, 360.0f)) * 2800);
            // Only pieces still on the board are put back, so the ten shots of a round play on an
            // ever emptier board.
            layout.clear();
            for (const auto& piece : shot.pieces()) {
                pocketings += piece.hasFallen();
                if (piece.hasFallen()) continue;
                ASSERT_LT(std::max(std::abs(piece.position.x), std::abs(piece.position.y)), carrom::kEdge - 0.17f);
                // The layout holds just the pieces already passed in this loop, so each pair is
                // measured once.
                for (const auto& [cid, other] : layout) ASSERT_GT(distance(other, piece.position), 0.36f);
                layout[piece.cid] = piece.position;
            }
        }
    }
    EXPECT_GT(pocketings, 30);
}

// The parameter is the shooter's frames a second; it also seeds the random shots, so each rate
// plays a different series.
class Agreement : public testing::TestWithParam<int> {};

// The second client hears nothing but the shot, so what it shows is its own work. Its frames are uneven.
TEST_P(Agreement, OfPredictionShotAndReplayIsExact) {
    Match match({.game = "carrom",
                 .humans = 2,
                 .serverOptions = coinsCount(9).set("turnSeconds", 1000),
                 .frameStep = 1.0f / GetParam()});
    Player &shooter = match.player(1), &watcher = match.player(2);
    waitForTurn(shooter);
    match.server.setScripted(true);
    const Json opening = match.server.sent("preStart").back().data;
    const Json turn = match.server.sent("turn").back().data;
    bool isMoving = false, isReplaying = false;
    boardOf(shooter).onRest.add([&] { isMoving = false; });
    boardOf(watcher).onRest.add([&] { isReplaying = false; });
    Random random(GetParam());
    size_t pocketings = 0;

    for (int shot = 0; shot < 300; ++shot) {
        SCOPED_TRACE(shot);
        // The reads at index 0 below must find this shot's messages, not those of an earlier one.
        match.server.forget();
        // Pocketed pieces stay off from shot to shot; the opening sent again every tenth shot
        // refills the board.
        if (shot % 10 == 0) match.server.emit("preStart", opening);
        match.send("turn", turn);
        // A striker lying on a piece cannot be shot, so places are drawn until one is free.
        do place(shooter, random.between(-2.0f, 2.0f));
        while (boardOf(shooter).isStrikerOnAPiece());
        isMoving = isReplaying = true;
        shoot(shooter, direction(random.between(20.0f, 160.0f)) * random.between(1200.0f, 3000.0f));
        match.server.emit("strikerReleasedMovement", match.server.received("strikerRelease").at(0).data, "player2");
        // Only the two boards need to run, and so hundreds of shots take a moment.
        match.step();
        while (isMoving || isReplaying) {
            boardOf(shooter).update(1.0f / GetParam());
            boardOf(watcher).update(random.between(0.005f, 0.1f));
        }

        const Json prediction = match.server.received("preTemp").at(0).data;
        ASSERT_EQ(match.waitForReceived("EndTurn").data["coins"], prediction["coins"]);
        ASSERT_EQ(toJson(boardOf(watcher).records()), prediction["coins"]);
        ASSERT_EQ(boardOf(watcher).striker().position(), boardOf(shooter).striker().position());
        for (const char* player : {"player1", "player2"}) {
            // Both clients report the falls they see, and each must report as many as were
            // predicted.
            ASSERT_EQ(match.server.received("poting", player).size(), prediction["PreTempPottingCoins"].size());
        }
        pocketings += prediction["PreTempPottingCoins"].size();
    }
    // Without enough falls the comparisons of pocketings would mostly match zero with zero.
    EXPECT_GT(pocketings, 10u);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Agreement, testing::Values(30, 60, 120));

}  // namespace mg::test

namespace mg::test {

// A shot heard twice is played once: replayed over pieces already on the move, it would end elsewhere, and the
// watcher would report pocketings that the shot never made.
TEST(Replay, PlaysAShotThatIsHeardTwiceOnce) {
    Match match({.game = "carrom", .humans = 2, .serverOptions = coinsCount(9).set("turnSeconds", 1000)});
    Player &shooter = match.player(1), &watcher = match.player(2);
    waitForTurn(shooter);
    match.server.setScripted(true);
    bool isMoving = true, isReplaying = true;
    boardOf(shooter).onRest.add([&] { isMoving = false; });
    boardOf(watcher).onRest.add([&] { isReplaying = false; });

    shoot(shooter, {300, 2700});
    const Json shot = match.waitForReceived("strikerRelease").data;
    match.server.emit("strikerReleasedMovement", shot, "player2");
    match.run(0.4f);
    // The copy comes 0.4 s after the first, to meet the replay in mid-roll.
    match.server.emit("strikerReleasedMovement", shot, "player2");
    match.waitUntil([&] { return !isMoving && !isReplaying; });

    const Json prediction = match.server.received("preTemp").at(0).data;
    EXPECT_EQ(toJson(boardOf(watcher).records()), prediction["coins"]);
    EXPECT_EQ(boardOf(watcher).striker().position(), boardOf(shooter).striker().position());
    EXPECT_EQ(match.server.received("poting", "player2").size(), prediction["PreTempPottingCoins"].size());
}

}  // namespace mg::test
