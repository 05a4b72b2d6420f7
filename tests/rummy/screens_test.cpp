#include <gmock/gmock.h>

#include "games/rummy/state/names.h"
#include "kit/settings.h"
#include "moves.h"

namespace mg::test {

using testing::ElementsAre;

namespace {

// Leaves the panel open, so the caller closes it before going on. The 0.4 s run gives the panel
// time to open before the picture is taken.
void openFromTable(Player& me, std::string_view button, std::string_view shot) {
    me.tap(button);
    me.run(0.4f);
    me.screenshot(shot);
}

// A finished game of two rows. The first has markup in its name and a formatted amount; the second
// is the local player, who dropped and has only the plain amount. The tests rely on these
// differences.
Json pastGame(std::string_view room) {
    Json game = Json::parse(R"({"wildCardObj":{"cardName":"7","suitName":"CLUBS"},"scoreCardData":[
        {"userID":"x","userName":"<b>christopher","rank":"1","points":"0","playerWinningAmount":"5","playerWinningFormattedAmount":"5.00"},
        {"userID":"player1","rank":"2","points":"20","isDropped":true,"playerWinningAmount":"-2.50"}]})");
    Json cards = Json::array();
    // The first character is the card's name and the second its group: "30" is a three in group 0,
    // "41" a four in group 1 that is also marked wild. The thirteen cards make groups 0 to 3.
    for (const std::string_view card : {"A0", "20", "30", "41", "51", "61", "92", "92", "92", "J3", "Q3", "K3", "A3"}) {
        cards.push(Json::object({{"cardName", std::string(card.substr(0, 1))},
                                 {"suitName", card == "92" ? "HEARTS" : "SPADES"},
                                 {"isWildCard", card == "41" ? "true" : "false"},
                                 {"groupNo", std::string(card.substr(1))}}));
    }
    // Only the first row gets cards; the local player's row stays without the member.
    game.at("scoreCardData").at(0).set("myCards", cards);
    return game.set("roomNumberId", room);
}

}  // namespace

// Seats are filled in the order of play after the local player, who has no seat among the five.
// One match takes all the rooms in turn, so a smaller room must also clear the seats that a larger
// one filled.
TEST(Seats, FollowTheServersOrderFromTheLocalPlayer) {
    Match match({.game = "rummy", .scripted = true});
    Player& me = match.player();
    match.waitForReceived("joinGame");
    // Each player's picture has this same address, which answers 404; the request count at the end
    // depends on it.
    match.server.serve("/gone.png", "", 404);
    // A letter a player, "m" being the local one; then who sits on seats 0 to 4.
    const std::pair<std::string, std::string> cases[] = {
        {"abmcde", "BAEDC"}, {"abcm", "C-B-A"}, {"amb", "A-B--"}, {"mabcd", "DCBA-"}, {"am", "--A--"},
    };
    // In "abmcde" the order after "m" is c, d, e, a, b, and it runs from seat 4 down to seat 0:
    // "BAEDC". With fewer players seats stay empty between them: "abcm" puts a on 4, b on 2 and c
    // on 0.
    for (const auto& [room, seats] : cases) {
        Json players = Json::array();
        for (const char letter : room) {
            const std::string name(1, letter);
            players.push(Json::object({{"userID", letter == 'm' ? "player1" : name},
                                       {"userName", name},
                                       {"gameMaxPlayerLimit", "6"},
                                       {"isDropped", "false"},
                                       {"userAvatarImgName", match.server.url() + "gone.png"}}));
        }
        match.send("roomJoined", Json::object({{"playersInRoomList", players}}));
        me.run(0.6f);
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            const std::string name = fmt::format("opponent{}/playerNameText", i);
            seen += me.sees(name) ? me.text(name) : "-";
        }
        EXPECT_EQ(seen, seats);
        // The rooms all differ in size, so no picture overwrites another.
        me.screenshot(fmt::format("rummy-seats-{}", room.size()));
    }
    EXPECT_EQ(match.server.requests("/gone.png").size(), 1u) << "a picture that failed is not fetched again";
    EXPECT_EQ(rummy::shownName("rAVI"), "Ravi");
    EXPECT_EQ(rummy::shownName("abcdefghij"), "Abcdef...");
}

// The wider shapes, from 1920x1080 (1.78) up, count as phones; 1400x1000 (1.4) and 2048x1536
// (1.33) count as tablets and show the extra image.
TEST(Display, ScalesByTheShapeOfTheScreen) {
    Match match({.game = "rummy"});
    Player& me = match.player();
    me.waitFor("waitingTimeText");
    EXPECT_EQ(me.host.frameRate, 120);
    const std::tuple<Vec2, float, bool> cases[] = {
        {{2400, 1080}, 0.58f, false}, {{2048, 1536}, 0.97f, true},  {{1920, 1080}, 0.65f, false},
        {{1400, 1000}, 0.8f, true},   {{2520, 1080}, 0.61f, false},
    };
    for (const auto& [screen, blend, isTablet] : cases) {
        me.resize(screen);
        me.step();
        EXPECT_EQ(me.scene().scaling().match, blend);
        EXPECT_EQ(me.sees("girlImageGO"), isTablet);
        // Whatever the blend, the canvas must still span the full width of the screen, give or
        // take a pixel.
        EXPECT_NEAR(me.node("GamePlayCanvas").screenBounds().size().x, screen.x, 1);
    }
}

TEST(Panels, OfAPracticeTable) {
    // Ninety seconds replace the prepared twenty, so that the turn outlasts all the panels opened
    // below.
    MatchOptions options = prepared({{"turnSeconds", 90}});
    options.mode = "practice";
    Match match(options);
    Player& me = match.player();
    me.waitFor("waitingTimeText");
    match.send("playerHistory", Json::object({{"practice", Json::array({pastGame("old")})}}));
    // A later history replaces the earlier one: the panel must count 2 games, not 3, and "old"
    // must be gone.
    match.send("playerHistory", Json::object({{"practice", Json::array({pastGame("1"), pastGame("2")})}}));
    waitForTurn(me);

    me.tap("hintButton");
    me.run(0.4f);
    me.screenshot("rummy-hints");
    EXPECT_EQ(me.nodes("tick").size(), 3u);
    // The server's own last hint is reused with one member changed at a time. The set changes the
    // record itself, so the second message still carries the first change.
    Json hint = match.server.sent("hint").back().data;
    match.send("hint", hint.set("sequenceOrSetTwo", true));
    EXPECT_TRUE(me.sees("oneStepAwayDeclarationPanel"));
    match.send("hint", hint.set("score", 0));
    EXPECT_TRUE(me.sees("readyToDeclarePanel"));
    me.tap("closeButton[1]");

    openFromTable(me, "historyButton", "rummy-history");
    EXPECT_EQ(me.text("lastFiveGamesText"), "last 2 games");
    // The name is cut to six characters before its "<" is escaped: "<b>christopher" becomes
    // "<b>chr...", and then "<lt>b>chr...". The other way round, the escape would use up part of
    // the six, and unescaped the name would act as markup.
    EXPECT_THAT(me.texts("name"), ElementsAre("<sprite=0><lt>b>chr...", "You"));
    // This row has no formatted amount, so the text is made from the plain "-2.50".
    EXPECT_EQ(me.text("noWinnings"), "₹-2.5");
    EXPECT_EQ(me.nodes("historyPanelGO/strip").size(), 4u);
    EXPECT_EQ(me.nodes("historyPanelGO/scoreCard").size(), 13u);
    // The panel opens on the first game, so there is nothing to step back to; after one step
    // forward the second is the last.
    EXPECT_FALSE(me.canTap("decrementBtn"));
    me.tap("incrementBtn");
    EXPECT_EQ(me.text("roomIDText"), "GAME ID : 2");
    EXPECT_FALSE(me.canTap("incrementBtn"));
    // Only practice games were sent, so the cash list is empty and shows a placeholder in place of
    // a room.
    me.tap("cashHistoryGO");
    EXPECT_EQ(me.text("roomIDText"), "GAME ID : N/A");
    me.tap("closeButton");

    openFromTable(me, "gameInformationButton", "rummy-information");
    EXPECT_EQ(me.text("gameInfoDropPoints"), "First:20,Mid:40,Full:80");
    me.tap("closeButton");

    openFromTable(me, "howToPlayButton", "rummy-how-to-play");
    me.tap("GroupsToggle");
    me.tap("closeButton");
    // The tab chosen before closing must still be the one shown when the panel opens again.
    openFromTable(me, "howToPlayButton", "rummy-how-to-group");
    EXPECT_TRUE(me.sees("GroupsDetails"));
    me.tap("closeButton");

    EXPECT_FALSE(me.sees("vibrationEnableButton")) << "the hint button has its place";
    me.tap("settingsButton");
    me.tap("vibrationEnableSettingButton");
    me.run(0.4f);
    me.screenshot("rummy-settings");
    me.tap("soundEnableSettingsButton");
    // Clears what was recorded so far, so that the taps on the switches themselves do not count
    // below.
    me.forget();
    me.tap("closeButton[1]");
    pick(me);
    // A second tap on the pile in the same turn, after the pick: with both switches off, neither
    // may sound or vibrate.
    me.tap("ClosedDeck");
    EXPECT_THAT(me.sounds(), ElementsAre());
    EXPECT_EQ(me.vibrations(), 0);
    EXPECT_EQ(me.prefs().getText("soundEnableKey"), "false");
    EXPECT_EQ(me.prefs().getText("vibrationEnableKey"), "false");
}

TEST(Table, KeepsItsButtonsOffTheSeatsAndOffOneAnother) {
    // A practice table of six: the hint button shows, in place of the vibration button.
    Match match({.game = "rummy", .players = 6, .mode = "practice"});
    Player& me = match.player();
    me.waitFor("hintButton");
    me.screenshot("rummy-six");
    const std::vector<std::string> buttons = {"gameLeaveButton",
                                              "gameTypeText",
                                              "playerEntryFeeText",
                                              "noOfPlayersTopBarText",
                                              "noOfAutoPlayChancesTopBarText",
                                              "gameInformationButton",
                                              "historyButton",
                                              "howToPlayButton",
                                              "reportButton",
                                              "pingText",
                                              "hintButton",
                                              "vibrationEnableButton",
                                              "soundEnableButton",
                                              "settingsButton"};
    // A name is checked apart from its seat, as its bounds are its own.
    std::vector<std::string> seats;
    for (int i = 0; i < 5; ++i) {
        seats.push_back(fmt::format("opponent{}", i));
        seats.push_back(fmt::format("opponent{}/playerNameText", i));
    }
    // One wide, one very wide and one nearly square screen, since the layout scales by shape.
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{1280, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        me.resize(screen);
        me.run(0.1f);
        std::vector<std::string> shown;
        std::ranges::copy_if(buttons, std::back_inserter(shown),
                             [&](const std::string& name) { return me.sees(name); });
        // Exactly one of the fourteen is hidden, the vibration button. Without this check, buttons
        // that failed to show would drop out of the comparison and the test would pass on fewer.
        ASSERT_EQ(shown.size(), buttons.size() - 1);
        for (size_t i = 0; i < shown.size(); ++i) {
            const Rect bounds = me.node(shown[i]).screenBounds();
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(bounds.overlaps(me.node(shown[j]).screenBounds())) << shown[i] << ", " << shown[j];
            }
            for (const std::string& seat : seats) {
                EXPECT_FALSE(bounds.overlaps(me.node(seat).screenBounds())) << shown[i] << ", " << seat;
            }
        }
    }
}

TEST(Panels, OfReadingAndReportingOpenBeforeTheStart) {
    // The wait of 20 s overrides the prepared single second; otherwise the game would start while
    // the panels are still being opened.
    Match match(prepared({{"waitSeconds", 20}}));
    Player& me = match.player();
    me.waitFor("waitingTimeText");
    const std::tuple<const char*, const char*, const char*> panels[] = {
        {"gameInformationButton", "gameInformationPanelGO", "closeButton"},
        {"howToPlayButton", "howToPlayPanelGO", "closeButton"},
        {"historyButton", "historyPanelGO", "closeButton"},
        {"reportButton", "reportAProblemPanelGO", "cancelButtonGO"}};
    for (const auto& [button, panel, close] : panels) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(me.canTap(button));
        me.tap(button);
        me.run(0.4f);
        EXPECT_TRUE(me.sees(panel));
        // Compared as a string_view, because two plain char pointers would compare by address.
        if (std::string_view(button) == "historyButton") me.screenshot("rummy-history-waiting");
        // Three of the panels name their button alike, so the path picks the one inside this
        // panel.
        me.tap(fmt::format("{}/{}", panel, close));
        me.run(0.4f);
        EXPECT_FALSE(me.sees(panel));
    }
    // Settings are the exception: before the start the button brings a notice and no panel.
    me.tap("settingsButton");
    EXPECT_EQ(me.text("notificationPopupText"), "Game has not started yet*");
    EXPECT_FALSE(me.sees("settingsSliderGO"));
}

TEST(History, KeepsAGameWhoseWildCardHasNoPicture) {
    for (const char* without : {"absent", "null"}) {
        SCOPED_TRACE(without);
        MatchOptions options = prepared();
        options.serverOptions.set("choices", Json::object({{"rummy.historyWithoutWildCard", without}}));
        Match match(options);
        Player& me = match.player();
        waitForTurn(me);
        me.tap("historyButton");
        me.tap("cashHistoryGO");
        EXPECT_EQ(me.text("roomIDText"), "GAME ID : 10000001");
        EXPECT_EQ(me.sprite("jokerImage"), "cards/joker");
        me.tap("closeButton");

        // The loop's two cases now differ in the record itself: a null wild card, or one with an
        // unknown name and no suit.
        Json unknown = pastGame("2");
        if (std::string_view(without) == "null")
            unknown.set("wildCardObj", nullptr);
        else
            unknown.set("wildCardObj", Json::object({{"cardName", "?"}}));
        // The odd record stands between two sound ones, so the count of 3 and the third game's own
        // wild card show that it neither vanishes nor spoils its neighbours.
        match.send("playerHistory", Json::object({{"cash", Json::array({pastGame("1"), unknown, pastGame("3")})}}));
        me.tap("historyButton");
        me.tap("cashHistoryGO");
        EXPECT_EQ(me.text("lastFiveGamesText"), "last 3 games");
        me.tap("incrementBtn");
        EXPECT_EQ(me.text("roomIDText"), "GAME ID : 2");
        EXPECT_EQ(me.sprite("jokerImage"), "cards/joker");
        me.run(0.4f);
        me.screenshot("rummy-history-without-wild-card");
        EXPECT_EQ(me.nodes("historyPanelGO/scoreCard").size(), 13u);
        me.tap("incrementBtn");
        EXPECT_EQ(me.sprite("jokerImage"), "cards/7_clubs");
        // A history that could not be read would make the client ask for a snapshot; this one must
        // be taken as it is.
        EXPECT_TRUE(match.server.received("sendRecoonection").empty());
    }
}

// With no address set, the failure text must not invite another try, and no request may leave.
TEST(Report, WithoutAFeedbackAddressIsSentNowhere) {
    Match match({.game = "rummy"});
    Player& me = match.player();
    me.waitFor("waitingTimeText");
    me.tap("reportButton");
    me.type("contentTextField", "The cards froze");
    me.tap("submitBtn");
    me.waitFor("apiFailedGO");
    me.run(0.4f);
    me.screenshot("rummy-report-nowhere");
    EXPECT_EQ(me.text("apiFailedGO"), "Reports cannot be sent from this table.");
    EXPECT_TRUE(match.server.requests("/api/v1/rummy-feedback").items().empty());
    EXPECT_TRUE(me.logged("no feedback address is set"));
}

TEST(Report, CarriesTheErrorCodesAndCanBeSentAgainAfterAFailure) {
    constexpr std::string_view kPath = "/api/v1/rummy-feedback";
    const auto toTheStandIn = [](Engine& engine) {
        const Json record = Json::parse(engine.host().extra("data").value());
        engine.shared<kit::Settings>().all.set("rummyFeedbackServerUrl", record["server_url"]);
    };
    Match match({.game = "rummy", .prepare = toTheStandIn});
    Player& me = match.player();
    me.waitFor("waitingTimeText");
    // Codes gather in the order they arrive, joined by a comma, and the report must carry them
    // all.
    match.send("gameError", Json("A"));
    match.send("gameError", Json("B"));
    EXPECT_EQ(me.text("somethingWentWrongErrorCodeText"), "A,B");
    me.run(0.4f);
    me.screenshot("rummy-error");
    me.tap("somethingWentWrongPanelGO/reportButton");

    // Nine characters are too few to send, while the twelve of "It went dark" below are enough.
    me.type("contentTextField", "123456789");
    EXPECT_FALSE(me.canTap("submitBtn"));
    me.type("contentTextField", std::string(600, 'x'));
    EXPECT_EQ(me.text("notificationPopupText"), "Maximum character limit reached");
    match.server.serve(kPath, "", 500);
    me.tap("submitBtn");
    me.waitFor("apiFailedGO");
    EXPECT_EQ(me.text("apiFailedGO"), "The report could not be sent. Edit it and try again.");
    me.screenshot("rummy-report");

    match.server.serve(kPath, "{}");
    me.type("contentTextField", "It went dark");
    me.tap("submitBtn");
    me.waitFor("apiSuccessfullGO");
    // Index 1 is the second attempt; the one answered with 500 is still recorded at index 0.
    const Json request = match.server.requests(kPath)[1];
    const Json report = Json::parse(request["body"].asText());
    EXPECT_EQ(request["headers"]["content-type"], Json("application/json"));
    // The field's text ends in a zero-width space, which goes out with the report.
    EXPECT_EQ(report["feedBackContent"], Json("It went dark\u200B"));
    EXPECT_EQ(report["receivedErrorCode"], Json("A,B"));
    EXPECT_EQ(report["buildType"], Json("Live"));
    me.tap("secondryBackBtn");
    EXPECT_TRUE(me.hasQuit());
}

}  // namespace mg::test
