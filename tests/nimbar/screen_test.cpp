#include <gmock/gmock.h>

#include "games/nimbar/dashboard.h"
#include "games/nimbar/rocket.h"
#include "moves.h"

namespace mg::test {
namespace {

using testing::ElementsAre;

Json results(std::initializer_list<const char*> multipliers) {
    Json list = Json::array();
    for (const char* multiplier : multipliers) list.push(Json::object({{"multiplier", multiplier}, {"time", "2 min"}}));
    return Json::object({{"prevMultipliers", list}});
}

}  // namespace

TEST(History, ColoursFromThreeUpAndLeavesSpareCellsBlank) {
    Match match(flights({2}, 5));
    Player& me = match.player();
    waitForBetting(me);
    EXPECT_EQ(me.nodes("Content/value").size(), 20u);
    // 3.0 and 2.99 lie on either side of the colour limit, so h1 and h2 must differ in sprite. Of
    // the three results sent, 7 is not expected among the texts.
    match.send("multiplerList", results({"3.0", "2.99", "7"}));
    EXPECT_THAT(me.texts("Content/value"), ElementsAre("3.0x", "2.99x"));
    EXPECT_EQ(me.sprite("h1"), "controls/multiplierBG5");
    EXPECT_EQ(me.sprite("h2"), "controls/multiplierBG2");

    me.tap("filterBtn");
    me.waitFor("cell[19]");
    me.run(0.4f);
    me.screenshot("nimbar-results");
    match.send("multiplyerHistory", results({"1.5", "12"}));
    EXPECT_THAT(me.texts("cell/value"), ElementsAre("1.5x", "12x"));
    EXPECT_EQ(me.text("cell/time"), "2 min ago");
    // Nothing here taps the panel shut: it must be gone once the round flies.
    waitForMultiplier(me, 1.02f);
    EXPECT_FALSE(me.sees("BetHistoryPanel"));
}

TEST(Lists, ShowAsManyPlayersAsThereAreAndBothOwnBets) {
    Match match(flights({2}));
    Player& me = match.player();
    waitForMultiplier(me, 1.05f);
    match.server.call("freeze");
    // Numbers come both bare and as text, and both must be read. Bo has not cashed out, so his
    // multiplier shows as a single space.
    match.send("livePlayerList", Json::parse(R"({"userCount": 2, "playersInRoomList": [
        {"playerName": "<b>Ann", "multiplier": 2.5, "cashoutAmount": 250, "isCashout": true},
        {"playerName": "Bo", "multiplier": "0", "cashoutAmount": "100", "isCashout": false}]})"));
    EXPECT_EQ(me.text("usersCount"), "<sprite=0>  2  playing");
    EXPECT_THAT(me.texts("List/name"), ElementsAre(literal("<b>Ann"), "Bo"));
    EXPECT_THAT(me.texts("List/x"), ElementsAre("2.5x", " "));
    EXPECT_EQ(me.node("List/cashout").get<Text>().color(), me.scene().color("good"));

    me.tap("myBet");
    EXPECT_EQ(me.text("betsCount"), "My Bets\n0");
    // One record holds two bets, so the count goes from 0 to 2. The second bet is listed first,
    // each as stake, then win: 20, 30, 10, 15.
    me.node("UserDashboard")
        .get<nimbar::Dashboard>()
        .HandleMyBetsDashboard({.betAmount1 = 10, .betAmount2 = 20, .winAmount1 = 15, .winAmount2 = 30});
    EXPECT_EQ(me.text("betsCount"), "My Bets\n2");
    EXPECT_THAT(me.texts("MyBetListContent/value"), ElementsAre("20", "30", "10", "15"));
}

TEST(Rocket, HoldsAtTheEndOfItsRouteOverAGraphThatRecyclesItsDots) {
    Match match(flights({9}));
    Player& me = match.player();
    Node& rocket = me.waitFor("Rocket");
    const Vec2 end = me.node("route").child(3).worldPosition();
    // The two runs bracket the arrival: still short of the end after 3.5 s, and on it by 4 s.
    me.run(3.5f);
    EXPECT_GT(distance(rocket.worldPosition(), end), 0.1f);
    me.run(0.5f);
    EXPECT_LT(distance(rocket.worldPosition(), end), 0.001f);

    rocket.get<nimbar::Rocket>().StartDownMove();
    me.run(9);
    EXPECT_NEAR(rocket.worldPosition().y, 0.15f, 0.02f);

    std::vector<float> places;
    for (const Node* mark : me.node("xDot/dots").children()) {
        if (mark->id() != "originX") places.push_back(mark->position().x);
    }
    // The order of the children need not be that on the screen, so sorting makes the last two
    // places neighbours, 36 apart.
    std::ranges::sort(places);
    // Stops the test here on another count, since the lines below read the first place and index
    // up to 9.
    ASSERT_EQ(places.size(), 10u);
    EXPECT_GE(places.front(), 0);
    EXPECT_NEAR(places[9] - places[8], 36, 0.01f);
}

}  // namespace mg::test
