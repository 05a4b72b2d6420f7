#include "tests/support/campaign.h"

#include <fmt/core.h>

#include <iostream>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::test {
namespace {

constexpr float kAnimationSeconds = 15;  // within this the screen must have caught up with the server at least once
constexpr float kCountSeconds = 0.5f;    // between two counts of the connections
// What the server's own way with a connection may cost on top: its slowest accept, after the longest wait between two
// attempts, and the join.
constexpr float kConnectionSeconds = 30;
// How long a connection whose authentication goes unanswered must last before the campaign takes the player as held
// there for good: a client waits for the answer as long as the connection lasts.
constexpr double kHeldLoginSeconds = 60;

}  // namespace

namespace {

// A campaign meets a server that takes, under the seed, every choice that the protocol leaves it
// (servers/frame/choices.js), unless the game's campaign has said otherwise.
// MINIGAMES_CHOICES, a JSON object, forces some of them on top, as {"any.hangsUp": 20}.
MatchOptions withChoices(MatchOptions options) {
    if (!options.serverOptions.isObject()) options.serverOptions = Json::object();
    if (!options.serverOptions.contains("choices")) options.serverOptions.set("choices", true);
    const char* forced = std::getenv("MINIGAMES_CHOICES");
    if (!forced) return options;
    Json choices = options.serverOptions.at("choices");
    if (!choices.isObject()) choices = Json::object({{"*", choices}});
    const Json wanted = Json::parse(forced);
    for (const auto& [name, value] : wanted.members()) choices.set(name, value);
    options.serverOptions.set("choices", choices);
    return options;
}

}  // namespace

Campaign::Campaign(MatchOptions options, Pace pace)
    : match(withChoices(options)), random(options.seed * 7919u), pace_(std::move(pace)), humans_(options.humans) {
    story_ = fmt::format("To repeat this run: MINIGAMES_SEEDS={}", options.seed);
}

void Campaign::run() try {
    playFor(random.between(0, pace_.calmSeconds));
    for (int count = 0; count < pace_.mishaps && !isDone() && !testing::Test::HasFailure(); ++count) {
        strike();
        // Troubles do not always come singly.
        for (; random.below(3) == 0 && !isDone(); strike()) playFor(random.between(0, 2));
        playFor(pace_.recoverySeconds);

        const int missed = missedTurns();
        expectTableRight();
        const double calmFrom = match.server.now();
        playFor(random.between(0, pace_.calmSeconds));
        if (!isDone() && !wasServerInTheWay(calmFrom)) {
            EXPECT_EQ(missedTurns(), missed) << "the player could not act\n" << story_ << '\n' << me.describe();
        }
    }

    const int missed = missedTurns();
    const double endFrom = match.server.now();
    playFor(pace_.endSeconds);
    // A match that ends without the player may leave them on a connection that the server has not let in.
    watchLogins(0);
    if (!turnedAway_.isNull() || heldForGood_) return endTurnedAway();
    if (!isOver()) {
        ADD_FAILURE() << "the match never ended\n" << story_ << '\n' << me.describe();
        return tellChoices();
    }
    SCOPED_TRACE(story_);
    if (!wasServerInTheWay(endFrom)) {
        EXPECT_EQ(missedTurns(), missed) << "the player could not act";
    }
    checkEnd();
    if (testing::Test::HasFailure()) tellChoices();
} catch (const PlayerError& error) {
    ADD_FAILURE() << error.what() << '\n' << story_;
    tellChoices();
}

bool Campaign::isDone() {
    return heldForGood_ || !turnedAway_.isNull() || isOver();
}

// A token turned away ends the session as the game's protocol says: the player may not play on, and the client asks
// for no seat again. An authentication that is never answered holds the player as long as its connection lasts.
void Campaign::endTurnedAway() {
    if (heldForGood_) return;
    const double refused = turnedAway_.at("time").asDouble();
    for (const double end = me.now() + kAnimationSeconds; me.now() < end; match.step()) {
    }
    for (const WireEvent& join : match.server.received("joinGame", "player1")) {
        EXPECT_LE(join.time, refused) << "a join after the token was turned away\n" << story_ << '\n' << me.describe();
    }
    if (testing::Test::HasFailure()) tellChoices();
}

// What the server has done with the player's authentications: a token turned away ends the run, and so does a live
// connection whose authentication has waited in vain for long.
void Campaign::watchLogins(double heldSeconds) {
    const Json logins = match.server.command("logins");
    for (const Json& expired : logins.at("expired").items()) {
        if (expired.at("player").asText() == "player1" && turnedAway_.isNull()) {
            turnedAway_ = expired;
            story_ += fmt::format("\n  {:.2f} s: the server turns the token away", me.now());
        }
    }
    for (const Json& held : logins.at("unanswered").items()) {
        const bool live = held.at("end").isNull() && held.at("player").asText() == "player1";
        if (live && match.server.now() - held.at("time").asDouble() >= heldSeconds && !heldForGood_) {
            heldForGood_ = true;
            story_ += fmt::format("\n  {:.2f} s: the server never answers the authentication", me.now());
        }
    }
}

// Which of the server's choices went off their plain side, for the reader of a failure.
void Campaign::tellChoices() try {
    std::string told = "The server's choices off their plain side:";
    // Kept in a variable: a range over a member of the temporary would outlive it.
    const Json choices = match.server.command("choices");
    for (const Json& choice : choices.items()) {
        told += fmt::format("\n  {:.2f} s: {} = {}", choice["time"].isNumber() ? choice["time"].asDouble() : 0.0,
                            choice["name"].isText() ? std::string(choice["name"].asText()) : choice["name"].dump(),
                            choice["value"].dump());
    }
    std::cerr << told << '\n';
} catch (const std::exception& error) {
    std::cerr << "The server's choices could not be read: " << error.what() << '\n';
}

void Campaign::playFor(float seconds, const std::function<bool()>& until) {
    for (const double end = me.now() + seconds; me.now() < end && !isDone(); match.step()) {
        if (until && until()) return;
        play();
        if (me.now() < nextCount_) continue;
        nextCount_ = me.now() + kCountSeconds;
        if (match.server.connections() > humans_) throw PlayerError("a player has two connections");
        watchLogins(kHeldLoginSeconds);
    }
}

void Campaign::strike() {
    if (isDone()) return;
    const float seconds = random.between(0.1f, 6);
    const auto tell = [&](std::string_view what) { story_ += fmt::format("\n  {:.2f} s: {}", me.now(), what); };

    switch (random.below(6)) {
        case 0:
            tell("the connection drops");
            match.server.dropConnections();
            break;
        case 1:
            tell(fmt::format("no network for {:.2f} s", seconds));
            match.setOnline(false);
            playFor(seconds);
            match.setOnline(true);
            break;
        case 2:
            tell(fmt::format("in the background for {:.2f} s", seconds));
            me.pause();
            me.run(seconds);
            me.resume();
            break;
        case 3:
            tell(fmt::format("answers come {:.2f} s late", seconds / 4));
            match.server.delay(seconds / 4);
            playFor(4);
            match.server.release();
            break;
        case 4:
            tell("events come twice");
            for (const std::string& event : pace_.repeatable) match.server.repeat(event);
            playFor(seconds);
            match.server.release();
            break;
        default: tell("the app is killed and started again"); me.restart();
    }
}

// A hang-up, a refused attempt or a slow accept of the server's own costs the player time that no client can win back:
// the turns that run out meanwhile are not the player's fault, and the screen can catch up only once it is over.
bool Campaign::wasServerInTheWay(double since) {
    if (wasLoginHeld(since, match.server.command("logins"))) return true;
    const Json choices = match.server.command("choices");
    for (const Json& choice : choices.items()) {
        const std::string name = choice.at("name").asText();
        // A slow or silent keep-alive holds no connection back; a game whose player must wait for it keeps it out.
        if (!name.starts_with("any.") || name.ends_with("Pong") || name.ends_with("Pongs")) continue;
        // Long-polling carries the game while the move to WebSocket waits. An expired token ends the session, and an
        // unanswered authentication holds it for as long as its connection lasts (wasLoginHeld).
        if (name == "any.slowUpgrade" || name == "any.tokenExpires" || name == "any.authUnanswered") continue;
        // A number is the seconds after which a hang-up strikes, or that an accept takes.
        const double seconds = choice.at("value").isNumber() ? choice.at("value").asDouble() : 0;
        const double start = choice.at("time").asDouble() + (name == "any.hangsUp" ? seconds : 0);
        const double end = start + (name == "any.hangsUp" ? 0 : seconds) + kConnectionSeconds;
        if (start <= match.server.now() && end >= since) return true;
    }
    return false;
}

bool Campaign::wasLoginHeld(double since, const Json& logins) {
    for (const Json& held : logins.at("unanswered").items()) {
        const double end = held.at("end").isNull() ? match.server.now() : held.at("end").asDouble();
        if (held.at("time").asDouble() <= match.server.now() && end + kConnectionSeconds >= since) return true;
    }
    return false;
}

void Campaign::expectTableRight() {
    const double from = match.server.now();
    const auto isRight = [this] { return isDone() || difference().empty(); };
    playFor(kAnimationSeconds, isRight);
    // The server's delays may follow one another, a refusal after an accept held past the timeout: the screen catches
    // up once the last of them is over.
    constexpr int kLongestWaits = 8;  // a client that never gets back must not be waited for until the match ends
    double since = from - pace_.recoverySeconds;
    for (int wait = 0; wait < kLongestWaits && !isRight() && wasServerInTheWay(since); ++wait) {
        since = match.server.now();
        playFor(kConnectionSeconds, isRight);
    }
    if (isDone()) return;
    EXPECT_EQ(difference(), "") << story_ << '\n' << me.describe();
}

std::vector<int> campaignSeeds() {
    const char* wanted = std::getenv("MINIGAMES_SEEDS");
    const auto ends = split(wanted ? wanted : "1-3", '-');
    std::vector<int> seeds;
    for (int seed = parseInt(ends.front()); seed <= parseInt(ends.back()); ++seed) seeds.push_back(seed);
    return seeds;
}

void Campaign::expectPrizeAndHome() {
    const double prize = match.server.call("result").at("playerWonAmount").at("price").asDouble();
    EXPECT_DOUBLE_EQ(match.server.balance(), 1000 - 10 + prize);
    me.tap("homeButton");
    EXPECT_TRUE(me.hasQuit());
}

}  // namespace mg::test
