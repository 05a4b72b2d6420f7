#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "tests/support/match.h"

namespace mg::test {

// A match whose server turns every attempt to connect away until the test opens its door.
inline MatchOptions refusingAtFirst(MatchOptions options) {
    options.beforeGame = [](StandIn& server) { server.setDoor("connections", "reject"); };
    return options;
}

// A server that turns attempts away may take the next one, at the launch and in mid-match: the player reaches the
// table each time. `atTable` waits until the table is in play.
inline void expectBackAfterRefusals(Match& match, const std::function<void()>& atTable) {
    Player& me = match.player();
    me.run(3);
    EXPECT_TRUE(match.server.received("joinGame").empty());
    match.server.setDoor("connections", "accept");
    match.waitForReceived("joinGame", 1, 10);
    atTable();

    match.server.setDoor("connections", "reject");
    match.server.dropConnections();
    me.waitFor("Reconnecting");
    me.run(3);
    match.server.setDoor("connections", "accept");
    match.waitForReceived("joinGame", 2, 10);
    me.waitUntilGone("Reconnecting", 5);
}

// The server ends a finished match's connection, orderly or by cutting the line: for the next 20 s the player opens no
// connection and neither authenticates nor joins again.
inline void expectNoReturnAfterTheEnd(Match& match, bool cutsTheLine) {
    match.server.forget();
    cutsTheLine ? match.server.dropConnections() : match.server.disconnect();
    match.player().run(20);
    EXPECT_EQ(match.server.connections(), 0);
    EXPECT_TRUE(match.server.received("authPlayer").empty());
    EXPECT_TRUE(match.server.received("joinGame").empty());
}

// A "roomJoined" record as the server sent it, with every player but the local one named "Renamed".
inline Json renamedOpponents(Json room) {
    Json& players = room.at("playersInRoomArray");
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]["playerID"].asText() != "player1") players.at(i).set("playerName", "Renamed");
    }
    return room;
}

// After the result, news of the match that comes late (a snapshot, a start, a room, a deal) leaves the result on the
// screen, and the close that may follow it reconnects nothing.
inline void expectTheResultToStay(Match& match, std::string_view event, const Json& news) {
    Player& me = match.player();
    me.waitFor("GameOverPanel/homeButton");
    match.send(event, news);
    me.run(1);
    EXPECT_TRUE(me.canTap("GameOverPanel/homeButton")) << event;
    expectNoReturnAfterTheEnd(match, false);
    EXPECT_TRUE(me.canTap("GameOverPanel/homeButton")) << event;
    EXPECT_FALSE(me.sees("SomethingWentWrong")) << event;
}

// A cancellation that comes after the result is the server's later word: its panel opens over the result, the close
// that may follow it reconnects nothing, and the panel's way home answers. `resultPanel` is the result screen's node;
// `shot` names the picture of the panel over it.
inline void expectTheCancellationToShow(Match& match, const std::string& resultPanel, std::string_view event,
                                        const std::string& panel, std::string_view homeCall, const std::string& shot) {
    Player& me = match.player();
    me.waitFor(resultPanel + "/homeButton");
    match.send(event, Json("The match is off"));
    me.waitFor(panel + "/homeButton", 3);
    expectNoReturnAfterTheEnd(match, false);
    me.screenshot(shot);
    EXPECT_FALSE(me.sees("SomethingWentWrong")) << event;
    ASSERT_TRUE(me.canTap(panel + "/homeButton")) << event;
    me.tap(panel + "/homeButton");
    EXPECT_TRUE(me.hasQuit()) << event;
    EXPECT_EQ(me.hostCalls().back(), homeCall) << event;
}

}  // namespace mg::test
