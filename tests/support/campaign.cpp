#include "tests/support/campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::test {
namespace {

constexpr float kAnimationSeconds = 15;  // within this of a join the screen must have caught up with the server
constexpr float kCountSeconds = 0.5f;    // between two counts of the connections
// How long the server may keep the player out before the screen can catch up: its delays may follow one another, a
// spell of refusals (up to 30 s), an accept and a namespace connect each held past the connect timeout (up to 30 s),
// an authentication answered late (up to 20 s), and a hang-up as the next join arrives, which starts them over.
constexpr float kLongestKeptOut = 240;
// How long a connection whose authentication goes unanswered must last before the campaign takes the player as held
// there for good: a client waits for the answer as long as the connection lasts.
constexpr double kHeldLoginSeconds = 60;
// What the server's own way with a connection may cost on top: its slowest accept, after the longest wait between two
// attempts, and the join.
constexpr float kConnectionSeconds = 30;
// What an answer takes from the server's record to the client's reading: its way, and the frame that reads it. A
// reading that ends a hold is that much later than the answer; whether it holds is the server's own lateness, which
// the client's reading can only exceed.
constexpr double kPingWaySeconds = 0.1;
constexpr const char* kPlayer = "player1";  // the one whose turns the campaign plays and counts
// What a connection must last after an event goes for the event to have arrived: an answer takes a frame.
constexpr double kToldSeconds = 0.1;
// From the kill of the app to its first attempt to connect: the launcher starts, reads the launch record and opens the
// game.
constexpr double kLaunchSeconds = 5;

}  // namespace

// Whether a choice of the server's may have held the player: one that acted on their connection, or on every
// connection alike, or on an attempt of their own device that was given up before it became a connection, whose player
// the server never learnt but whose handshake's tag the device made. Another person's hang-up or held accept keeps no
// one else out.
bool Campaign::mayHaveHeld(const Json& choice) {
    if (choice["player"].isText()) return choice["player"].asText() == kPlayer;
    if (!choice["tag"].isText()) return true;
    return match.server.handshakeOwner(choice["tag"].asText()) == kPlayer;
}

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
    // The slow line is read off the server's record of the keep-alive alone.
    if (pace_.heldWhenLateBy > 0 && pace_.pingEvent.empty())
        throw std::logic_error("a game held back on a slow line names its keep-alive");
}

void Campaign::run() try {
    playFor(random.between(0, pace_.calmSeconds));
    for (int count = 0; count < pace_.mishaps && !isDone() && !testing::Test::HasFailure(); ++count) {
        strike();
        // Troubles do not always come singly.
        for (; random.below(3) == 0 && !isDone(); strike()) playFor(random.between(0, 2));
        playFor(pace_.recoverySeconds);
        expectTableRight();
        playFor(random.between(0, pace_.calmSeconds));
        expectNoTurnLetPass();
    }

    playFor(pace_.endSeconds);
    // A match that ends without the player may leave them on a connection that the server has not let in.
    watchLogins(0);
    if (!turnedAway_.isNull() || heldForGood_) {
        expectNoTurnLetPass();
        return endTurnedAway();
    }
    if (!isOver()) {
        ADD_FAILURE() << "the match never ended\n" << story_ << '\n' << me.describe();
        expectNoTurnLetPass();
        return tellChoices();
    }
    SCOPED_TRACE(story_);
    expectNoTurnLetPass();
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
    for (const WireEvent& join : match.server.received("joinGame", kPlayer)) {
        EXPECT_LE(join.time, refused) << "a join after the token was turned away\n" << story_ << '\n' << me.describe();
    }
    if (testing::Test::HasFailure()) tellChoices();
}

// What the server has done with the player's authentications: a token turned away ends the run, and so does a live
// connection whose authentication has waited in vain for long.
void Campaign::watchLogins(double heldSeconds) {
    const Json logins = match.server.command("logins");
    for (const Json& expired : logins.at("expired").items()) {
        if (expired.at("player").asText() == kPlayer && turnedAway_.isNull()) {
            turnedAway_ = expired;
            story_ += fmt::format("\n  {:.2f} s: the server turns the token away", me.now());
        }
    }
    for (const Json& held : logins.at("unanswered").items()) {
        const bool live = held.at("end").isNull() && held.at("player").asText() == kPlayer;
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
        told += fmt::format("\n  {:.2f} s: {} = {}{}", choice["time"].isNumber() ? choice["time"].asDouble() : 0.0,
                            choice["name"].isText() ? std::string(choice["name"].asText()) : choice["name"].dump(),
                            choice["value"].dump(),
                            choice["player"].isText() ? fmt::format(" (on {})", choice["player"].asText()) : "");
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
            offline_.push_back({match.server.now(), 0});
            match.setOnline(false);
            playFor(seconds);
            match.setOnline(true);
            offline_.back().to = match.server.now();
            break;
        case 2:
            tell(fmt::format("in the background for {:.2f} s", seconds));
            away_.push_back({match.server.now(), 0});
            me.pause();
            me.run(seconds);
            me.resume();
            away_.back().to = match.server.now();
            break;
        case 3: {
            const double late = seconds / 4;
            tell(fmt::format("answers come {:.2f} s late", late));
            const double lateFrom = match.server.now();
            match.server.delay(late);
            playFor(4);
            match.server.release();
            // The late answers are in the server's record as they went: slowLine() reads them there.
            slowed_.push_back({lateFrom, match.server.now()});
            break;
        }
        case 4:
            tell("events come twice");
            for (const std::string& event : pace_.repeatable) match.server.repeat(event);
            playFor(seconds);
            match.server.release();
            break;
        default:
            tell("the app is killed and started again");
            restarts_.push_back(match.server.now());
            slowed_.push_back({match.server.now(), match.server.now() + kLaunchSeconds});
            me.restart();
    }
}

// A person's joined stretches so far, from the server's own record: one still joined runs until now.
std::vector<Campaign::Stretch> Campaign::joinedStretches(std::string_view player) {
    const Json record = match.server.command("attendance");
    std::vector<Stretch> stretches;
    for (const Json& connection : record.at("connections").items()) {
        if (connection.at("player").asText() != player) continue;
        const Json& lost = connection.at("lost");
        stretches.push_back({connection.at("joined").asDouble(), lost.isNull() ? match.server.now() : lost.asDouble()});
    }
    return stretches;
}

// Since when every person of the match has had a joined connection, or never (infinity) while one has none: a table
// waits for all of them.
double Campaign::joinedSince() {
    const double now = match.server.now();
    double since = -std::numeric_limits<double>::infinity();
    for (int number = 1; number <= humans_; ++number) {
        double latest = std::numeric_limits<double>::infinity();
        for (const Stretch& stretch : joinedStretches(fmt::format("player{}", number))) {
            if (stretch.to >= now) latest = std::isinf(latest) ? stretch.from : std::max(latest, stretch.from);
        }
        since = std::max(since, latest);
    }
    return since;
}

// What kept the player out without a joined connection, each stretch with the client's own way back to a join after
// it: the server's hang-ups, refusals, held accepts, namespace connects, authentications and answers to a join, and
// the campaign's own mishaps.
std::vector<Campaign::Stretch> Campaign::keptOut(const Json& record) {
    const double now = match.server.now();
    const double retry = pace_.retrySeconds;
    std::vector<Stretch> kept;
    for (const Json& connection : record.at("connections").items()) {
        if (connection.at("player").asText() != kPlayer) continue;
        kept.push_back({connection.at("arrived").asDouble(), connection.at("joined").asDouble()});
        const Json& lost = connection.at("lost");
        if (!lost.isNull()) kept.push_back({lost.asDouble(), lost.asDouble() + pace_.rejoinSeconds});
    }
    for (const Stretch& stretch : away_) kept.push_back({stretch.to, stretch.to + pace_.rejoinSeconds});
    double authenticated = std::numeric_limits<double>::infinity();
    for (const WireEvent& told : match.server.sent("authStatus", kPlayer)) {
        if (told.data.isBool() && told.data.asBool()) authenticated = std::min(authenticated, told.time);
    }
    for (const Stretch& stretch : offline_) {
        const bool retries = pace_.reachabilityUntilAuthenticated && stretch.from > authenticated;
        kept.push_back({stretch.to, stretch.to + (retries ? retry : pace_.reachabilitySeconds + pace_.rejoinSeconds)});
    }
    for (const Stretch& stretch : slowed_) kept.push_back({stretch.from, stretch.to + retry});
    const Json choices = match.server.command("choices");
    for (const Json& choice : choices.items()) {
        const std::string name = choice.at("name").asText();
        static const std::vector<std::string> kKeepingOut{"any.refuses", "any.slowAccept", "any.slowConnect",
                                                          "any.authLate", "any.hangsUp"};
        if (std::find(kKeepingOut.begin(), kKeepingOut.end(), name) == kKeepingOut.end() || !mayHaveHeld(choice))
            continue;
        const double from = choice.at("time").asDouble();
        const double seconds = choice.at("value").isNumber() ? choice.at("value").asDouble() : 0;
        // A hang-up strikes that many seconds after the connection's first event, perhaps before its join.
        const double start = name == "any.hangsUp" ? from + seconds : from;
        kept.push_back({start, from + seconds + (name == "any.hangsUp" ? pace_.rejoinSeconds : retry)});
    }
    const Json logins = match.server.command("logins");
    for (const Json& held : logins.at("unanswered").items()) {
        if (held.at("player").asText() != kPlayer) continue;
        const double end = held.at("end").isNull() ? now : held.at("end").asDouble();
        kept.push_back({held.at("time").asDouble(), end + retry});
    }
    return kept;
}

// While the game's rule for a slow line may have held the player's moves: from each reading of the server's record
// that the rule takes as slow until the next that it does not, as the game reads its line (`reading`). The campaign's
// own late answers are in that record as they went. A silent or patchy line gives a game that reads its answers no
// reading, and keeps the one it had.
std::vector<Campaign::Stretch> Campaign::slowLine() {
    if (pace_.heldWhenLateBy <= 0) return {};
    if (pace_.reading == Pace::Reading::answer) {
        const std::vector<WireEvent> answers = readAnswers(match.server.sent(pace_.pongEvent, kPlayer));
        const auto nextAnswer = [&](double after) {
            for (const WireEvent& answer : answers) {
                if (answer.time > after) return answer.time + kPingWaySeconds;
            }
            return match.server.now();
        };
        std::vector<Stretch> slow;
        std::vector<double> starts = restarts_;
        starts.push_back(0);
        for (const double start : starts) slow.push_back({start, nextAnswer(start)});
        const std::vector<WireEvent> pings = match.server.received(pace_.pingEvent, kPlayer);
        for (const WireEvent& answer : answers) {
            double latest = -std::numeric_limits<double>::infinity();
            for (const WireEvent& ping : pings) {
                if (ping.connection == answer.connection && ping.time <= answer.time)
                    latest = std::max(latest, ping.time);
            }
            if (answer.time - latest >= pace_.heldWhenLateBy) slow.push_back({answer.time, nextAnswer(answer.time)});
        }
        return slow;
    }
    // The player's connections: what goes before a join names no player yet.
    std::set<int> mine;
    const Json record = match.server.command("attendance");
    for (const Json& connection : record.at("connections").items()) {
        if (connection.at("player").asText() == kPlayer) mine.insert(connection.at("connection").asInt());
    }
    auto readings = pace_.reading == Pace::Reading::ping ? readingsOfPings(mine) : readingsOfEchoes(mine);
    std::ranges::sort(readings);
    std::vector<Stretch> slow;
    std::optional<double> from;
    for (const auto& [time, holds] : readings) {
        if (holds && !from) from = time;
        if (!holds && from) {
            slow.push_back({*from, time + kPingWaySeconds});
            from.reset();
        }
    }
    if (from) slow.push_back({*from, match.server.now()});
    return slow;
}

// Of the server's answers to the player, those that the client read, in their order: an answer goes unread on a
// connection that the server has lost, on one that the client has left for a later one (the server has heard the
// player on it), and while the device is offline.
std::vector<WireEvent> Campaign::readAnswers(std::vector<WireEvent> answers) {
    std::map<int, double> lost;
    const Json record = match.server.command("attendance");
    for (const Json& connection : record.at("connections").items()) {
        if (connection.at("player").asText() == kPlayer && !connection.at("lost").isNull())
            lost[connection.at("connection").asInt()] = connection.at("lost").asDouble();
    }
    // Connections are numbered as they come: a later one has a higher number.
    std::map<int, double> heard;
    for (const WireEvent& event : match.server.received({}, kPlayer)) {
        auto [place, added] = heard.try_emplace(event.connection, event.time);
        if (!added) place->second = std::min(place->second, event.time);
    }
    std::erase_if(answers, [&](const WireEvent& answer) {
        if (const auto end = lost.find(answer.connection); end != lost.end() && end->second <= answer.time) return true;
        for (auto later = heard.upper_bound(answer.connection); later != heard.end(); ++later) {
            if (later->second <= answer.time) return true;
        }
        return std::ranges::any_of(offline_, [&](const Stretch& stretch) {
            return stretch.from <= answer.time && (stretch.to == 0 || answer.time < stretch.to);
        });
    });
    std::ranges::sort(answers, {}, &WireEvent::time);
    return answers;
}

namespace {

std::vector<WireEvent> onConnections(std::vector<WireEvent> events, const std::set<int>& connections) {
    std::erase_if(events, [&](const WireEvent& event) { return !connections.contains(event.connection); });
    std::ranges::sort(events, {}, &WireEvent::time);
    return events;
}

}  // namespace

// A ping's reading waits for its answer a second, and a second more if none came: the first answer after the ping,
// whichever ping it answers, sets the flag that the wait looks at.
std::vector<std::pair<double, bool>> Campaign::readingsOfPings(const std::set<int>& mine) {
    const std::vector<WireEvent> pings = onConnections(match.server.received(pace_.pingEvent), mine);
    const std::vector<WireEvent> answers = readAnswers(onConnections(match.server.sent(pace_.pongEvent), mine));
    std::vector<std::pair<double, bool>> readings;
    for (size_t i = 0; i < pings.size(); ++i) {
        const WireEvent& ping = pings[i];
        // The window was emptied when this connection began, and when the app last came back to the front.
        double emptied = -std::numeric_limits<double>::infinity();
        for (const Stretch& stretch : away_) {
            if (stretch.to <= ping.time) emptied = std::max(emptied, stretch.to);
        }
        const auto samples = std::ranges::count_if(
            pings.begin(), pings.begin() + static_cast<long>(i) + 1,
            [&](const WireEvent& earlier) { return earlier.connection == ping.connection && earlier.time >= emptied; });
        double waited = std::numeric_limits<double>::infinity();
        for (const WireEvent& answer : answers) {
            if (answer.connection == ping.connection && answer.time >= ping.time) {
                waited = answer.time - ping.time;
                break;
            }
        }
        const bool slow = waited >= pace_.heldWhenLateBy;
        readings.push_back({ping.time + (waited + kPingWaySeconds < 1 ? 1 : 2), slow && samples >= pace_.window});
    }
    return readings;
}

namespace {

// The heartbeat goes as the text of its record; the echo comes back as the record.
Json heartbeatOf(const Json& data) {
    return data.isText() ? Json::parse(data.asText()) : data;
}

int idOf(const Json& data) {
    return heartbeatOf(data)["heartBeatID"].asInt();
}

}  // namespace

// An echo is timed from the heartbeat that it echoes, which the server received on the same connection.
std::vector<std::pair<double, bool>> Campaign::readingsOfEchoes(const std::set<int>& mine) {
    const std::vector<WireEvent> beats = onConnections(match.server.received(pace_.pingEvent), mine);
    const std::vector<WireEvent> echoes = readAnswers(onConnections(match.server.sent(pace_.pongEvent), mine));
    std::vector<std::pair<double, bool>> readings;
    int awaited = 0, samples = 0;
    double started = 0;
    for (const WireEvent& echo : echoes) {
        // The app started again awaits id 0, with an empty window.
        double start = 0;
        for (const double restart : restarts_) {
            if (restart <= echo.time) start = std::max(start, restart);
        }
        if (start != started) {
            started = start;
            awaited = samples = 0;
        }
        if (echo.data["heartBeatID"].asInt() != awaited) continue;
        // A heartbeat carries the id its table awaits: one that still carries this echo's id after it, from the same
        // run of the app, shows that the echo was never read (it came as the app went to the background, or its
        // connection went).
        const auto next = std::ranges::find_if(beats, [&](const WireEvent& beat) { return beat.time > echo.time; });
        const bool unread =
            next != beats.end() &&
            std::ranges::none_of(restarts_, [&](double time) { return time > echo.time && time <= next->time; }) &&
            idOf(next->data) == awaited;
        if (unread) continue;
        ++awaited;
        ++samples;
        double beaten = -std::numeric_limits<double>::infinity();
        for (const WireEvent& beat : beats) {
            if (beat.connection == echo.connection && beat.time <= echo.time && heartbeatOf(beat.data) == echo.data)
                beaten = std::max(beaten, beat.time);
        }
        const bool offline = std::ranges::any_of(
            offline_, [&](const Stretch& stretch) { return stretch.from >= started && stretch.from <= echo.time; });
        const bool slow = echo.time - beaten >= pace_.heldWhenLateBy;
        readings.push_back({echo.time + kPingWaySeconds, slow && (samples >= pace_.window || offline)});
    }
    return readings;
}

// The longest time on end within the turn that the player could have played in: with the app in the foreground and the
// device online, and a joined connection or nothing that kept the player out of one.
double Campaign::longestPlayable(const std::vector<Stretch>& joined, const std::vector<Stretch>& keptOut,
                                 const std::vector<Stretch>& held, Stretch turn) const {
    const auto within = [](const std::vector<Stretch>& stretches, double time) {
        return std::any_of(stretches.begin(), stretches.end(),
                           [time](const Stretch& stretch) { return stretch.from <= time && time < stretch.to; });
    };
    std::vector<double> bounds{turn.from, turn.to};
    for (const auto* stretches : {&joined, &keptOut, &held, &offline_}) {
        for (const Stretch& stretch : *stretches) {
            for (const double bound : {stretch.from, stretch.to}) {
                if (bound > turn.from && bound < turn.to) bounds.push_back(bound);
            }
        }
    }
    std::sort(bounds.begin(), bounds.end());
    double longest = 0, run = 0;
    for (size_t i = 1; i < bounds.size(); ++i) {
        const double middle = (bounds[i - 1] + bounds[i]) / 2;
        const bool playable =
            !within(held, middle) && !within(offline_, middle) && (within(joined, middle) || !within(keptOut, middle));
        run = playable ? run + bounds[i] - bounds[i - 1] : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Every turn that ran out on the player since the last look counts against the client, unless the player was kept
// out of it for so long that no client could have played it.
void Campaign::expectNoTurnLetPass() {
    const Json record = match.server.command("attendance");
    const Json& missed = record.at("missed");
    const std::vector<Stretch> joined = joinedStretches(kPlayer);
    const std::vector<Stretch> kept = keptOut(record);
    for (; turnsLookedAt_ < missed.size(); ++turnsLookedAt_) {
        const Json& turn = missed.at(turnsLookedAt_);
        if (turn.at("player").asText() != kPlayer) continue;
        Stretch span{turn.at("from").asDouble(), turn.at("to").asDouble()};
        // A move that the server left unanswered was played: the player has what is left of the turn to play it again.
        for (const Json& declined : record.at("declined").items()) {
            const double time = declined.at("time").asDouble();
            if (declined.at("player").asText() == kPlayer && time >= span.from && time <= span.to) span.from = time;
        }
        // A return that the server answered without the turn leaves the rest of it unplayable, unless the client
        // knows the turn from before: it was told on a joined connection, and the app was not started again since.
        const auto toldTheTurn = [&](double told, double returned) {
            const bool heard = std::ranges::any_of(joined, [&](const Stretch& stretch) {
                return stretch.from <= told && stretch.to >= told + kToldSeconds;
            });
            return heard &&
                   std::ranges::none_of(restarts_, [&](double time) { return time >= told && time <= returned; });
        };
        for (const Json& withheld : record.at("withheld").items()) {
            const double time = withheld.at("time").asDouble();
            if (withheld.at("player").asText() != kPlayer || time < span.from || time > span.to) continue;
            if (!pace_.playsWithheldTurns || !toldTheTurn(span.from, time)) span.to = time;
        }
        std::vector<Stretch> held = away_;
        if (isHeldWhileSlow(span.from, span.to)) {
            const std::vector<Stretch> slow = slowLine();
            held.insert(held.end(), slow.begin(), slow.end());
        }
        const double playable = longestPlayable(joined, kept, held, span);
        if (playable < pace_.playSeconds) continue;
        // In the time of the story.
        const double shift = me.now() - match.server.now();
        ADD_FAILURE() << fmt::format("the player let a turn pass: {:.2f} s to {:.2f} s, {:.2f} s of it playable on end",
                                     span.from + shift, span.to + shift, playable)
                      << '\n'
                      << story_ << '\n'
                      << me.describe();
    }
}

// A hang-up, a refused attempt or a slow accept of the server's own costs the player time that no client can win back:
// the screen can catch up only once it is over.
bool Campaign::wasServerInTheWay(double since) {
    if (wasLoginHeld(since, match.server.command("logins"))) return true;
    const Json choices = match.server.command("choices");
    for (const Json& choice : choices.items()) {
        const std::string name = choice.at("name").asText();
        // A slow or silent keep-alive holds no connection back; a game whose player must wait for it keeps it out.
        if (!name.starts_with("any.") || name.ends_with("Pong") || name.ends_with("Pongs") || !mayHaveHeld(choice))
            continue;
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
        if (held.at("player").asText() != kPlayer) continue;
        const double end = held.at("end").isNull() ? match.server.now() : held.at("end").asDouble();
        if (held.at("time").asDouble() <= match.server.now() && end + kConnectionSeconds >= since) return true;
    }
    return false;
}

void Campaign::expectTableRight() {
    const double from = match.server.now();
    const auto isRight = [this] { return isDone() || difference().empty(); };
    playFor(kAnimationSeconds, isRight);
    // A server that keeps the player out holds the screen back with it: the table must come right within the time of
    // its animations after a join that lasts, however long that join was in coming.
    while (!isRight() && match.server.now() - from < kLongestKeptOut) {
        if (match.server.now() - std::max(joinedSince(), from) >= kAnimationSeconds) break;
        playFor(kCountSeconds, isRight);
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
