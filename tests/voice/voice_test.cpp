// Real WebRTC on loopback, in real time: every wait is for a condition.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <complex>
#include <list>
#include <map>
#include <mutex>
#include <numbers>
#include <thread>

#include "kit/voice/audio_call.h"
#include "platform/base/strings.h"

#include "platform/net/websocket.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"
#include "platform/voice/voice.h"
#include "tests/support/recording_host.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_folder.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using Tones = std::set<int>;  // hertz

// A tenth of a second holds 40, 70 and 110 whole cycles of these tones, so in the sum that level()
// makes, one tone adds next to nothing to another's. None is a multiple of another, so an overtone
// is not taken for a second voice.
constexpr int kLow = 400, kMiddle = 700, kHigh = 1100;

// Tells which tones are in the last tenth of a second of every connection.
class Ear {
public:
    // The samples are kept apart by the thread that brings them, which stands for the connection.
    // The lock is needed because the test's thread empties the same map in take().
    void hear(std::span<const std::int16_t> samples) {
        const std::lock_guard lock(mutex_);
        std::vector<std::int16_t>& stream = streams_[std::this_thread::get_id()];
        stream.insert(stream.end(), samples.begin(), samples.end());
    }

    // Nothing until that many connections have played enough, so that a stall is not taken for silence.
    std::optional<Tones> take(size_t connections) {
        const std::lock_guard lock(mutex_);
        Tones tones;
        size_t playing = 0;
        for (const auto& [thread, stream] : streams_) playing += stream.size() >= kWindow;
        // Returns before the clearing below, so short streams go on growing until a later call. No
        // value means "too early to tell"; an empty set means that enough was played and no tone
        // was in it.
        if (playing < connections) return {};
        for (const auto& [thread, stream] : streams_) {
            for (const int tone : {kLow, kMiddle, kHigh}) {
                if (stream.size() >= kWindow && level(std::span(stream).last(kWindow), tone) > 0.02) tones.insert(tone);
            }
        }
        // The next answer then rests on samples played after this one, and a connection that has
        // ended no longer counts as playing.
        streams_.clear();
        return tones;
    }

private:
    static constexpr size_t kWindow = VoiceDevices::kSampleRate / 10;

    // Measures one frequency: the samples are multiplied by a turning unit vector and summed, so
    // that a tone of that frequency adds up and others cancel. A sine of amplitude 0.4 sums to 0.4
    // * N / 2, which the last line scales back to 0.4, far above the 0.02 that take() asks for.
    static double level(std::span<const std::int16_t> samples, int hertz) {
        const double step = 2 * std::numbers::pi * hertz / VoiceDevices::kSampleRate;
        std::complex<double> sum;
        for (size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, step * i) * (samples[i] / 32768.0);
        return 2 * std::abs(sum) / samples.size();
    }

    std::mutex mutex_;
    std::map<std::thread::id, std::vector<std::int16_t>> streams_;
};

// One player with an engine, host and scene of its own. The engine's log sink and the playback
// callback hold this object's address, so it must stay where it was built.
struct Caller {
    explicit Caller(std::string address, int tone = kLow, bool ticTacToe = false) : url(std::move(address)) {
        VoiceDevices& devices = engine.shared<Voice>().devices;
        // GStreamer's test source takes the place of the microphone, so a player is known by the
        // frequency the others hear.
        devices.microphone = fmt::format("audiotestsrc is-live=true freq={} volume=0.4", tone);
        devices.onPlayed = [this](auto samples) { ear.hear(samples); };
        Scene& scene = engine.openSceneText(R"(<scene><include file="voice.xml"/><VoicePanel/><VoiceToast/></scene>)");
        call = &scene.add<kit::AudioCall>(
            kit::AudioCallOptions{url, isAudio, gameOver, kit::GameLog(engine), ticTacToe, !ticTacToe});
    }

    void join(std::string room = "room1") {
        call->roommName = std::move(room);
        call->JoinRoom();
    }
    Node& node(std::string_view id) { return engine.scene()->find(id); }
    // A finger on the button, as a player's.
    void tap(std::string_view button) {
        const Vec2 at = node(button).screenBounds().center();
        engine.pointerDown(at);
        engine.pointerUp(at);
        // The frame lets the scene act on the press and release, and is short enough to leave
        // timers almost untouched.
        engine.frame(0.0001f);
    }
    std::string icons() {
        return node("micImage").get<Image>().sprite()->name() + " " +
               node("speakerImage").get<Image>().sprite()->name();
    }

    std::string url;
    bool isAudio = true;
    bool gameOver = false;
    std::string log;
    Ear ear;
    RecordingHost host;
    TempFolder folder;
    // Declared after the log, ear, host and folder, so it is destroyed before them: its callbacks
    // write to the first two, and it works with the others.
    Engine engine{
        host, {.dataPath = folder.path(), .builtinPath = buildPath("builtin"), .logSink = [this](const LogLine& line) {
                   log += line.text + "\n";
               }}};
    kit::AudioCall* call;
};

class VoiceTest : public testing::Test {
protected:
    Caller& add(int tone = kLow) {
        // The server starts with the first caller that needs it; tests that put callers in the
        // list themselves with an empty address run without one.
        if (!server) server.emplace(StandInOptions{.lockstep = false});
        return callers.emplace_back(server->url() + "conferenceapp", tone);
    }

    // The engines' clocks hardly move, so no timeout of theirs depends on the machine's load.
    void waitUntil(const std::function<bool()>& condition, int line = __builtin_LINE()) {
        // The limit is in real time. With 10 ms of sleep a round, 120 s make at most 12000 frames
        // of 0.1 ms, so an engine's clock moves by no more than 1.2 s.
        const auto limit = std::chrono::steady_clock::now() + 120s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                for (Caller& caller : callers) fmt::print("--\n{}", caller.log);
                // An exception ends the test even from inside a helper, where a failed assertion
                // would only return from the helper. The line is the caller's, because the default
                // argument is evaluated at the call.
                throw std::runtime_error(fmt::format("the wait of line {} ran out", line));
            }
            // All callers get their frame, not just the one waited for, since a connection needs
            // both ends to make progress.
            for (Caller& caller : callers) caller.engine.frame(0.0001f);
            std::this_thread::sleep_for(10ms);
        }
    }

    // Three windows in a row, which a lost packet or two cannot fake.
    void expectHeard(Caller& listener, const Tones& tones, size_t connections = 2, int line = __builtin_LINE()) {
        int inRow = 0;
        const auto heard = [&] {
            // A take without an answer leaves the count as it is; a different set of tones starts
            // it again. Matches of yes, yes, no, yes leave it at 1, not 3.
            if (const auto now = listener.ear.take(connections)) inRow = *now == tones ? inRow + 1 : 0;
            return inRow == 3;
        };
        // Passes its own caller's line on, so that a timeout names the line in the test.
        waitUntil(heard, line);
    }

    std::optional<StandIn> server;
    // A list, because add() hands out references that must outlive later additions. It comes after
    // the server, so the callers are destroyed while the server still stands.
    std::list<Caller> callers;
};

// The scheme is replaced at the front of the address alone: "http" in a host or path stays, and an
// address that is already a WebSocket's, or empty, comes back unchanged.
TEST(SignallingUrl, OnlyTheSchemeChanges) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://http.example/https/app", "wss://http.example/https/app"},
        {"http://example:9009/http", "ws://example:9009/http"},
        {"wss://example/http", "wss://example/http"},
        {"", ""},
    };
    for (const auto& [given, wanted] : cases) EXPECT_EQ(kit::signallingUrl(given), wanted);
}

TEST_F(VoiceTest, NothingStartsInAGameWithoutVoice) {
    Caller& player = callers.emplace_back("", kLow, true);
    player.isAudio = false;
    player.engine.frame(0.02f);
    player.call->InitAudiocall();
    EXPECT_EQ(player.engine.shared<Voice>().state(), Voice::State::Idle);
}

TEST_F(VoiceTest, WithoutPermissionTheButtonsShowAToast) {
    Caller& player = callers.emplace_back("");
    player.host.permitted = false;
    player.engine.frame(0.02f);
    EXPECT_THAT(player.host.requestedPermissions, testing::ElementsAre("android.permission.RECORD_AUDIO"));

    // The letter takes three bytes in UTF-8, and std::string can repeat only single bytes, hence
    // the replacement. The name is cut to 256 characters, 768 bytes, and not in the middle of a
    // letter.
    player.join(replaceAll(std::string(300, 'x'), "x", "क"));
    EXPECT_EQ(player.call->roommName.size(), 256 * 3);
    waitUntil([&] { return contains(player.log, "Audio call on"); });
    EXPECT_TRUE(player.node("ChatPanel").isActive());
    EXPECT_FALSE(contains(player.log, "roommName"));

    for (int i = 0; i < 10; ++i) player.engine.frame(0.1f);
    for (const char* button : {"micButton", "speakerButton"}) {
        player.tap(button);
        // The toast is up for about 3 s: still there after 2.9 s, gone after 3.2 s. The margins
        // keep the sums of 0.1 s steps clear of the edge.
        for (int i = 0; i < 29; ++i) player.engine.frame(0.1f);
        EXPECT_TRUE(player.node("audioPremissionToast").isActive());
        for (int i = 0; i < 3; ++i) player.engine.frame(0.1f);
        EXPECT_FALSE(player.node("audioPremissionToast").isActive());
    }
    EXPECT_EQ(player.icons(), "icons/mic_off icons/speaker_off");
    EXPECT_TRUE(contains(player.log, "mic premission"));
}

#if MINIGAMES_VOICE

TEST_F(VoiceTest, ThreePlayersTalk) {
    // The fourth caller joins another room on the same server and must still have no connections
    // at the end.
    Caller &a = add(kLow), &b = add(kMiddle), &c = add(kHigh), &elsewhere = add();
    c.host.headset = true;
    elsewhere.join("room2");
    a.engine.message("wiredHeadphone", "on");  // before any connection: changes nothing
    for (Caller* player : {&a, &b, &c}) player->join();
    for (Caller* player : {&a, &b, &c}) waitUntil([&] { return player->call->connectionCount() == 2; });
    EXPECT_TRUE(a.host.loudspeaker);
    EXPECT_FALSE(c.host.loudspeaker);
    c.engine.message("wiredHeadphone", "off");
    waitUntil([&] { return c.call->GetLoudspeakerStatus(); });

    // Everyone begins muted, with the others silenced.
    a.tap("speakerButton");
    // Now a listens without talking and b talks without listening. So a hears b's tone alone,
    // while c, still silenced, has both connections playing and no tone in them.
    b.tap("micButton");
    expectHeard(a, {kMiddle});
    expectHeard(c, {});
    for (Caller* player : {&a, &c}) player->tap("micButton");
    for (Caller* player : {&b, &c}) player->tap("speakerButton");
    EXPECT_EQ(a.icons(), "icons/mic_on icons/speaker_on");
    EXPECT_FALSE(a.node("speakerAnimation").isActive());
    // With everyone talking and listening, a player hears the two others and not their own tone.
    expectHeard(a, {kMiddle, kHigh});
    expectHeard(b, {kLow, kHigh});
    expectHeard(c, {kLow, kMiddle});

    a.tap("micButton");
    expectHeard(b, {kHigh});
    expectHeard(c, {kMiddle});
    a.tap("speakerButton");
    expectHeard(a, {});
    // Turned on again for the checks below, where a has to hear who is left.
    a.tap("speakerButton");

    // To the background and back: muted and silenced again.
    b.engine.setPaused(true);
    b.call->ResetCall();
    waitUntil([&] { return a.call->connectionCount() == 1; });
    EXPECT_TRUE(b.node("ChatPanel").isActive());
    b.engine.setPaused(false);
    b.join();
    // Both ends are waited for, as one may count the new connection before the other does.
    waitUntil([&] { return b.call->connectionCount() == 2 && a.call->connectionCount() == 2; });
    EXPECT_EQ(b.icons(), "icons/mic_off icons/speaker_off");
    expectHeard(a, {kHigh});
    expectHeard(b, {});

    // The same reset hides the panel once the game is over; b's reset above, in a running game,
    // left it up.
    c.gameOver = true;
    c.call->ResetCall();
    EXPECT_FALSE(c.node("ChatPanel").isActive());
    b.tap("micButton");
    waitUntil([&] { return a.call->connectionCount() == 1; });
    // One connection is left, so one stream is enough; the default of 2 would wait for sound that
    // c no longer sends.
    expectHeard(a, {kMiddle}, 1);
    EXPECT_EQ(elsewhere.call->connectionCount(), 0);

    server.reset();
    waitUntil([&] { return !a.call->hasCall() && !b.call->hasCall(); });
    EXPECT_FALSE(a.call->isConnected);
}

TEST_F(VoiceTest, APlayerWithoutAMicrophoneStillListens) {
    Caller &speaker = add(kHigh), &listener = add();
    // Set before the join, so the call starts with a source that does not exist. Sound must still
    // arrive over the one connection.
    listener.engine.shared<Voice>().devices.microphone = "no-such-device";
    speaker.join();
    listener.join();
    speaker.tap("micButton");
    listener.tap("speakerButton");
    expectHeard(listener, {kHigh}, 1);
}

TEST_F(VoiceTest, AJoinThatCannotSucceedEndsTheCall) {
    // This caller never joins; it is there to start the server and give an address that works, so
    // that the last case fails for its empty room name alone.
    const std::string served = add().url;
    for (const auto& [url, room] :
         {std::pair<std::string, std::string>{"", "room1"}, {served + "/none", "room1"}, {served, ""}}) {
        Caller& player = callers.emplace_back(url);
        player.join(room);
        waitUntil([&] { return contains(player.log, "Call destroyed"); });
    }
}

TEST_F(VoiceTest, APeerThatTalksNonsenseIsRetriedAndThenDropped) {
    Caller& player = add();
    const char* nonsense[] = {"", "junk", "v=0\r\nm=video 9 RTP/AVP 0\r\n",
                              "v=0\r\nm=audio 9 UDP/TLS/RTP/SAVPF 111\r\n"};
    std::vector<std::string> got;
    std::optional<WebSocket> peer;
    const auto onMessage = [&](const std::string& text) {
        const Json message = Json::parse(text);
        // Candidates are left out of the record, so that the counts and the last entry below speak
        // of the other messages.
        if (message["type"] == "candidate") return;
        got.push_back(message["type"].asText());
        if (got.back() != "offer") return;
        // The reply goes back to the offer's sender with the attempt number it came with. The
        // nonsense is picked by the length of the record, so successive offers get different
        // replies.
        const Json answer = Json::object({{"type", "answer"},
                                          {"to", message["from"]},
                                          {"attempt", message["attempt"]},
                                          {"sdp", nonsense[got.size() % 4]}});
        peer->send(answer.dump());
    };
    peer.emplace(player.engine.network(), player.url, WebSocket::Handlers{.onMessage = onMessage});
    peer->send(R"({"type":"join","room":"room1"})");
    // The peer is in the room and has had its first message before the player joins, so the offers
    // it records are the player's.
    waitUntil([&] { return !got.empty(); });
    player.join();
    waitUntil([&] { return got.back() == "bye"; });
    // Six offers, then "bye": the player gives up on this peer but keeps its own call.
    EXPECT_EQ(std::ranges::count(got, "offer"), 6);
    EXPECT_TRUE(player.call->hasCall());
}

#else

TEST_F(VoiceTest, ABuildWithoutVoiceSaysSoAndGoesOn) {
    Caller& player = callers.emplace_back("");
    player.join();
    waitUntil([&] { return contains(player.log, "failed to initialize with following error: this build has no"); });
    for (int i = 0; i < 10; ++i) player.engine.frame(0.1f);
    player.tap("micButton");
    // The microphone button still changes its icon, though there is no call behind it.
    EXPECT_EQ(player.icons(), "icons/mic_on icons/speaker_off");
    EXPECT_FALSE(player.call->hasCall());
}

#endif

}  // namespace
}  // namespace mg::test
