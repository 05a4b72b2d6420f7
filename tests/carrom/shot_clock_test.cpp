#include <gtest/gtest.h>

#include "games/carrom/shot_clock.h"

namespace mg::test {

using carrom::ShotClock;

// A 20-second turn of "me", shot at 15 s left at the time 100; what the later news of that player's turn means.
TEST(ShotClock, TellsTheShotTurnFromANewOne) {
    struct Case {
        const char* what;
        bool stopped;  // the server said it stopped the clock, as it read 14.9 here
        float secondsLeft;
        bool isWhole;
        double now;
        ShotClock::News news;
        bool isShotTurn;
    };
    const auto Turn = ShotClock::News::Turn, Snapshot = ShotClock::News::Snapshot;
    const Case cases[] = {
        {"the stopped clock, in a snapshot", true, 14.87f, false, 104, Snapshot, true},
        {"the stopped clock in whole seconds", true, 15, true, 104, Snapshot, true},
        {"nothing left", true, 0, false, 104, Snapshot, true},
        {"a new turn, full", true, 20, true, 103, Turn, false},
        {"a new turn that has run below the shot", true, 12.4f, false, 110, Snapshot, false},
        {"the same, in whole seconds", true, 12, true, 110, Snapshot, false},
        {"a clock above the shot's", false, 17.5f, false, 104, Snapshot, false},
        {"the running clock announced again", false, 14.2f, false, 100.8, Turn, true},
        {"the same, whose first news came late", false, 13, false, 100.8, Turn, true},
        {"a new turn, whose clock runs above where the shot turn's would be", false, 13, false, 110, Snapshot, false},
        {"a shorter new turn, far below", false, 6.84f, false, 106, Snapshot, false},
        {"in whole seconds at the shot's, never said stopped", false, 15, true, 104, Snapshot, false},
        {"the running clock, in a snapshot", false, 9, true, 106, Snapshot, true},
    };
    for (const Case& c : cases) {
        ShotClock clock;
        clock.shot("me", 15, 100, false);
        if (c.stopped) clock.stopped("me", 14.9f, 100.1, false);
        EXPECT_EQ(clock.isShotTurn("me", c.secondsLeft, c.isWhole, 20, c.now, c.news), c.isShotTurn) << c.what;
        EXPECT_FALSE(clock.isShotTurn("other", c.secondsLeft, c.isWhole, 20, c.now, c.news)) << c.what;
    }
}

// The same turn, shot at 15 s left at the time 100 with the clock stopped, whose end the server told at 103: a turn
// that began after that is new, however near the shot its clock reads, in the last second too; but a fine clock that
// reads just where the shot stopped it is the one that the server kept.
TEST(ShotClock, TellsTheTurnAfterTheShotsEndByWhenItBegan) {
    struct Case {
        const char* what;
        float secondsLeft;
        bool isWhole;
        double now;
        bool isShotTurn;
    };
    const Case cases[] = {
        {"a new turn just below the stop", 14.7f, false, 108.8, false},
        {"the same in whole seconds, rounded down", 14, true, 109.2, false},
        {"and rounded up", 15, true, 108.2, false},
        {"a new turn in its last second", 1, true, 122.5, false},
        {"the ended turn, reading nothing", 0, false, 103.5, true},
        {"the ended turn, its clock kept at the stop", 14.9f, false, 104, true},
        {"and late in the pause, when a new turn could read so", 14.92f, false, 108.9, true},
    };
    for (const Case& c : cases) {
        ShotClock clock;
        clock.shot("me", 15, 100, false);
        clock.stopped("me", 14.9f, 100.1, false);
        clock.ended("me", 103);
        EXPECT_EQ(clock.isShotTurn("me", c.secondsLeft, c.isWhole, 20, c.now, ShotClock::News::Snapshot), c.isShotTurn)
            << c.what;
    }
}

// While the player's own shot rolls, or its end has not gone, a server that waits for the end has not begun a new
// turn: a snapshot's clock below the shot's, however long after, is the shot turn's. A "turn" is the shot turn's only
// at a reading that its clock can give, stopped or running on; one announced full, or far below both, is new.
TEST(ShotClock, TakesAnyClockBelowTheShotForItWhileItsEndIsUnheard) {
    ShotClock clock;
    clock.shot("me", 16.86f, 100, false);
    clock.stopped("me", 16.86f, 100.05, false);
    for (const bool isEndUnheard : {false, true}) {
        EXPECT_EQ(clock.isShotTurn("me", 16.58f, false, 20, 112, ShotClock::News::Snapshot, isEndUnheard),
                  isEndUnheard);
    }
    const auto Turn = ShotClock::News::Turn;
    EXPECT_FALSE(clock.isShotTurn("me", 20, true, 20, 112, Turn, true));
    EXPECT_TRUE(clock.isShotTurn("me", 15.5f, false, 20, 101, Turn, true)) << "the running clock";
    EXPECT_TRUE(clock.isShotTurn("me", 15, true, 20, 101, Turn, true)) << "the same in whole seconds";
    EXPECT_FALSE(clock.isShotTurn("me", 9.3f, false, 20, 101, Turn, true)) << "far below both";
    EXPECT_FALSE(clock.isShotTurn("me", 13, true, 20, 101, Turn, true)) << "the same in whole seconds";
}

// A watcher may hear that the clock stopped before the shot reaches it, or never get the shot at all.
TEST(ShotClock, TakesAStoppedClockForAShot) {
    ShotClock clock;
    clock.stopped("them", 15.5f, 100, false);
    EXPECT_TRUE(clock.isShotTurn("them", 15.5f, false, 20, 103, ShotClock::News::Snapshot));
    clock.shot("them", 14.5f, 101, false);
    EXPECT_TRUE(clock.isShotTurn("them", 15.4f, false, 20, 103, ShotClock::News::Snapshot));
    clock.newTurn();
    EXPECT_FALSE(clock.isShotTurn("them", 15.4f, false, 20, 103, ShotClock::News::Snapshot));
}

// A clock set from a snapshot written in whole seconds may run up to a second below the server's, so the server's
// running clock may read above where this one stood at the shot.
TEST(ShotClock, AllowsAClockSetFromWholeSecondsASecond) {
    for (const bool isRough : {false, true}) {
        ShotClock clock;
        clock.shot("me", 4.44f, 100, isRough);
        EXPECT_EQ(clock.isShotTurn("me", 5.1f, false, 8, 100.2, ShotClock::News::Turn), isRough);
    }
}

// A 20-second turn of "me", shot at 15 s left at the time 100 with the clock stopped at 14.9, and a piece fell: the
// player may go again, on a clock that runs on from the shot turn's. Once the server has the shot's end, or this
// client's report of it has gone, that player's turn is the next one; but a snapshot that reads nothing, or a fine
// reading at the stopped clock, is of the shot turn in the pause before the next, or while the report is lost, and so
// is a "turn" that reads the stopped clock to the wire's precision.
TEST(ShotClock, TakesThePocketingPlayersTurnAfterTheShotsEndForTheNext) {
    struct Case {
        const char* what;
        const char* end;  // "reported", "ended", "settled" or "unknown"
        float secondsLeft;
        bool isWhole;
        ShotClock::News news;
        bool isShotTurn;
    };
    const auto Turn = ShotClock::News::Turn, Snapshot = ShotClock::News::Snapshot;
    const Case cases[] = {
        {"a turn running on after the report", "reported", 11.1f, false, Turn, false},
        {"the same in whole seconds", "reported", 11, true, Turn, false},
        {"a turn running on after the server's resting board", "ended", 11.1f, false, Turn, false},
        {"a turn running on before the end went", "unknown", 11.1f, false, Turn, true},
        {"a snapshot after the report only, running on", "reported", 11.1f, false, Snapshot, false},
        {"a snapshot after the report only, at the kept clock", "reported", 14.88f, false, Snapshot, true},
        {"the same in whole seconds", "reported", 15, true, Snapshot, true},
        {"a snapshot after the report only, reading nothing", "reported", 0, false, Snapshot, true},
        {"a snapshot of a settled shot, in whole seconds", "settled", 14, true, Snapshot, false},
        {"a snapshot of a settled shot at the kept clock", "settled", 14.88f, false, Snapshot, true},
        {"a snapshot of a settled shot reading nothing", "settled", 0, false, Snapshot, true},
        {"the shot turn announced again at the stop after the report", "reported", 14.9f, false, Turn, true},
        {"the same to the hundredth after the server's end", "ended", 14.89f, false, Turn, true},
        {"the same in whole seconds, rounded down", "reported", 14, true, Turn, true},
        {"and rounded up", "ended", 15, true, Turn, true},
        {"the shot turn announced again at the server's stop, below this client's", "reported", 14.7f, false, Turn,
         true},
        {"and above it, up to the shot's reading", "ended", 14.98f, false, Turn, true},
        {"a snapshot after the report at the server's stop, below this client's", "reported", 14.7f, false, Snapshot,
         true},
        {"a turn reading below the stop by a short roll", "ended", 14.6f, false, Turn, false},
        {"a turn reading above the shot", "reported", 15.1f, false, Turn, false},
        {"the next turn announced full", "reported", 20, true, Turn, false},
    };
    for (const Case& c : cases) {
        ShotClock clock;
        clock.shot("me", 15, 100, false);
        clock.stopped("me", 14.9f, 100.1f, false);
        clock.pocketed("me");
        const std::string_view end = c.end;
        if (end == "reported") clock.reported("me", 101);
        if (end == "ended") clock.ended("me", 103);
        if (end == "settled") clock.settled();
        EXPECT_EQ(clock.isShotTurn("me", c.secondsLeft, c.isWhole, 20, 104, c.news), c.isShotTurn) << c.what;
    }
    // Told while the shot still rolled, before its end went, and judged once it has: a server that tells a turn then
    // has decided the next one. Only the stopped reading itself, or its whole second, is the shot turn told again.
    struct Early {
        float secondsLeft;
        bool isWhole;
        bool isShotTurn;
    };
    for (const auto& [secondsLeft, isWhole, isShotTurn] :
         {Early{14.89f, false, true}, Early{14.7f, false, false}, Early{14, true, true}}) {
        ShotClock clock;
        clock.shot("me", 15, 100, false);
        clock.stopped("me", 14.9f, 100.1f, false);
        clock.pocketed("me");
        clock.reported("me", 101);
        EXPECT_EQ(clock.isShotTurn("me", secondsLeft, isWhole, 20, 100.5, ShotClock::News::Turn), isShotTurn)
            << "told early at " << secondsLeft;
    }
    // The server said that one of the player's own men fell, on a line of 0.3 s: it owes them a further turn, which it
    // tells once it has the end. At the stopped reading, that turn is the shot one only while it comes too soon after
    // the report to answer it, or was told before the report went.
    struct Owed {
        const char* what;
        const char* end;  // "reported" at 101, or "ended" at 103 by the server's resting board
        float secondsLeft;
        bool isWhole;
        double now;
        bool isShotTurn;
    };
    for (const Owed& c :
         {Owed{"at the stop, half a round trip after the report", "reported", 14.9f, false, 101.16, false},
          Owed{"the same in whole seconds", "reported", 14, true, 101.2, false},
          Owed{"at the stop, sooner than that", "reported", 14.9f, false, 101.1, true},
          Owed{"at the stop, after the server's resting board", "ended", 14.9f, false, 103, false},
          Owed{"at the stop, told before the report went", "reported", 14.9f, false, 100.5, true}}) {
        ShotClock clock;
        clock.shot("me", 15, 100, false, 0.3f);
        clock.stopped("me", 14.9f, 100.1f, false);
        clock.ownManFell("me");
        if (std::string_view(c.end) == "reported") clock.reported("me", 101);
        if (std::string_view(c.end) == "ended") clock.ended("me", 103);
        EXPECT_EQ(clock.isShotTurn("me", c.secondsLeft, c.isWhole, 20, c.now, ShotClock::News::Turn), c.isShotTurn)
            << c.what;
    }
}

// The player's own shot at 15 s left at the time 100, whose report went; no news of the stop came. A snapshot of the
// board the shot found, though the shot moved men here, is of a server that never had the report: it waits with the
// shot turn's clock stopped at the shot, while a new turn's would have run on. Only a fine clock tells it.
TEST(ShotClock, TakesTheClockAtTheShotForItWhileTheServerAwaitsTheReport) {
    struct Case {
        const char* what;
        float secondsLeft;
        bool isWhole;
        bool isReportAwaited;
        bool isShotTurn;
    };
    const Case cases[] = {
        {"at the shot", 15, false, true, true},
        {"a moment below it", 14.8f, false, true, true},
        {"the same, on a board that shows the report", 14.8f, false, false, false},
        {"further below", 14.6f, false, true, false},
        {"above it", 15.1f, false, true, false},
        {"in whole seconds", 14, true, true, false},
    };
    for (const bool isPocketing : {false, true}) {
        for (const Case& c : cases) {
            ShotClock clock;
            clock.shot("me", 15, 100, false);
            if (isPocketing) clock.pocketed("me");
            clock.reported("me", 101);
            EXPECT_EQ(clock.isShotTurn("me", c.secondsLeft, c.isWhole, 20, 104, ShotClock::News::Snapshot, false,
                                       c.isReportAwaited),
                      c.isShotTurn)
                << c.what << (isPocketing ? ", pocketing" : "");
        }
    }
    // On a slow line the server stopped its clock when the shot reached it, about a round trip below the reading here;
    // no further than the slowest line that the game plays on allows.
    struct Slow {
        float roundTrip;
        float secondsLeft;
        bool isShotTurn;
    };
    for (const auto& [roundTrip, secondsLeft, isShotTurn] :
         {Slow{0.35f, 14.45f, true}, Slow{0.35f, 14.3f, false}, Slow{2, 14.25f, true}, Slow{2, 14.1f, false}}) {
        ShotClock clock;
        clock.shot("me", 15, 100, false, roundTrip);
        clock.reported("me", 101);
        EXPECT_EQ(clock.isShotTurn("me", secondsLeft, false, 20, 104, ShotClock::News::Snapshot, false, true),
                  isShotTurn)
            << secondsLeft << " on a line of " << roundTrip << " s";
    }
}

}  // namespace mg::test
