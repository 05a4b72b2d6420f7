#pragma once

#include <gtest/gtest.h>

#include "tests/support/match.h"

namespace mg::test {

// Plays a game through bad luck: at moments that the seed picks, connections drop, the network goes, the app is sent to
// the background or killed, and answers come late or twice. After each mishap the table must come right by itself.
//
// A game says how it is played and what "right" means. The campaign itself checks that there is never more than one
// connection for each player, that no turn is missed in calm weather, and that the match reaches its end. A move or bet
// that is sent twice is refused by the server, which fails the test as in any Match.
class Campaign {
public:
    struct Pace {
        int mishaps = 6;
        float recoverySeconds = 10;           // until the table must be right again
        float calmSeconds = 12;               // the longest stretch between two mishaps
        float endSeconds = 1800;              // for the rest of the match
        std::vector<std::string> repeatable;  // events of the server that may arrive twice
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
    // How often the server has waited for the player in vain.
    virtual int missedTurns() { return 0; }
    // The result screen, and the wallet.
    virtual void checkEnd() = 0;
    // A table game's end: the wallet holds what it began with, less the entry, plus the prize of the stand-in's
    // "result"; the home button leaves.
    void expectPrizeAndHome();
    // Whether a hang-up, a refused attempt, a held accept or an unanswered authentication of the server's own may have
    // held the player since then.
    bool wasServerInTheWay(double since);

    Match match;
    Player& me = match.player();
    Random random;

private:
    void playFor(float seconds, const std::function<bool()>& until = {});
    void strike();
    void expectTableRight();
    bool wasLoginHeld(double since, const Json& logins);
    bool isDone();
    void watchLogins(double heldSeconds);
    void endTurnedAway();
    void tellChoices();

    Pace pace_;
    int humans_;
    std::string story_;
    double nextCount_ = 0;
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
