#include <filesystem>

#include "phone.h"
#include "tests/support/temp_folder.h"

namespace mg::test {
namespace {

class Http : public testing::Test {
protected:
    // A request must not be done before a frame has run, and one frame must be enough to finish
    // it. The default run lasts a single kFrame.
    HttpRequest finished(HttpRequest request) {
        EXPECT_FALSE(request.done());
        phone.run(server);
        EXPECT_TRUE(request.done());
        return request;
    }
    // The server's address already ends in a slash, so paths here have none in front, while those
    // given to serve() do.
    HttpRequest get(const std::string& path, HttpOptions options = {}) {
        return finished(phone.network.get(server.url() + path, std::move(options)));
    }
    void redirect(const std::string& path, const std::string& to) {
        server.serve(path, "", 302, Json::object({{"location", to}}));
    }

    // The server is declared first and so destroyed last, after the network that talks to it.
    StandIn server;
    Phone phone;
};

TEST_F(Http, GetsAndPosts) {
    EXPECT_TRUE(get("test/check-internet").ok());
    EXPECT_TRUE(get("avatars/asha.png").body().starts_with("\x89PNG"));

    server.serve("/report", "sorry", 503);
    const auto post =
        finished(phone.network.post(server.url() + "report", "{\"a\":\"₹\"}", {.headers = {{"en_type", "1"}}}));
    // A status of 503 counts as a failure, yet status and body stay readable.
    EXPECT_EQ(post.failure(), HttpFailure::Status);
    EXPECT_EQ(post.status(), 503);
    EXPECT_EQ(post.body(), "sorry");
    const Json seen = server.requests("/report").at(0);
    EXPECT_EQ(seen["method"], "POST");
    EXPECT_EQ(seen["body"], "{\"a\":\"₹\"}");
    EXPECT_EQ(seen["headers"]["en_type"], "1");
}

TEST_F(Http, FollowsRedirectsOnlyWithinHttp) {
    redirect("/moved", "/content.json");
    redirect("/loop", "/loop");
    redirect("/local", "file://" + sourcePath("CMakeLists.txt"));
    EXPECT_TRUE(get("moved").ok());
    // A redirect to itself must end as a failed connection and not go round forever.
    EXPECT_EQ(get("loop").failure(), HttpFailure::Connection);
    EXPECT_EQ(get("local").failure(), HttpFailure::Connection);
    // The line break in the value would start a second header on the wire, so the request has to
    // fail.
    EXPECT_EQ(get("moved", {.headers = {{"A", "b\r\nC: d"}}}).failure(), HttpFailure::Connection);
    for (const std::string& url :
         {"file://" + sourcePath("CMakeLists.txt"), server.url().substr(7) + "moved", std::string()}) {
        EXPECT_EQ(finished(phone.network.get(url)).failure(), HttpFailure::Connection) << url;
    }
}

TEST_F(Http, BoundsBodiesAndTime) {
    server.serve("/large", std::string(100'000, 'x'));
    // The body is exactly one byte over the limit.
    EXPECT_EQ(get("large", {.maxBytes = 99'999}).failure(), HttpFailure::TooLarge);

    server.delayHttp(5);
    const std::string url = server.url() + "large";
    const auto hasty = phone.network.get(url, {.timeoutSeconds = 2});
    const auto patient = phone.network.get(url);
    auto dropped = phone.network.get(url);
    // The server answers after 5 seconds and the hasty request gives up after 2, so the checks
    // stand at 1.9, 2.1 and 5.1 seconds.
    phone.run(server, 1.9);
    EXPECT_FALSE(hasty.done());
    // Assigning an empty request lets go of one that is still under way; the other two must go on
    // undisturbed.
    dropped = {};
    phone.run(server, 0.2);
    EXPECT_EQ(hasty.failure(), HttpFailure::Timeout);
    phone.run(server, 3);
    EXPECT_EQ(patient.body().size(), 100'000u);
}

TEST_F(Http, AFailedDownloadLeavesTheEarlierFile) {
    const TempFolder folder;
    const std::string path = folder.path() + "/bundles/game_1";
    // The length is spelled out because the bytes begin with a zero, at which a plain C string
    // would end.
    const std::string bytes("\0\xff zip", 6);
    const auto download = [&](const std::string& name, const std::string& to) {
        return finished(phone.network.download(server.url() + name, to)).failure();
    };
    server.serve("/bundle", bytes);
    EXPECT_EQ(download("bundle", path), HttpFailure::None);
    EXPECT_EQ(download("missing", path), HttpFailure::Status);
    // The target lies beneath a path that is already a file, so it cannot be created.
    EXPECT_EQ(download("bundle", path + "/below a file"), HttpFailure::File);
    EXPECT_EQ(readFile(path), bytes);
    // One entry in the folder means that the failed downloads left no partial file beside the good
    // one.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path() + "/bundles")), 1);
}

}  // namespace
}  // namespace mg::test
