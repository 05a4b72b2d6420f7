#pragma once

#include <optional>
#include <string>

namespace mg::carrom {

// What this client knows of the last shot of the turn in progress, to tell that turn from a new one of the same
// player when the news of a turn comes again, late or in a snapshot. A turn's clock only runs down, or stands where
// the server stopped it for the shot; and a new turn cannot have begun before the shot.
class ShotClock {
public:
    // A "turn" announces a turn; a snapshot only says what is left of one.
    enum class News { Turn, Snapshot };

    void newTurn() { shot_.reset(), stop_.reset(); }
    // The server stopped the clock of the turn in progress, which read `reading` here then.
    // `isRough`: this client's clock was set from seconds written whole, and may be a second off the server's.
    void stopped(const std::string& seat, float reading, double now, bool isRough);
    // `roundTrip`: the line's last measured round trip, in seconds: how far below the reading here the server's clock
    // may have stood when the shot reached it.
    void shot(const std::string& seat, float reading, double now, bool isRough, float roundTrip = 0);
    bool hasShot() const { return shot_.has_value(); }
    // Whether `seat`'s shot may still be rolling or unreported, as far as the server is known to have it: neither its
    // end has gone from here, nor has the server ended it or shown it settled.
    bool isOpen(const std::string& seat) const;
    // Whether `seat`'s shot fell a piece other than the striker, and the server has ended it since.
    bool hasEndedPocketing(const std::string& seat) const;
    bool hasPocketed(const std::string& seat) const { return shot_ && shot_->seat == seat && shot_->isPocketing; }
    // The server has ended `seat`'s shot, at `now` or later: its resting board has come, or it has read the player's
    // report, which went then. A turn of that seat that began after it is new.
    void ended(const std::string& seat, double now);
    // The server's board shows that it has ended the last shot, at a time not known.
    void settled();
    // The shot's end went to the server from here, as the player's own report, at `now`.
    void reported(const std::string& seat, double now);
    // A piece other than the striker fell in the shot: its player may go again.
    void pocketed(const std::string& seat);
    // The server said that one of the shooter's own men fell in the shot: it owes that player a further turn, unless
    // the shot was also a foul.
    void ownManFell(const std::string& seat);
    // The server judged the shot a foul (the striker fell, or it put a piece back as a penalty): whatever fell in it,
    // the turn passes.
    void fouled(const std::string& seat);

    // Whether the news of `seat`'s turn with `secondsLeft` on its clock (of `duration` when full) is of the turn that
    // has been shot. `isWhole`: the server wrote the seconds without a fraction, and may have rounded either way.
    // A snapshot does not say how long its turn lasts: `duration` is then a guess, and that turn may be shorter.
    // `isEndUnheard`: the shot is this client's own, and its end has not gone to the server yet, as it still rolls
    // here or its report waits for the connection: the server cannot have begun a new turn on it.
    // `isReportAwaited`: the shot is this client's own, the snapshot's board is where the shot found it, and the shot's
    // end has gone from here or waits to go: a server that never had it waits with the shot turn's clock stopped at
    // the shot, whether or not the news of the stop came.
    bool isShotTurn(const std::string& seat, float secondsLeft, bool isWhole, float duration, double now, News news,
                    bool isEndUnheard = false, bool isReportAwaited = false) const;

private:
    struct Shot {
        std::string seat;
        float reading;  // here, at the shot; the server's own clock read no more then
        double time;
        std::optional<float> stop;  // the reading here when the server said it stopped the clock
        std::optional<double> end;  // the server ended it no earlier
        std::optional<double> reportedAt;
        float roundTrip = 0;
        bool isSettled = false;
        bool isPocketing = false;
        bool isTurnOwed = false;
        bool isFoul = false;
        bool isRough = false;
    };
    static bool readsStopped(const Shot& last, float secondsLeft, bool isWhole, float duration, bool isToldEarly);

    std::optional<Shot> shot_;
    std::optional<Shot> stop_;  // heard before the shot itself, which reaches a watcher through the server
};

}  // namespace mg::carrom
