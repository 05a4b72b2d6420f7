/*
 * Checks minesvorn's small scene components apart from a played round: grid cells, marker strips,
 * the coin spawner and the ticker of wins. The fixture swaps the game's scene for a few bare
 * nodes; its tests attach a component to one, let frames pass, and read the layout or position
 * that results. The last test keeps the game's scene and hands its socket manager an encrypted
 * win.
 */
#include <gmock/gmock.h>

#include "games/minesvorn/coin_spawner.h"
#include "games/minesvorn/grid_layouts.h"
#include "games/minesvorn/socket_io_manager.h"
#include "moves.h"

namespace mg::minesvorn {
namespace {

// A small scene of its own, in place of the game's.
struct Components : testing::Test {
    // Stays the first member: members are initialized in order of declaration, and the player and
    // the scene are reached through it.
    test::Match match{{.game = "minesvorn", .scripted = true}};
    test::Player& me = match.player();
    Scene& scene = me.engine().openSceneText(R"(<scene reference="1080 1920">
        <template name="Marker"><image><image/><image/></image></template>
        <template name="Coin"><node id="coin" size="10"/></template>
        <node id="grids"><repeat count="4"><node size="800 400" layout="grid" cell="30 20"/></repeat></node>
        <node id="lines"><node id="line" pos="0 150"/></node>
        <node id="spawner"><node id="spawnPoint"/></node><node id="target" pos="300 700"/>
    </scene>)");

    Node& grid(int index) { return scene.find("grids").child(index); }
    Vec2 cell(int index) { return grid(index).get<Layout>().style().cellSize; }
};

TEST_F(Components, SizeTheirCells) {
    grid(0).add<AdjustRowColomn>().padding = {20, 40};
    grid(1).add<DynamicGridLayout>(4);
    grid(2).add<DynamicGridLayout>(6);
    me.step();
    // The cell follows the screen, not the 800 by 400 node: (1080 - 3 * 20) / 2 = 510 and (1920 -
    // 3 * 40) / 2 = 900.
    EXPECT_EQ(cell(0), (Vec2{510, 900}));
    EXPECT_EQ(cell(1), (Vec2{74, 66}));
    // With six columns the cell keeps the size that the scene gave it.
    EXPECT_EQ(cell(2), (Vec2{30, 20}));
    EXPECT_EQ(grid(2).get<Layout>().style().columns, 6);
    me.resize({660, 1120});
    me.step();
    // Sized anew after the start: (660 - 60) / 2 = 300 and (1120 - 120) / 2 = 500.
    EXPECT_EQ(cell(0), (Vec2{300, 500}));
}

TEST_F(Components, AStripLightsOneMarker) {
    using Strip = AdjustRowColomnTemp::Strip;
    for (const Strip kind : {Strip::Row, Strip::Column, Strip::Square}) {
        auto& strip = grid(static_cast<int>(kind)).add<AdjustRowColomnTemp>(kind, "Marker", 4);
        strip.padding = {5, 6};
        strip.spacing = {10, 8};
        strip.rowCount = 2;
    }
    me.step();
    EXPECT_EQ(cell(0), (Vec2{194, 388}));
    // The padding comes off both sides, and four markers share the height: 800 - 2 * 5 = 790 and
    // (400 - 2 * 6) / 4 = 97.
    EXPECT_EQ(cell(1), (Vec2{790, 97}));
    EXPECT_EQ(cell(2), (Vec2{394, 193}));
    for (int marker = 0; marker < 4; ++marker) {
        EXPECT_EQ(grid(0).child(marker).get<Image>().isEnabled(), marker == 0);
        EXPECT_EQ(grid(1).child(marker).child(1).get<Image>().isEnabled(), marker == 2);
    }
}

TEST_F(Components, CoinsLeaveInTurnAndEndAtTheTarget) {
    scene.find("spawner").add<CoinSpawner>(scene.find("target"), me.engine().shared<GlobalParam>().Pause);
    me.run(3.8f);
    EXPECT_EQ(me.nodes("coin").size(), 4u);
    me.run(0.7f);
    EXPECT_EQ(me.nodes("coin").size(), 5u);
    EXPECT_LT(distance(me.node("coin").worldPosition(), scene.find("target").worldPosition()), 0.6f);
    // Holds only if spawning ends, as the scene must be without a coin at some moment.
    me.waitUntilGone("coin", 5.5f);
}

TEST_F(Components, ATickerLineRisesRestsAndStartsAgain) {
    auto& ticker = scene.find("lines").add<AnimationForWinList>();
    ticker.moveSpeed = 10;
    ticker.lowestPoint = {0, -50};
    me.run(2);
    // Rising 10 a second without a rest, the line would be at 150 + 2 * 10 = 170 by now.
    EXPECT_NEAR(me.node("line").localPosition().y, 155.6, 0.3);
    me.run(0.8f);
    EXPECT_NEAR(me.node("line").localPosition().y, -50, 1);
}

TEST(Ticker, MasksTheWinnersName) {
    test::Match match({.game = "minesvorn"});
    Node& root = match.player().scene().root();
    // Encrypted with the connection's own cipher, since the handler is called directly with the
    // text as it would arrive.
    const auto payload = root.get<kit::Connection>().cipher.Encrypt(
        R"({"playerName":"<b>old","cashoutAmount":12.5,"multiplier":1.25,"cashoutTime":0,"liveUsers":"42"})");
    root.get<SocketIoManager>().WinHistory(*payload);
    EXPECT_EQ(root.find<Text>("livePlayerCount").text(), "42");
    // The name's "<" is written as "<lt>", so that it opens no tag, and three hidden letters
    // become five stars, which do not give away their number. A time of 0 reads as 1 sec.
    EXPECT_EQ(
        root.find<Text>("userdetail").text(),
        "<lt>b>*****\n<color=white>Won</color><color=green> ₹12.50</color><color=white>(1.25x)</color>\n1 sec ago");
}

}  // namespace
}  // namespace mg::minesvorn
