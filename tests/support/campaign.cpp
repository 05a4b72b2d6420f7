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
    for (int count = 0; count < pace_.mishaps && !isOver() && !testing::Test::HasFailure(); ++count) {
        strike();
        // Troubles do not always come singly.
        for (; random.below(3) == 0 && !isOver(); strike()) playFor(random.between(0, 2));
        playFor(pace_.recoverySeconds);

        const int missed = missedTurns();
        expectTableRight();
        const double calmFrom = match.server.now();
        playFor(random.between(0, pace_.calmSeconds));
        if (!wasServerInTheWay(calmFrom)) {
            EXPECT_EQ(missedTurns(), missed) << "the player could not act\n" << story_ << '\n' << me.describe();
        }
    }

    const int missed = missedTurns();
    const double endFrom = match.server.now();
    playFor(pace_.endSeconds);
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
    for (const double end = me.now() + seconds; me.now() < end && !isOver(); match.step()) {
        if (until && until()) return;
        play();
        if (me.now() < nextCount_) continue;
        nextCount_ = me.now() + kCountSeconds;
        if (match.server.connections() > humans_) throw PlayerError("a player has two connections");
    }
}

void Campaign::strike() {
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
    const Json choices = match.server.command("choices");
    for (const Json& choice : choices.items()) {
        const std::string name = choice.at("name").asText();
        // A slow or silent keep-alive holds no connection back; a game whose player must wait for it keeps it out.
        if (!name.starts_with("any.") || name.ends_with("Pong") || name.ends_with("Pongs")) continue;
        // A number is the seconds after which a hang-up strikes, or that an accept takes.
        const double seconds = choice.at("value").isNumber() ? choice.at("value").asDouble() : 0;
        const double start = choice.at("time").asDouble() + (name == "any.hangsUp" ? seconds : 0);
        const double end = start + (name == "any.hangsUp" ? 0 : seconds) + kConnectionSeconds;
        if (start <= match.server.now() && end >= since) return true;
    }
    return false;
}

void Campaign::expectTableRight() {
    const double from = match.server.now();
    const auto isRight = [this] { return difference().empty(); };
    playFor(kAnimationSeconds, isRight);
    if (!isOver() && !isRight() && wasServerInTheWay(from - pace_.recoverySeconds))
        playFor(kConnectionSeconds, isRight);
    if (isOver()) return;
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
