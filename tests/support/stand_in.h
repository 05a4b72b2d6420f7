#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/net/network.h"

namespace mg::test {

class ChildProcess;

struct StandInOptions {
    std::string game;  // a name in servers/games/; any name will do when scripted
    int seed = 1;
    bool scripted = false;               // no rules answer and nothing is refused; always so without a game
    Json options;                        // the game's own, as server.options
    bool lockstep = true;                // false: the server runs in real time, and step() must not be called
    double speed = 1;                    // in real time only
    std::vector<std::string> arguments;  // more for servers/main.js
};

// Zero and the empty text stand for the game's default.
struct LaunchOptions {
    int player = 1;   // whose record: the id is "player1"
    int players = 0;  // seats
    int humans = 1;   // how many of them wait for people; opponents take the rest
    std::string mode;
    std::string platform;
    std::string room;  // "room1"
    bool encrypted = false;
    Json overrides;                    // merged over the record, nested objects too
    std::vector<std::string> without;  // keys to leave out
};

struct WireEvent {
    std::string event;
    Json data;  // the record in an envelope, or the plain argument
    bool sealed = false;
    std::string player;
    int connection = 0;  // counted from 1
    double time = 0;     // seconds on the server's clock
};

// Which events a fault applies to.
struct EventFilter {
    std::string player;       // empty: everyone's
    int count = 0;            // the next so many; 0: until release()
    bool fromClient = false;  // what the server receives, in place of what it sends
};

// A stand-in game server in a child process, which ends with this object or with the test program. Whatever the server
// refused and the test has not taken fails the test. With MINIGAMES_TRACE=1 in the environment every event is printed.
//
//     StandIn server({.game = "tictactoe"});
//     server.watch(network);
//     for (...) { network.pump(now); ...; server.step(dt); now += dt; }
//
// Wherever a player or an event may be named, the empty text means all. A command that fails throws.
class StandIn {
public:
    explicit StandIn(StandInOptions options = {});
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    int port() const { return port_; }
    const std::string& url() const { return url_; }  // ends with "/"
    Json settings();
    std::string launchRecord(const LaunchOptions& options = {});

    // Lockstep. Every network that talks to this server must be watched, a paused one too; it may be destroyed at any
    // time. From then on it delivers only what a step has admitted.
    void watch(Network& network);
    // The same, for a network of the person named `owner`: the handshakes it makes are theirs (handshakeOwner).
    void watch(Network& network, std::string owner);
    // Whose network made the handshake of this tag; empty for one this side has not seen. In lockstep every handshake
    // waits for a step, and so is seen, before the server takes it in.
    std::string handshakeOwner(std::string_view tag) const;
    // Has the server handle what was sent, moves its clock on, and returns when every answer waits for the next pump().
    void step(double seconds);
    void step(double seconds, std::initializer_list<Network*> networks);  // watches them first
    // Time passes for the server alone, as for a client in the background. Heartbeats go on. Also in real time.
    void advance(double seconds);
    double now() const { return now_; }

    // What has happened. Like every command, these first have the server handle what the clients have sent.
    std::vector<WireEvent> received(std::string_view event = {}, std::string_view player = {});
    std::vector<WireEvent> sent(std::string_view event = {}, std::string_view player = {});
    Json requests(std::string_view path = {});  // HTTP: an array of {method, path, query, headers, body}
    void forget();                              // empties these three
    std::vector<std::string> takeRefusals();
    int connections(std::string_view player = {});
    double balance(std::string_view player = "player1");
    void setBalance(double amount, std::string_view player = "player1");
    Json call(std::string_view name, const Json& arguments = {});  // one of the game's `commands`

    // Scripting. What these send is there for the next pump(). A text is sent as it is, anything else as its JSON.
    void setScripted(bool scripted);
    void emit(std::string_view event, const Json& data, std::string_view player = {});  // as the game would send it
    void emitSealed(std::string_view event, const Json& data, std::string_view player = {}, std::string_view key = {});
    void emitRaw(std::string_view event, const Json& argument, std::string_view player = {});  // this very value
    void resend(std::string_view event, std::string_view player = {});  // the latest such event, once more
    // From now on `to` is answered with `event`, in place of the rules. Null data echoes what came.
    void reply(std::string_view to, std::string_view event, const Json& data = {});
    void replyRaw(std::string_view to, std::string_view event, const Json& argument = {});
    // Answers HTTP requests for a path, such as "/content.json" or "/files/*", with these bytes.
    void serve(std::string_view path, std::string_view body, int status = 200, const Json& headers = Json::object());

    // Faults of events.
    void delay(double seconds, std::string_view event = {}, const EventFilter& filter = {});
    void hold(std::string_view event, const EventFilter& filter = {});
    void swallow(std::string_view event, const EventFilter& filter = {});
    void repeat(std::string_view event, const EventFilter& filter = {});  // each arrives twice
    void release(std::string_view event = {});  // ends the four above, and lets through what was held

    // Faults of connections.
    void dropConnections(std::string_view player = {});     // they break
    void silenceConnections(std::string_view player = {});  // they stay open, and nothing gets through
    void disconnect(std::string_view player = {});          // the server's own, orderly disconnect
    void refuseConnections();                               // new ones fail at once
    void ignoreConnections();                               // new ones get no answer
    void allowConnections();
    void refuseHttp(bool refuse = true);  // the reachability path too
    void delayHttp(double seconds);
    void goOffline();  // drops and refuses everything
    void goOnline();

    // Any command of servers/frame/control.js; gives its result.
    Json command(std::string_view name, Json arguments = Json::object());
    void setDoor(std::string_view door, const Json& value);  // see servers/frame/faults.js

private:
    struct Watched {
        Network* network;
        std::weak_ptr<void> alive;
        std::uint64_t activity;  // when it was last found quiet
        std::string owner;
    };

    Json ask(std::string_view name, Json arguments);
    Json query(std::string_view name, Json arguments = Json::object());
    void intercept(std::string_view action, std::string_view event, const EventFilter& filter, double seconds = 0);
    bool anythingMoved() const;
    void catchUp();
    void settle(double until);

    std::unique_ptr<ChildProcess> process_;
    bool lockstep_;
    int port_ = 0;
    std::string url_;
    std::vector<Watched> watched_;
    std::map<std::string, std::string, std::less<>> handshakeOwners_;  // by tag
    double now_ = 0;
    double nextTimer_ = 0;  // the server has nothing to do before then
};

}  // namespace mg::test
