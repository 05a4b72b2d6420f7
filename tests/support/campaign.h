#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/support/match.h"

namespace mg::test {

// Plays a game through bad luck: at moments that the seed picks, connections drop, the network goes, the app is sent to
// the background or killed, and answers come late or twice. After each mishap the table must come right by itself.
//
// A game says how it is played and what "right" means. The campaign itself checks that there is never more than one
// connection for each player, that the player lets no turn pass that the client could have played, and that the match
// reaches its end. A move or bet that is sent twice is refused by the server, which fails the test as in any Match.
//
// Whether a turn could have been played is the server's record to say, not the client's: a turn that ran out on the
// player counts against the client when, within it, the player had `playSeconds` on end with the app in the foreground
// and the device online, and either a joined connection or nothing but the client's own delay in the way of one. Time
// without a joined connection is excused only while the server kept the player out (refusing, holding an accept, a
// namespace connect, an authentication or the answer to a join, on the player's own connection or on every one) and for
// `retrySeconds` after its hold ended, and for `rejoinSeconds` after a connection was lost, the device came back or the
// app came to the front: a client that waits longer before it tries again lets the turn pass.
class Campaign {
public:
    struct Pace {
        int mishaps = 6;
        float recoverySeconds = 10;  // until the table must be right again
        float calmSeconds = 12;      // the longest stretch between two mishaps
        float endSeconds = 1800;     // for the rest of the match
        // What playing a turn takes once the connection has joined: the join's answer, which the campaign's own late
        // answers hold up to 1.5 s, the screen taking the snapshot in, the player's finger, and the move's way back.
        float playSeconds = 4;
        // The longest that the client's own schedule may take from a lost connection, or the end of whatever held it,
        // to a join: the connection library's reconnection delay, which rises to 5 s with a randomisation of 0.5, and
        // the connection's handshake, authentication and join.
        float retrySeconds = 10;
        // The same after a connection lost with nothing to hold the next: a hang-up or a drop, the device back online,
        // the app back in front. A game that starts its next connection at once is joined again within the handshake,
        // the authentication and the join.
        float rejoinSeconds = 3;
        // How long a game that learns of the network's return from a repeating reachability request may take to send
        // the next one: its period, as the game's rules give it; 0 for one that reads the device's flag every frame.
        // The device back online, the client may wait that long before its way back to a join begins.
        float reachabilitySeconds = 0;
        // The repeating request stops at the first authentication that succeeds: after it, the device back online, the
        // way back to a join is the connection library's own retries (retrySeconds).
        bool reachabilityUntilAuthenticated = false;
        // How late an answer must be for the game's own rule to hold the player's moves while the line reads slow, as
        // the rule has it; 0 where none does. The server's record says when the line read slow, whatever made it so
        // (late, missing or patchy answers, the campaign's own late ones among them), as the game reads it
        // (`reading`): a reading that reaches it gives a turn that the rule holds (isHeldWhileSlow) none of the time
        // until the reading that does not; one that stays below it holds nothing back.
        double heldWhenLateBy = 0;
        // The game's keep-alive, and the server's answer, where `heldWhenLateBy` is set.
        std::string pingEvent;
        std::string pongEvent = "pong";
        // What gives the game its readings, where the server's record is read (`pingEvent` set).
        enum class Reading {
            // Each answer, judged by the ping before it; the app reads slow from its start until its first answer.
            answer,
            // Each ping: a second after it when it is answered within the second, two seconds after it otherwise,
            // slow unless answered within `heldWhenLateBy`. The window starts empty on each connection and on each
            // return to the front, and holds no one until it has `window` samples.
            ping,
            // Each echo of the client's own heartbeat that carries the id it awaits, timed from that heartbeat: the
            // awaited id is 0 at the app's start and moves on at each such echo that the client read (its next
            // heartbeat carries the next id), and a stale one gives nothing. The window is never emptied; it holds no
            // one until it has `window` samples, and a device found offline adds one of its own.
            echo,
        };
        Reading reading = Reading::answer;
        int window = 5;                       // samples the window must hold before a slow one holds the player
        std::vector<std::string> repeatable;  // events of the server that may arrive twice
        // The client plays on in its own turn after a return that the server answered without telling the turn again,
        // as long as it remembers the turn: only an app started again within the turn cannot play the rest of it.
        bool playsWithheldTurns = false;
    };

    Campaign(MatchOptions options, Pace pace);
    virtual ~Campaign() = default;

    void run();

protected:
    // Called every frame: does what the player would do now, if anything. It may take some frames, but must not wait
    // for something that a mishap can prevent.
    virtual void play() = 0;
    virtual bool isOver() = 0;
    // What differs between the screen and the server; empty when nothing does. It may differ while an animation runs.
    virtual std::string difference() = 0;
    // The result screen, and the wallet.
    virtual void checkEnd() = 0;
    // A table game's end: the wallet holds what it began with, less the entry, plus the prize of the stand-in's
    // "result"; the home button leaves.
    void expectPrizeAndHome();
    // Whether a hang-up, a refused attempt, a held accept or an unanswered authentication of the server's own may have
    // held the player since then.
    bool wasServerInTheWay(double since);
    // Whether the game's rule for a slow line holds back the player's turn that ran from `from` to `to`, in the
    // server's time: a game may hold some of its moves only.
    virtual bool isHeldWhileSlow(double /*from*/, double /*to*/) { return true; }

    Match match;
    Player& me = match.player();
    Random random;

private:
    struct Stretch {
        double from, to;
    };

    void playFor(float seconds, const std::function<bool()>& until = {});
    void strike();
    void expectTableRight();
    std::vector<Stretch> joinedStretches(std::string_view player);
    double joinedSince();
    double longestPlayable(const std::vector<Stretch>& joined, const std::vector<Stretch>& keptOut,
                           const std::vector<Stretch>& held, Stretch turn) const;
    std::vector<Stretch> keptOut(const Json& record);
    std::vector<Stretch> slowLine();
    // For a game whose readings are its pings' or its heartbeat echoes': each reading in the server's time, and whether
    // it holds the player.
    std::vector<std::pair<double, bool>> readingsOfPings(const std::set<int>& mine);
    std::vector<std::pair<double, bool>> readingsOfEchoes(const std::set<int>& mine);
    std::vector<WireEvent> readAnswers(std::vector<WireEvent> answers);
    void expectNoTurnLetPass();
    bool wasLoginHeld(double since, const Json& logins);
    bool mayHaveHeld(const Json& choice);
    bool isDone();
    void watchLogins(double heldSeconds);
    void endTurnedAway();
    void tellChoices();

    Pace pace_;
    int humans_;
    std::string story_;
    // In the server's time: when the campaign killed the app and started it again.
    std::vector<double> restarts_;
    double nextCount_ = 0;
    // In the server's time: while the campaign held the app in the background.
    std::vector<Stretch> away_;
    // In the server's time: while the device was offline.
    std::vector<Stretch> offline_;
    // In the server's time: while the app was started again, or the answers came late, when the client's way back to a
    // join is slowed by the campaign's own doing.
    std::vector<Stretch> slowed_;
    size_t turnsLookedAt_ = 0;  // of the server's record of turns that ran out
    // The server turned the player's token away, or has left the live connection's authentication unanswered for
    // good: the session has ended, or is held, as the game's protocol has it, and the run ends there.
    Json turnedAway_;
    bool heldForGood_ = false;
};

// 1 to 3, or those that MINIGAMES_SEEDS names: "17" or "1-100". A test's name ends in its seed.
std::vector<int> campaignSeeds();

}  // namespace mg::test

// Runs a Campaign that is constructed from a seed, once for each seed.
#define CAMPAIGN(Game)                                                                        \
    using Mishaps = testing::TestWithParam<int>;                                              \
    TEST_P(Mishaps, AreSurvived) {                                                            \
        Game(GetParam()).run();                                                               \
    }                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Campaign, Mishaps, testing::ValuesIn(mg::test::campaignSeeds()), \
                             [](const auto& seed) { return "seed" + std::to_string(seed.param); })
