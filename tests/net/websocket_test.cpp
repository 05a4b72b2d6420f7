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

namespace mg::test {
namespace {

// One echo, with the clock that the module's frames would read.
class Echo {
public:
    explicit Echo(Phone& phone) : phone_(phone) {
        server_.command("echoWebSocket", Json::object({{"path", "/echo"}}));
        socket_ = std::make_unique<WebSocket>(
            phone.network, server_.url() + "echo",
            WebSocket::Handlers{
                .onOpen = [this] { open_ = true; },
                .onMessage = [this](const std::string&) { arrivals.push_back(phone_.network.arrivedAt()); },
                .onClose = [](const std::string&) {}});
        EXPECT_TRUE(phone.waitUntil([this] { return open_; }));
    }

    // Sends, and returns once the I/O thread has handed the answer over: at most so many real seconds after `since`.
    double sendAndWait(std::chrono::steady_clock::time_point since) {
        socket_->send("ping");
        const auto before = phone_.network.activity();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (phone_.network.activity() == before) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the echo never came";
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    }

    std::vector<double> arrivals;

private:
    Phone& phone_;
    StandIn server_{{.lockstep = false}};
    bool open_ = false;
    std::unique_ptr<WebSocket> socket_;
};

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The phone's main thread is busy for most of a second while a prompt answer comes in: it is read as when it came, and
// not as the end of that frame, or a fast line would read as slow (or lost) on every long frame.
TEST(Arrival, IsWhenItCameNotWhenTheLongFrameThatWasBusyEnded) {
    Phone phone;
    Echo echo(phone);
    phone.network.pump(10);
    const auto look = std::chrono::steady_clock::now();
    const double cameBy = echo.sendAndWait(look);
    sleepFor(0.9);  // the busy frame
    const double frameEnd = 10 + std::chrono::duration<double>(std::chrono::steady_clock::now() - look).count();
    phone.network.pump(frameEnd);
    ASSERT_THAT(echo.arrivals, testing::SizeIs(1));
    EXPECT_GE(echo.arrivals[0], 10);
    EXPECT_LE(echo.arrivals[0], 10 + cameBy);
    EXPECT_LT(echo.arrivals[0], frameEnd - 0.8);
}

// Real time counted from the last look never reads as later than the pump that delivers it, where the host's clock
// has moved on less than the steady one; a paused frame and lockstep stamp with their own clock.
TEST(Arrival, IsKeptWithinThePumpThatDeliversItAndTheFramesThatSawItFirst) {
    const struct {
        const char* name;
        bool lockstep;
        double pausedAt;  // 0: no paused frame
        double pumpAt;
        double expected;
    } cases[] = {
        {"a host clock that moved on 0.05 s over 0.3 s", false, 0, 10.05, 10.05},
        {"a paused frame first", false, 12, 20, 12},
        {"lockstep", true, 0, 10.5, 10.5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Phone phone;
        Echo echo(phone);
        phone.network.setLockstep(each.lockstep);
        phone.network.pump(10);
        sleepFor(0.3);
        echo.sendAndWait(std::chrono::steady_clock::now());
        if (each.pausedAt != 0) phone.network.noteArrivals(each.pausedAt);
        if (each.lockstep) phone.network.admit();
        phone.network.pump(each.pumpAt);
        EXPECT_THAT(echo.arrivals, testing::ElementsAre(each.expected));
    }
}

}  // namespace
}  // namespace mg::test
