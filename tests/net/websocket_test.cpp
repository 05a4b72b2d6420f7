#include "platform/net/websocket.h"

#include <cstdlib>

#include "phone.h"
#include "tests/support/temp_folder.h"

namespace mg::test {
namespace {

using testing::ElementsAre;

// Sends these, then "bye", at which the server closes.
std::vector<std::string> converse(Phone& phone, const std::string& url, const std::vector<std::string>& messages = {}) {
    std::unique_ptr<WebSocket> socket;
    socket = std::make_unique<WebSocket>(
        phone.network, url + "echo",
        WebSocket::Handlers{.onOpen = [&] { phone.diary.push_back("open"); },
                            .onMessage = [&](const std::string& text) { phone.diary.push_back(text); },
                            .onClose =
                                [&](const std::string& error) {
                                    socket.reset();
                                    phone.diary.push_back(error.empty() ? "closed" : "failed");
                                }});
    for (const std::string& message : messages) socket->send(message);
    socket->send("bye");
    EXPECT_TRUE(phone.waitUntil([&] { return !socket; }));
    return phone.take();
}

TEST(WebSocket, ExchangesTextsUntilTheServerCloses) {
    StandIn server({.lockstep = false});
    Phone phone;
    EXPECT_THAT(converse(phone, server.url()), ElementsAre("failed"));
    server.command("echoWebSocket", Json::object({{"path", "/echo"}}));
    const std::string large(300'000, 'x');
    EXPECT_THAT(converse(phone, server.url(), {"₹", large}), ElementsAre("open", "₹", large, "closed"));
}

TEST(Tls, NeedsATrustedCertificateForTheRightName) {
    const TempFolder folder;
    const std::string cert = folder.path() + "/cert.pem";
    const std::string key = folder.path() + "/key.pem";
    const std::string makeCertificate = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
        cert, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    StandIn server({.lockstep = false, .arguments = {"--tls-cert=" + cert, "--tls-key=" + key}});
    server.command("echoWebSocket", Json::object({{"path", "/echo"}}));

    const struct {
        std::string host, caFile;
        bool accepted;
    } cases[] = {{"localhost", cert, true}, {"127.0.0.1", cert, false}, {"localhost", "", false}};
    for (const auto& [host, caFile, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} trusting {}", host, caFile));
        const bool accepted = expected;  // a lambda may not capture a structured binding in every compiler
        const std::string url = fmt::format("https://{}:{}/", host, server.port());
        Phone phone({.caFile = caFile});
        const auto request = phone.network.get(url + "test/check-internet");
        ASSERT_TRUE(phone.waitUntil([&] { return request.done(); }));
        EXPECT_EQ(request.ok(), accepted);
        EXPECT_EQ(converse(phone, url).front(), accepted ? "open" : "failed");

        phone.open(url);
        ASSERT_TRUE(phone.waitUntil([&] { return accepted ? phone.socket->upgraded() : !phone.diary.empty(); }));
        EXPECT_THAT(phone.take(), ElementsAre(accepted ? "connect" : "error"));
    }
}

}  // namespace
}  // namespace mg::test
