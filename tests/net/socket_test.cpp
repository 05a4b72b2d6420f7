#include "phone.h"

namespace mg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each runs on WebSocket and on long-polling.
class Socket : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { server.replyRaw("echo", "say"); }
    SocketOptions options() const { return {.upgrade = GetParam()}; }
    void connect() {
        phone.connect(server, options());
        // Without this check a failed upgrade would quietly turn the WebSocket run into a second
        // polling run.
        ASSERT_EQ(phone.socket->upgraded(), GetParam());
    }

    StandIn server;
    Phone phone;
};

INSTANTIATE_TEST_SUITE_P(On, Socket, testing::Bool(),
                         [](const auto& info) { return info.param ? "WebSocket" : "Polling"; });

TEST_P(Socket, CarriesTextsAndNumbersInOrderInOneFrame) {
    phone.open(server.url(), options());
    // Nothing waits for the connection: it would reach the server before the connect callbacks' first words.
    EXPECT_FALSE(phone.socket->emit("echo", "early"));
    phone.socket->emitVolatile("echo", "too early");
    phone.run(server, 2 * kFrame);
    EXPECT_THAT(phone.take(), ElementsAre("connect"));
    EXPECT_FALSE(phone.socket->id().empty());
    EXPECT_TRUE(phone.socket->emit("echo", "first"));
    phone.run(server);
    EXPECT_THAT(phone.take(), ElementsAre("first"));

    // The character \x1e separates packets in a long-polling payload, so it must travel inside a
    // text without splitting it.
    const std::string awkward = "₹ \"\x1e\n🎲";
    for (const Json& argument : {Json(awkward), Json(""), Json(12.5)}) phone.socket->emit("echo", argument);
    phone.socket->emitVolatile("echo", "volatile");
    phone.run(server);
    EXPECT_THAT(phone.take(), ElementsAre(awkward, "", "12.5", "volatile"));
    // Index 3 is the number: "first", the awkward text and the empty text came before it, and the
    // two early words never arrived. The server gets a number, though the client's handler reads
    // the echo as text.
    EXPECT_TRUE(server.received("echo").at(3).data.isNumber());

    // Events named ping and pong must not be mixed up with the protocol's own heartbeat packets.
    server.replyRaw("ping", "pong");
    phone.socket->on("pong", [&](const std::string& payload) { phone.diary.push_back("pong" + payload); });
    phone.socket->emit("ping", "!");
    phone.run(server);
    EXPECT_THAT(phone.take(), ElementsAre("pong!"));
}

TEST_P(Socket, HeartbeatsKeepItAliveWithAndWithoutFrames) {
    connect();
    // Two minutes are well past the 45 seconds or so after which a link without heartbeats is
    // given up.
    phone.run(server, 120);
    phone.socket->emit("echo", "from the background");
    // The server's clock moves on by ten minutes while no frame is pumped. The echo must reach the
    // server all the same, and the phone's clock is moved by the same amount so that the next
    // frame sees the whole gap at once.
    server.advance(600);
    phone.now += 600;
    EXPECT_EQ(server.received("echo").size(), 1u);
    phone.run(server, 60);
    // The reply is the only entry, so the long gap cost no connection.
    EXPECT_THAT(phone.take(), ElementsAre("from the background"));
}

TEST_P(Socket, AHalfOpenLinkIsLostAfterPingIntervalPlusTimeout) {
    connect();
    server.silenceConnections();
    // Nothing may happen up to 44.9 seconds. The loss and the new connection must then both fall
    // within the next two.
    phone.run(server, 44.9);
    EXPECT_THAT(phone.take(), IsEmpty());
    phone.run(server, 2);
    EXPECT_THAT(phone.take(), ElementsAre("error", "disconnect", "connect"));
}

TEST_P(Socket, ReconnectsWithRisingDelaysAndKeepsNothingForTheNextConnection) {
    connect();
    std::vector<double> failures;
    // This handler is added to the one that writes the diary, so failures are timed here and still
    // noted there.
    phone.socket->onError([&](const std::string&) { failures.push_back(phone.now); });
    server.goOffline();
    phone.run(server, 60);
    // Twelve failures have eleven gaps, at the longest 1.56 + 3.06 + 9 * 5.06 = 50.16 seconds,
    // which fits into the 60.
    ASSERT_GE(failures.size(), 12u);
    for (std::size_t i = 0; i + 1 < failures.size(); ++i) {
        // The nominal delay doubles from 1 second, may vary by half either way and is capped at 5.
        // The first gap is thus 0.5 to 1.56 seconds, the third 2 to 5.06, and from the fifth on it
        // is 5 to 5.06.
        const double nominal = 1 << i;
        EXPECT_GE(failures[i + 1] - failures[i], std::min(nominal / 2, 5.0));
        EXPECT_LE(failures[i + 1] - failures[i], std::min(nominal * 1.5, 5.0) + 3 * kFrame);
    }
    // Each failed attempt is an error, but the connection was lost only once.
    EXPECT_EQ(std::ranges::count(phone.take(), "disconnect"), 1);

    EXPECT_FALSE(phone.socket->emit("echo", "waited"));
    server.goOnline();
    // This is a little more than the longest delay of 5 seconds, so an attempt must fall into it.
    phone.run(server, 5.2);
    std::erase(phone.diary, "error");
    EXPECT_THAT(phone.take(), ElementsAre("connect"));
    EXPECT_THAT(server.received("echo"), IsEmpty());
}

// Neither a hang-up nor a refusal says that the server will not take the player back a moment later.
TEST_P(Socket, ComesBackAfterTheServersDisconnectOrRefusal) {
    connect();
    server.disconnect();
    phone.run(server, 3);
    // A hang-up by the server is no error: the diary holds only the disconnect and the return.
    EXPECT_THAT(phone.take(), ElementsAre("disconnect", "connect"));
    EXPECT_EQ(server.connections(), 1);

    server.setDoor("connections", "reject");
    // The door concerns new connections, so the present one is closed first, and its disconnect is
    // taken out of the diary before the refusals are counted.
    phone.socket->close();
    phone.take();
    phone.socket->open();
    phone.run(server, 4);
    const auto refusals = phone.take();
    EXPECT_GE(refusals.size(), 2u);
    EXPECT_THAT(refusals, testing::Each("error"));
    EXPECT_TRUE(phone.socket->active());
    server.setDoor("connections", "accept");
    phone.run(server, 6);
    // The spread of the delays may leave an attempt on its way as the door opens, which the server has turned away.
    const auto comeBack = phone.take();
    const auto turnedAway = std::ranges::find_if(comeBack, [](const std::string& what) { return what != "error"; });
    // At most one error may come before the connection, from an attempt made just before the door
    // opened.
    EXPECT_LE(turnedAway - comeBack.begin(), 1);
    EXPECT_THAT(std::vector(turnedAway, comeBack.end()), ElementsAre("connect"));

    // Closed, it stays closed.
    phone.socket->close();
    phone.take();
    phone.run(server, 10);
    EXPECT_THAT(phone.take(), IsEmpty());
    EXPECT_FALSE(phone.socket->active());
}

TEST_P(Socket, TheLastEventArrivesHoweverItEnds) {
    connect();
    phone.socket->emit("echo", "closed");
    phone.socket->close();
    // The disconnect is noted inside close() itself, before any frame has run.
    EXPECT_THAT(phone.take(), ElementsAre("disconnect"));
    phone.run(server, 10);

    connect();
    phone.socket->emit("echo", "dropped");
    // Destroying the manager without closing it still delivers its last event, but calls nothing
    // back.
    phone.socket.reset();
    phone.run(server);
    EXPECT_THAT(phone.take(), IsEmpty());

    auto other = std::make_unique<Phone>();
    other->connect(server, options());
    other->socket->emit("echo", "quit");
    // The socket is moved out so that it outlives its network. Using it afterwards must do no
    // harm, and its "too late" must not reach the server.
    const auto survivor = std::move(other->socket);
    other.reset();
    survivor->emit("echo", "too late");

    EXPECT_THAT(payloads(server.received()), ElementsAre("closed", "dropped", "quit"));
    EXPECT_EQ(server.connections(), 0);
}

TEST_P(Socket, CallbacksMayThrowOrReplaceTheirManager) {
    connect();
    // Handlers run in the order they were added: the diary's own, this one, then the "also" one.
    // The throw is logged and does not keep the third from running.
    phone.socket->on("say", [&](const std::string& payload) {
        if (payload == "throw") throw std::runtime_error("a handler failed");
        phone.open(server.url(), options());
    });
    phone.socket->on("say", [&](const std::string& payload) { phone.diary.push_back("also " + payload); });
    for (const char* text : {"throw", "replace", "lost"}) server.emitRaw("say", text);
    phone.run(server, 1);
    // "replace" destroys the manager in the middle of its own callback, so neither "also replace"
    // nor the waiting "lost" may follow.
    EXPECT_THAT(phone.take(), ElementsAre("throw", "also throw", "replace", "connect"));
    ASSERT_EQ(phone.logged.size(), 1u);
    EXPECT_EQ(phone.logged[0].text, "a handler failed");
    EXPECT_EQ(server.connections(), 1);

    // The first handler closes the manager and the second destroys it, so the third must not be
    // reached and no attempt to reconnect may come.
    phone.socket->onDisconnect([&] { phone.socket->close(); });
    phone.socket->onDisconnect([&] { phone.socket.reset(); });
    phone.socket->onDisconnect([&] { ADD_FAILURE() << "called after its manager was destroyed"; });
    server.dropConnections();
    phone.run(server, 10);
    EXPECT_THAT(phone.take(), ElementsAre("error", "disconnect"));
    EXPECT_EQ(server.connections(), 0);
}

TEST_P(Socket, MalformedPacketsAreSkipped) {
    connect();
    // Five thousand open brackets test that deep nesting is turned down and does not exhaust the
    // parser.
    const std::string deep = "2" + std::string(5000, '[');
    // Only the last two are valid: an event with the acknowledgement number 7, whose object
    // arrives as JSON text, and one without an argument, which arrives as an empty text. The rest
    // must leave no trace, including the event for another namespace.
    for (const std::string text :
         {"2[\"say\"", "2{}", "2[]", "2[[],1]", "2", "9", "0", "2[\"say\",1e999]", deep.c_str(),
          "2/other,[\"say\",\"not ours\"]", "4{}", "27[\"say\",{\"a\":1}]", "2[\"say\"]"}) {
        server.command("packet", Json::object({{"text", text}}));
    }
    phone.run(server);
    EXPECT_THAT(phone.take(), ElementsAre(R"({"a":1})", ""));
    EXPECT_TRUE(phone.socket->connected());
}

TEST_P(Socket, AnOversizedMessageEndsOnlyItsConnection) {
    // The message of 20,000 characters is twice the limit. It costs the connection, but the
    // manager comes back within the two seconds.
    Phone small({.maxMessageBytes = 10'000});
    small.connect(server, options());
    server.emitRaw("say", std::string(20'000, 'x'));
    small.run(server, 2);
    EXPECT_THAT(small.take(), ElementsAre("error", "disconnect", "connect"));
}

TEST_P(Socket, WhatWaitsForAFrameIsBoundedHoweverSmallEachMessageIs) {
    StandIn realTime({.lockstep = false});  // in lockstep, the harness takes in what arrives
    Phone small({.maxMessageBytes = 1'000});
    small.open(realTime.url(), options());
    ASSERT_TRUE(small.waitUntil([&] { return small.socket->upgraded() == GetParam() && small.socket->connected(); }));
    // The first "connect" is taken out, as the wait further down looks for a "connect" at the end
    // of the diary.
    small.take();
    constexpr int kMessages = 500;
    try {
        for (int i = 0; i < kMessages; ++i) realTime.emitRaw("say", "x");
    } catch (const std::runtime_error&) {
        // The server has seen the connection end.
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {  // no frame runs meanwhile
        const NetworkTraffic traffic = small.network.traffic();
        // Either outcome ends the wait: the session is gone, or all 500 messages have come in
        // without a frame to take them up.
        if (traffic.sessions.empty() || traffic.sessions[0].received >= kMessages) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The clock needs a pace here, as the delay before the next attempt would never pass on one
    // that stands still.
    ASSERT_TRUE(small.waitUntil([&] { return !small.diary.empty() && small.diary.back() == "connect"; }, kFrame));
    const auto diary = small.take();
    EXPECT_LT(diary.size(), 100u);
    EXPECT_THAT(std::vector(diary.end() - 3, diary.end()), ElementsAre("error", "disconnect", "connect"));
}

TEST(Connection, AMalformedFrameEndsIt) {
    StandIn server;
    Phone phone;
    phone.connect(server);
    // Unlike a malformed packet, which is skipped, a malformed frame costs the connection. Each
    // pass begins on the one that the pass before restored.
    for (const char* frame : {"", "?", "0{}"}) {
        server.command("frame", Json::object({{"text", frame}}));
        phone.run(server, 2);
        EXPECT_THAT(phone.take(), ElementsAre("error", "disconnect", "connect")) << frame;
    }
}

TEST(Connection, StaysOnPollingWhereTheUpgradeFailsAndKeepsToMaxPayload) {
    // The server takes at most 1000 bytes per request, so fifty texts of 300 must be split over
    // several posts and still arrive complete and in order within one frame.
    StandIn server({.arguments = {R"(--engine={"maxHttpBufferSize":1000})"}});
    server.setDoor("upgrades", "refuse");
    Phone phone;
    phone.connect(server);
    const std::vector<std::string> texts(50, std::string(300, 'x'));
    for (const std::string& text : texts) phone.socket->emit("many", text);
    phone.run(server);
    EXPECT_EQ(payloads(server.received()), texts);
    EXPECT_TRUE(phone.socket->connected() && !phone.socket->upgraded());
}

// A server may take the move to WebSocket late: long-polling carries the connection meanwhile, and a harness in
// lockstep waits for neither.
TEST(Connection, CarriesEverythingOnPollingWhileTheServerHoldsTheUpgrade) {
    StandIn server({.arguments = {R"(--options={"choices":{"any.slowUpgrade":5}})"}});
    server.replyRaw("echo", "say");
    Phone phone;
    phone.connect(server);
    phone.socket->emit("echo", "on polling");
    // One second is well within the five for which the server holds the upgrade; the later run
    // brings the total past them.
    phone.run(server, 1);
    EXPECT_THAT(phone.take(), ElementsAre("on polling"));
    EXPECT_FALSE(phone.socket->upgraded());
    phone.run(server, 5);
    EXPECT_TRUE(phone.socket->upgraded());
    phone.socket->emit("echo", "on WebSocket");
    phone.run(server);
    EXPECT_THAT(phone.take(), ElementsAre("on WebSocket"));
}

TEST(Connection, ASilentServerTimesOutAndIsTriedAgain) {
    StandIn server;
    Phone phone;
    server.ignoreConnections();
    phone.open(server.url());
    phone.run(server, 19.9);
    EXPECT_THAT(phone.take(), IsEmpty());
    // The server is opened again before the attempt times out, at some point between 19.9 and 21.9
    // seconds, so the next attempt succeeds.
    server.allowConnections();
    phone.run(server, 2);
    EXPECT_THAT(phone.take(), ElementsAre("error", "connect"));
}

TEST(Connection, CanBeClosedAtAnyPointOfConnecting) {
    StandIn server;
    Phone phone;
    server.watch(phone.network);
    for (int i = 0; i < 60; ++i) {
        phone.open(server.url());
        phone.socket->emit("never", "");
        // The pauses grow with the square of i, from nothing to about 10 milliseconds, so the
        // early moments of connecting are tried most densely.
        std::this_thread::sleep_for(std::chrono::microseconds(i * i * 3));  // not a wait: it only spreads the cases
        phone.socket->close();
    }
    phone.run(server, 60);
    EXPECT_THAT(phone.take(), IsEmpty());
    EXPECT_THAT(server.received(), IsEmpty());
    EXPECT_EQ(server.connections(), 0);
}

// A server that turns connections away answers their handshakes at once, so a client can open its session, send its
// move to WebSocket and close again, all before the server's next turn takes that move up. The move is then closed,
// not waited for: the wire falls quiet and nothing stays connected.
TEST(Connection, CanBeClosedWhileTheServerHoldsItsMoveToWebSocket) {
    StandIn server;
    Phone phone;
    server.watch(phone.network);
    server.setDoor("connections", "reject");
    // A session together with a request still under way marks the moment after the handshake at
    // which the socket is to be closed.
    const auto probing = [&] {
        const NetworkTraffic traffic = phone.network.traffic();
        return !traffic.sessions.empty() && traffic.requests > 0;
    };
    for (int i = 0; i < 40; ++i) {
        phone.open(server.url());
        ASSERT_TRUE(phone.waitUntil(probing)) << "the handshake of attempt " << i << " was never answered";
        std::this_thread::sleep_for(std::chrono::microseconds(i * 50));  // not a wait: it only spreads the cases
        phone.socket->close();
    }
    phone.run(server, 2);
    EXPECT_THAT(phone.take(), IsEmpty());
    EXPECT_EQ(server.connections(), 0);
}

TEST(Connection, LosesAndReordersNothingWhileUpgrading) {
    StandIn server({.lockstep = false});
    server.replyRaw("echo", "say");
    Phone phone;
    for (int round = 0; round < 10; ++round) {
        std::vector<std::string> expected = {"connect"};
        int afterUpgrade = 0;
        phone.open(server.url());
        ASSERT_TRUE(phone.waitUntil([&] {
            // Fewer than about a hundred echoes may be outstanding, so the traffic never stops but
            // does not pile up either. The texts count up from "1", since "connect" fills place 0
            // of the expected list.
            if (phone.socket->connected() && expected.size() < phone.diary.size() + 100) {
                phone.socket->emit("echo", expected.emplace_back(std::to_string(expected.size())));
            }
            // Sending goes on for some twenty checks after the upgrade, so that texts travel
            // before, during and after the change of transport.
            return phone.socket->upgraded() && ++afterUpgrade > 20;
        }));
        ASSERT_TRUE(phone.waitUntil([&] { return phone.diary.size() >= expected.size(); }));
        ASSERT_EQ(phone.take(), expected);
    }
}

TEST(Connection, ComesBackAfterAServerRestart) {
    auto server = std::make_unique<StandIn>();
    // The new server must listen on the old port, because the client keeps trying the address it
    // was given.
    const std::string samePort = "--port=" + std::to_string(server->port());
    Phone phone;
    phone.connect(*server);
    server.reset();
    // This wait runs in real time with the clock standing still: there is no server to step, and
    // no further attempt falls due to add another error.
    ASSERT_TRUE(phone.waitUntil([&] { return phone.diary.size() >= 2; }));
    EXPECT_THAT(phone.take(), ElementsAre("error", "disconnect"));

    server = std::make_unique<StandIn>(StandInOptions{.arguments = {samePort}});
    phone.run(*server, 2);
    EXPECT_THAT(phone.take(), ElementsAre("connect"));
}

TEST(Connection, TakesOnlyWebAddresses) {
    StandIn server;
    Phone phone;
    for (const char* url :
         {"", "game.example", "ftp://a/", "http://", "http://a:99999/", "http://a/\r\nX: y", "ws://[::1"}) {
        EXPECT_THROW(phone.open(url), NetError) << url;
    }
    // The scheme may be in capitals, and a path, query or fragment after the port must not hinder
    // the connection.
    for (const char* form : {"ws://127.0.0.1:{}", "HTTP://localhost:{}/socket.io?a=b#c"}) {
        phone.open(fmt::format(fmt::runtime(form), server.port()));
        phone.run(server);
        EXPECT_TRUE(phone.socket->upgraded()) << form;
    }
}

}  // namespace
}  // namespace mg::test
