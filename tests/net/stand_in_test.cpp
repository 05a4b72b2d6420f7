/*
 * Checks the scripted server that the tests talk to, through phones whose clock is moved by hand.
 * Texts leave by a phone's socket, the server reacts as time is run forward, and take() yields
 * what has arrived since it was last called. Delivery rules set on the server carry over from one
 * step of a test to the next, so the order of calls decides what each expectation sees.
 */
#include "phone.h"
#include "platform/cipher/cipher.h"

namespace mg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StandIn, EnvelopesAndLaunchRecordsOpenWithOurCipher) {
    StandIn server;
    const Json settings = server.settings();
    const std::string key = settings["dataKey"].asText();
    const std::string iv = settings["dataIv"].asText();
    const auto opened = [&](const std::string& text) {
        return Json::parse(tripleDesDecrypt(base64Decode(text), key, iv));
    };

    // The overrides merge into player_data rather than replace it: user_id and team_name survive
    // beside the null avatar.
    const Json record = opened(server.launchRecord({.player = 2,
                                                    .encrypted = true,
                                                    .overrides = Json::parse(R"({"player_data":{"avatar":null}})"),
                                                    .without = {"isLive"}}));
    EXPECT_EQ(record["player_data"], Json::parse(R"({"user_id":"player2","team_name":"Bharat","avatar":null})"));
    EXPECT_EQ(record["server_url"], server.url());
    EXPECT_FALSE(record.contains("isLive"));

    Phone first, second;
    first.connect(server);
    second.connect(server);
    // Ties this connection to player2, which the emit below addresses; the first phone must hear
    // nothing of it.
    second.socket->emit("authPlayer", base64Encode(tripleDesEncrypt(R"({"playerID":"player2"})", key, iv)));
    server.emit("say", Json::object({{"prize", "₹5"}}), "player2");
    first.run(server);
    second.run(server);
    EXPECT_THAT(first.take(), IsEmpty());
    EXPECT_EQ(opened(second.take().at(0))["prize"], "₹5");
}

TEST(StandIn, DelaysHoldsSwallowsAndRepeats) {
    StandIn server;
    Phone phone;
    phone.connect(server);
    server.replyRaw("echo", "say");
    const auto echo = [&](const char* text, double seconds) {
        phone.socket->emit("echo", text);
        phone.run(server, seconds);
        return phone.take();
    };

    phone.run(server, 7);  // idle frames, which the server hears nothing of
    // 0.48 s falls just short of the delay, so "late" turns up in the following frame, the one in
    // which "lost" is swallowed on its way to the server.
    server.delay(0.5, "say", {.count = 1});
    EXPECT_THAT(echo("late", 0.48), IsEmpty());
    server.swallow("echo", {.count = 1, .fromClient = true});
    EXPECT_THAT(echo("lost", kFrame), ElementsAre("late"));
    server.hold("say");
    EXPECT_THAT(echo("held", 5), IsEmpty());
    server.release();
    server.repeat("say");
    EXPECT_THAT(echo("twice", kFrame), ElementsAre("held", "twice", "twice"));

    // Ends the repeat as well, or "first" and "second" would each come twice.
    server.release();
    server.delay(0.5, "say", {.count = 1});
    EXPECT_THAT(echo("first", 0.1), IsEmpty());
    EXPECT_THAT(echo("second", 0.5), ElementsAre("first", "second")) << "nothing overtakes what a delay holds up";
}

TEST(StandIn, ARefusalIsKeptForTheTest) {
    StandIn server;
    Phone phone;
    phone.connect(server);
    server.setScripted(false);
    phone.socket->emit("cheat", "");
    const Json settings = server.settings();
    // The flag is true only inside a card, while the outer one is false, so the refusal depends on
    // looking into nested values.
    const std::string disposed = R"({"playerID":"player1","cards":[{"disposedValue":true}],"disposedValue":false})";
    phone.socket->emit(
        "cheat", base64Encode(tripleDesEncrypt(disposed, settings["dataKey"].asText(), settings["dataIv"].asText())));
    EXPECT_THAT(server.takeRefusals(),
                ElementsAre(testing::HasSubstr("no such event"), testing::HasSubstr("was disposed")));
}

TEST(StandIn, EveryAnswerOfALongMatchTakesOneFrame) {
    StandIn server;
    server.replyRaw("echo", "say");
    Phone phones[2];
    phones[0].connect(server);
    phones[1].connect(server, {.upgrade = false});
    for (int frame = 0; frame < 600 / kFrame; ++frame) {
        const bool speaks = frame % 50 == 0;
        for (Phone& phone : phones) {
            if (speaks) phone.socket->emit("echo", frame);
            phone.network.pump(phone.now += kFrame);
            // The server steps after both phones have pumped, so a text sent in frame 0 is
            // answered in frame 1, hence the remainder of 1.
            ASSERT_EQ(phone.take().size(), frame % 50 == 1 ? 1u : 0u) << frame;
        }
        server.step(kFrame);
    }
}

}  // namespace
}  // namespace mg::test
