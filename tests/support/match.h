#pragma once

#include <array>
#include <deque>

#include "tests/support/junk.h"
#include "tests/support/player.h"
#include "tests/support/stand_in.h"

namespace mg::test {

// Names that a layout must hold: long, Devanagari, and with emoji.
inline constexpr std::array<std::string_view, 3> kTryingNames{"Abhimanyu Venkataraman Iyer Jr", "अर्जुन कुमार", "Asha 🎲🔥"};
// The server's options with "names" handing those out in turn to player 1 and then the opponents, beginning with the
// "long", "devanagari" or "emoji" one.
Json withTryingNames(Json serverOptions = {}, std::string_view first = "long");

// Zero and the empty text stand for the game's default.
struct MatchOptions {
    std::string game;
    int players = 0;  // seats
    int humans = 1;   // how many of them get a Player; the server's opponents take the rest
    std::string mode;
    std::string platform;
    int seed = 1;
    Json overrides;                    // merged over the launch record
    std::vector<std::string> without;  // keys left out of it
    bool encrypted = false;
    bool scripted = false;  // no rules answer: the test sends every event
    Json serverOptions;
    Json settings;  // merged over the server's
    Vec2 screen{1080, 1920};
    float frameStep = kFrameStep;
    std::function<void(Engine&)> prepare;  // before a player's first frame, as to set preferences
    // After the launcher's request and before the game's first one: the place for faults that the game starts with.
    std::function<void(StandIn&)> beforeGame;
    bool opensGame = true;  // false: the test begins before the launcher's first frame
};

// A stand-in server and its players, on one clock: whenever one of them waits, all move on.
//
//     Match match({.game = "tictactoe", .seed = 7});
//     Player& me = match.player();
//     me.tap("cell[4]");
//     me.waitFor("ResultPanel");
//     EXPECT_EQ(match.server.received("cellSign").size(), 1u);
//
// It begins with the game's scene just started. Beside what a Player checks in the end, anything that the server
// refused fails the test.
class Match {
public:
    explicit Match(MatchOptions options);

    Player& player(int number = 1) { return players_.at(number - 1); }  // whose id is "player<number>"

    void step();
    // One frame that lasts this long, as on a phone busy with something else: what the server sends meanwhile is
    // handled at its end.
    void stall(float seconds);
    void run(float seconds) { player().run(seconds); }
    void waitUntil(const std::function<bool()>& condition, float seconds = kPatience, std::string_view what = {}) {
        player().waitUntil(condition, seconds, what);
    }
    // The latest such event, once there are `count` of them since the server last forgot.
    WireEvent waitForReceived(std::string_view event, size_t count = 1, float seconds = kPatience);
    WireEvent waitForSent(std::string_view event, size_t count = 1, float seconds = kPatience);

    // These send to everyone, and run the frame that handles it.
    void send(std::string_view event, const Json& data);
    void send(std::string_view event, const Junk& junk);

    // Takes the phones off the network and the server with them, or brings both back.
    void setOnline(bool online);
    void expectErrors();

    StandIn server;

private:
    float frameStep_;
    std::deque<Player> players_;
};

}  // namespace mg::test
