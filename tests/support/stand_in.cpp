/*
 * Runs a server as a child process and talks to it in lines of JSON: ask() writes one request and
 * reads one answer. query() first lets the server catch up with the clients, and command() also
 * settles what the request set off. In lockstep the time is now_, which step() moves. There
 * settle() compares the message counts of the watched networks with the server's until nothing is
 * on the wire, so a network must be watched before it is stepped.
 */
#include "tests/support/stand_in.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

#include "platform/cipher/cipher.h"
#include "platform/json/record.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace mg::test {

MG_RECORD(LaunchOptions, player, players, humans, mode, platform, room, encrypted, overrides, without)
MG_RECORD(WireEvent, event, data, sealed, player, connection, time)

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr double kSlack = 1e-6;       // as in the server's clock
constexpr double kLongestStride = 1;  // seconds; a heartbeat must be answered before the server gives up on it
// Stands for a count not yet taken, so that anythingMoved() is true for a newly watched network
// until the first settle().
constexpr std::uint64_t kNeverQuiet = ~std::uint64_t{0};

std::vector<std::string> commandLine(const StandInOptions& options) {
    std::vector<std::string> command = {"node", sourcePath("servers/main.js"), "--control", "--game=" + options.game,
                                        fmt::format("--seed={}", options.seed)};
    command.push_back(options.lockstep ? "--lockstep" : fmt::format("--speed={}", options.speed));
    if (options.scripted || options.game.empty()) command.push_back("--scripted");
    if (!options.options.isNull()) command.push_back("--options=" + options.options.dump());
    if (std::getenv("MINIGAMES_TRACE")) command.push_back("--verbose");
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    return command;
}

Json about(std::string_view player) {
    return Json::object({{"player", player}});
}

Json emission(std::string_view event, const Json& data, std::string_view player, Json options) {
    return Json::object({{"player", player}, {"event", event}, {"data", data}, {"options", std::move(options)}});
}

}  // namespace

StandIn::StandIn(StandInOptions options)
    : process_(std::make_unique<ChildProcess>(commandLine(options))), lockstep_(options.lockstep) {
    // Blocks until the child has written its first line, so the port and the URL are known once
    // the constructor returns.
    const Json greeting = Json::parse(process_->readLine());
    port_ = greeting.at("port").asInt();
    url_ = greeting.at("url").asText();
}

StandIn::~StandIn() {
    // An exception that left a destructor would end the whole test program, so what goes wrong
    // here becomes a test failure instead.
    try {
        // A test that throws, as a wait that ran out does, is not yet marked failed while its locals go: waiting
        // again would only double the time that it takes to fail.
        if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) catchUp();
        // Through ask() and not query(), which would catch up even where the check above has
        // decided against it.
        for (const Json& refusal : ask("takeRefusals", Json::object())) {
            ADD_FAILURE() << "The server refused " << refusal.asText().str();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    for (const Watched& watched : watched_) {
        // The pointer may be used only while its handle is alive. A network that outlives this
        // server is freed from lockstep, as nobody will settle for it any more.
        if (!watched.alive.expired()) watched.network->setLockstep(false);
    }
}

// One line out, then one line in, so requests cannot overlap. It does not catch up first: settle()
// calls it, and would otherwise end up calling itself.
Json StandIn::ask(std::string_view name, Json arguments) {
    arguments.set("do", name);
    // The server has to be told the time, since step() moves now_ without a request when nothing
    // is due.
    if (lockstep_) arguments.set("at", now_);
    process_->writeLine(arguments.dump());
    Json answer = Json::parse(process_->readLine());
    if (!answer.at("ok").asBool()) {
        throw std::runtime_error(fmt::format("stand-in server, {}: {}", name, answer.at("error").asText()));
    }
    return std::move(answer.at("result"));
}

Json StandIn::query(std::string_view name, Json arguments) {
    // What the clients did before the question is taken in first, so that the answer counts it.
    catchUp();
    return ask(name, std::move(arguments));
}

Json StandIn::command(std::string_view name, Json arguments) {
    Json result = query(name, std::move(arguments));
    // Runs even if no client has moved, because the request may have made the server send
    // something. Time stays where it is.
    if (lockstep_) settle(now_);
    return result;
}

void StandIn::watch(Network& network) {
    watch(network, "");
}

void StandIn::watch(Network& network, std::string owner) {
    // A new network may lie at the address of one that is gone, so only the pointers of living
    // ones are compared.
    const auto same = [&](const Watched& watched) { return !watched.alive.expired() && watched.network == &network; };
    if (!lockstep_ || std::ranges::any_of(watched_, same)) return;
    network.setLockstep(true);
    watched_.push_back({&network, network.watch(), kNeverQuiet, std::move(owner)});
}

std::string StandIn::handshakeOwner(std::string_view tag) const {
    const auto found = handshakeOwners_.find(tag);
    return found == handshakeOwners_.end() ? "" : found->second;
}

void StandIn::step(double seconds, std::initializer_list<Network*> networks) {
    for (Network* network : networks) watch(*network);
    step(seconds);
}

void StandIn::step(double seconds) {
    if (!lockstep_) throw std::logic_error("a server that runs in real time cannot be stepped");
    const double end = now_ + seconds;
    do {
        // From 10, a step of 2.5 s goes to 11, 12 and 12.5. The body runs once even for 0 seconds,
        // so that whatever has moved can settle.
        const double until = std::min(end, now_ + kLongestStride);
        // A stride in which no client moved and no timer falls due needs no word with the server.
        // The slack takes in a timer that rounding has put a hair after the stride's end, as
        // 11.0000005 against 11.
        if (anythingMoved() || nextTimer_ <= until + kSlack) settle(until);
        now_ = until;
    } while (now_ < end);
}

// In lockstep the time has to pass through step(), or now_ would fall behind; otherwise the server
// is asked to move its own clock.
void StandIn::advance(double seconds) {
    if (lockstep_) return step(seconds);
    ask("advance", Json::object({{"seconds", seconds}}));
}

bool StandIn::anythingMoved() const {
    return std::ranges::any_of(watched_, [](const Watched& watched) {
        // A network that is gone counts as movement, so that the next settle() reports to the
        // server without it. Checking this first also keeps its pointer from being used.
        return watched.alive.expired() || watched.network->activity() != watched.activity;
    });
}

void StandIn::catchUp() {
    if (anythingMoved()) settle(now_);
}

// The clients' counts are taken before the server's. If they then agree, nothing was on the wire; and nothing can have
// been sent since, because with the frames standing still a client only ever answers what reaches it.
void StandIn::settle(double until) {
    std::erase_if(watched_, [](const Watched& watched) { return watched.alive.expired(); });
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (int round = 0;; ++round) {
        Json sessions = Json::array();
        Json handshakes = Json::array();
        int requests = 0;
        bool changing = false;
        for (Watched& watched : watched_) {
            // Read before the traffic: whatever happens in between leaves a different count
            // behind, and anythingMoved() notices it next time. The other way round it would be
            // missed.
            watched.activity = watched.network->activity();
            const NetworkTraffic traffic = watched.network->traffic();
            for (const auto& [id, sent, received] : traffic.sessions) {
                sessions.push(Json::object({{"id", id}, {"sent", sent}, {"received", received}}));
            }
            requests += traffic.requests;
            for (const std::string& tag : traffic.handshakes) {
                handshakes.push(Json(tag));
                if (!watched.owner.empty()) handshakeOwners_.emplace(tag, watched.owner);
            }
            changing |= traffic.changing;
        }

        std::string busy = "a client is upgrading, closing or writing";
        // While a client is changing, its counts settle nothing, so the server is not asked and
        // the round ends as busy.
        if (!changing) {
            const Json answer = ask("step", Json::object({{"to", until},
                                                          {"sessions", std::move(sessions)},
                                                          {"requests", requests},
                                                          {"handshakes", std::move(handshakes)}}));
            busy = answer.at("busy").asText();
            nextTimer_ = answer.at("next").asDouble();
        }
        if (busy.empty()) break;
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("the wire never fell quiet in {} s: {}", kPatience.count(), busy));
        }
        // Rounds 0 to 2 follow one another at once. Round 3 sleeps 60 us and each later one 20 us
        // more, up to 1 ms from round 50 on.
        if (round > 2) std::this_thread::sleep_for(std::min(round, 50) * 20us);
    }
    for (const Watched& watched : watched_) watched.network->admit();
}

Json StandIn::settings() {
    return ask("settings", Json::object());
}

std::string StandIn::launchRecord(const LaunchOptions& options) {
    return command("launchRecord", toJson(options)).asText();
}

std::vector<WireEvent> StandIn::received(std::string_view event, std::string_view player) {
    return fromJson<std::vector<WireEvent>>(query("received", about(player).set("event", event)));
}

std::vector<WireEvent> StandIn::sent(std::string_view event, std::string_view player) {
    return fromJson<std::vector<WireEvent>>(query("sent", about(player).set("event", event)));
}

Json StandIn::requests(std::string_view path) {
    return query("requests", Json::object({{"path", path}}));
}

void StandIn::forget() {
    // query() catches up first, so messages still on their way are forgotten as well and do not
    // turn up in a later count.
    query("forget");
}

std::vector<std::string> StandIn::takeRefusals() {
    return fromJson<std::vector<std::string>>(query("takeRefusals"));
}

int StandIn::connections(std::string_view player) {
    return query("connections", about(player)).asInt();
}

double StandIn::balance(std::string_view player) {
    return query("balance", about(player)).asDouble();
}

void StandIn::setBalance(double amount, std::string_view player) {
    query("balance", about(player).set("amount", amount));
}

Json StandIn::call(std::string_view name, const Json& arguments) {
    return command("call", Json::object({{"name", name}, {"args", arguments}}));
}

void StandIn::setScripted(bool scripted) {
    command("scripted", Json::object({{"on", scripted}}));
}

void StandIn::emit(std::string_view event, const Json& data, std::string_view player) {
    command("emit", emission(event, data, player, Json::object()));
}

void StandIn::emitSealed(std::string_view event, const Json& data, std::string_view player, std::string_view key) {
    Json options = Json::object({{"plain", false}});
    // Without a key the option is left out, not sent empty.
    if (!key.empty()) options.set("key", key);
    command("emit", emission(event, data, player, options));
}

void StandIn::emitRaw(std::string_view event, const Json& argument, std::string_view player) {
    command("emit", emission(event, argument, player, Json::object({{"raw", true}})));
}

void StandIn::resend(std::string_view event, std::string_view player) {
    command("resend", about(player).set("event", event));
}

void StandIn::reply(std::string_view to, std::string_view event, const Json& data) {
    command("reply", emission(event, data, {}, Json::object()).set("to", to));
}

void StandIn::replyRaw(std::string_view to, std::string_view event, const Json& argument) {
    command("reply", emission(event, argument, {}, Json::object({{"raw", true}})).set("to", to));
}

void StandIn::serve(std::string_view path, std::string_view body, int status, const Json& headers) {
    // Base64 carries any bytes, even line breaks and those that are no valid text, through a line
    // of JSON.
    command("serve",
            Json::object({{"path", path}, {"base64", base64Encode(body)}, {"status", status}, {"headers", headers}}));
}

void StandIn::intercept(std::string_view action, std::string_view event, const EventFilter& filter, double seconds) {
    // Directions are the server's: what comes from a client is "received". Only delay() passes
    // seconds; the other callers leave them at their default.
    command("intercept", Json::object({{"action", action},
                                       {"event", event},
                                       {"player", filter.player},
                                       {"count", filter.count},
                                       {"direction", filter.fromClient ? "received" : "sent"},
                                       {"seconds", seconds}}));
}

void StandIn::delay(double seconds, std::string_view event, const EventFilter& filter) {
    intercept("delay", event, filter, seconds);
}

void StandIn::hold(std::string_view event, const EventFilter& filter) {
    intercept("hold", event, filter);
}

void StandIn::swallow(std::string_view event, const EventFilter& filter) {
    intercept("swallow", event, filter);
}

void StandIn::repeat(std::string_view event, const EventFilter& filter) {
    intercept("repeat", event, filter);
}

void StandIn::release(std::string_view event) {
    command("release", Json::object({{"event", event}}));
}

void StandIn::dropConnections(std::string_view player) {
    command("drop", about(player));
}

void StandIn::silenceConnections(std::string_view player) {
    command("silence", about(player));
}

void StandIn::disconnect(std::string_view player) {
    command("disconnect", about(player));
}

void StandIn::setDoor(std::string_view door, const Json& value) {
    command("doors", Json::object({{"set", Json::object().set(door, value)}}));
}

void StandIn::refuseConnections() {
    setDoor("connections", "refuse");
}

void StandIn::ignoreConnections() {
    setDoor("connections", "ignore");
}

void StandIn::allowConnections() {
    setDoor("connections", "accept");
}

void StandIn::refuseHttp(bool refuse) {
    setDoor("http", refuse ? "refuse" : "accept");
}

void StandIn::delayHttp(double seconds) {
    setDoor("httpDelay", seconds);
}

void StandIn::goOffline() {
    // The door is shut before the line is cut: a client that reconnects as soon as it is dropped
    // would otherwise still get in.
    refuseConnections();
    refuseHttp();
    dropConnections();
}

void StandIn::goOnline() {
    allowConnections();
    refuseHttp(false);
}

}  // namespace mg::test
