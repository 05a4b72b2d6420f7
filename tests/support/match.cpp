#include "tests/support/match.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace mg::test {
namespace {

// Counted on the players' clock, which stands still during a bundle load, so a slow machine does
// not use it up.
constexpr float kLaunchSeconds = 5;

// MINIGAMES_PLATFORM=quorvel plays every match that names none on that platform, for screenshots.
std::string platform(const MatchOptions& options) {
    const char* platform = std::getenv("MINIGAMES_PLATFORM");
    return options.platform.empty() && platform ? platform : options.platform;
}

// MINIGAMES_NAMES=long, devanagari or emoji gives every match such names, the first going to player 1, for screenshots.
StandInOptions standIn(const MatchOptions& options) {
    StandInOptions standIn{
        .game = options.game, .seed = options.seed, .scripted = options.scripted, .options = options.serverOptions};
    const char* first = std::getenv("MINIGAMES_NAMES");
    // Names that the test gives itself win over the variable, and an empty variable counts as
    // unset.
    const bool named = standIn.options.isObject() && standIn.options.contains("names");
    if (first && *first && !named) standIn.options = withTryingNames(standIn.options, first);
    return standIn;
}

}  // namespace

Json withTryingNames(Json serverOptions, std::string_view first) {
    std::vector<std::string_view> names(kTryingNames.begin(), kTryingNames.end());
    const std::array<std::string_view, 3> kinds{"long", "devanagari", "emoji"};
    const auto kind = std::find(kinds.begin(), kinds.end(), first);
    // "emoji" is the third kind, so the order becomes third, first, second. An unknown word leaves
    // the order alone.
    if (kind != kinds.end()) std::rotate(names.begin(), names.begin() + (kind - kinds.begin()), names.end());
    if (!serverOptions.isObject()) serverOptions = Json::object();
    Json list = Json::array();
    for (std::string_view name : names) list.push(Json(std::string(name)));
    serverOptions.set("names", list);
    return serverOptions;
}

// The players' hooks use the server and `this`. As players_ is declared after server, the players
// are destroyed first.
Match::Match(MatchOptions options) : server(standIn(options)), frameStep_(options.frameStep) {
    Json settings = server.settings();
    if (options.settings.isObject()) {
        // The test's settings win over the server's; each Player then lays the result over those
        // it reads from its file.
        for (const auto& [key, value] : options.settings.members()) settings.set(key, value);
    }
    for (int number = 1; number <= options.humans; ++number) {
        // A player runs this at each start, so the server also watches the new engine after a
        // restart.
        const auto prepare = [this, number, also = options.prepare](Engine& engine) {
            server.watch(engine.network(), fmt::format("player{}", number));
            if (also) also(engine);
        };
        const LaunchOptions launch{.player = number,
                                   .players = options.players,
                                   .humans = options.humans,
                                   .mode = options.mode,
                                   .platform = platform(options),
                                   .encrypted = options.encrypted,
                                   .overrides = options.overrides,
                                   .without = options.without};
        // A deque leaves its elements in place as it grows, so neither references to players nor
        // the pointers in their own hooks go stale.
        players_.emplace_back(
            PlayerOptions{.record = server.launchRecord(launch),
                          .settings = settings,
                          .screen = options.screen,
                          .frameStep = options.frameStep,
                          .prepare = prepare,
                          .stepAll = [this] { step(); },
                          .beforeKill = [this, number] { server.dropConnections(fmt::format("player{}", number)); }});
    }
    if (!options.opensGame) return;
    step();
    if (options.beforeGame) options.beforeGame(server);
    for (Player& each : players_) {
        const auto isInGame = [&] { return !each.sceneName().empty() && each.sceneName() != "Launcher"; };
        // Each wait moves all players, so a later one may already be in the game when its turn
        // comes.
        each.waitUntil(isInGame, kLaunchSeconds, "the launcher to open " + options.game);
    }
}

void Match::step() {
    // Players go first, so what the server sends in its step meets them in the next frame.
    for (Player& each : players_) each.frame();
    server.step(frameStep_);
}

void Match::stall(float seconds) {
    // The other way round than in step(): the server's whole time passes first, so that what it
    // sends lies ready for the one long frame.
    server.step(seconds);
    for (Player& each : players_) each.frame(seconds);
}

WireEvent Match::waitForReceived(std::string_view event, size_t count, float seconds) {
    waitUntil([&] { return server.received(event).size() >= count; }, seconds,
              fmt::format("the server to receive \"{}\" {} time(s)", event, count));
    // The wait throws if it runs out of time, so there is an event to return, provided that count
    // is at least 1.
    return server.received(event).back();
}

WireEvent Match::waitForSent(std::string_view event, size_t count, float seconds) {
    waitUntil([&] { return server.sent(event).size() >= count; }, seconds,
              fmt::format("the server to send \"{}\" {} time(s)", event, count));
    // The event went out after the players' frames, so one more step lets them handle it before
    // the test looks.
    step();
    return server.sent(event).back();
}

void Match::send(std::string_view event, const Json& data) {
    server.emit(event, data);
    step();
}

void Match::send(std::string_view event, const Junk& junk) {
    switch (junk.form) {
        case Junk::Form::Raw: server.emitRaw(event, junk.data); break;
        case Junk::Form::AsTheGameSends: server.emit(event, junk.data); break;
    }
    step();
}

void Match::setOnline(bool online) {
    for (Player& each : players_) each.setReachable(online);
    online ? server.goOnline() : server.goOffline();
}

void Match::expectErrors() {
    for (Player& each : players_) each.expectErrors();
}

}  // namespace mg::test
