#include "tests/support/campaign.h"

#include "moves.h"
#include "platform/base/strings.h"

namespace mg::test {
namespace {

// Every choice of the server's but one: the clock that gives a turn already shot the seconds it had at the shot, in the
// snapshot and in that turn announced again. A snapshot says whose turn it is and how many seconds it has left, not
// whether its shot has been taken. An app that was running knows whether it shot in that turn; an app started again
// does not, and it lets its player use what is left of the turn the snapshot names, since a player who comes back in
// time must not lose an unshot turn. With the clock of a shot turn standing at the seconds of the shot, that turn reads
// the same as one not yet shot, so the player shoots a second time, a shot that the server does not take and that the
// other screen never plays. Nothing else that the app hears before the next turn tells the two apart.
Json choices() {
    return Json::object({{"*", true}, {"carrom.clockAfterTheShot", false}});
}

// In one run of two another person plays the far side, whose turns run out in the other. Either way the pieces on the
// screen must be where the server has them.
class Carrom : public Campaign {
public:
    explicit Carrom(int seed)
        : Campaign({.game = "carrom",
                    .humans = 1 + seed % 2,
                    .seed = seed,
                    // Long enough a search for two people whose connections the server accepts slowly.
                    .overrides = Json::object({{"auto_play_count", 40}, {"waiting_time", 90}}),
                    .serverOptions = coinsCount(2 + seed % 3).set("turnSeconds", 8).set("choices", choices())},
                   // The player shoots with 1.2 s or more on the clock, a little above the least that aiming and
                   // letting go of the striker take.
                   {.playSeconds = Campaign::Pace{}.playSeconds + 1,
                    .repeatable = {"authStatus", "roomJoined", "preStart", "gameStart", "turn", "coinPotted",
                                   "collectedCoinsCount", "queenCoinPotted", "coinPottedPentality", "endTurnSync",
                                   "strikerReleasedMovement", "sendRemainingSkipChancesData", "reconnectToGame",
                                   "sendGameOver", "pong"}}),
          perColor(2 + seed % 3),
          other(seed % 2 ? &match.player(2) : nullptr) {}

private:
    void play() override {
        for (Player* player : {&me, other}) {
            if (!player || player->hasQuit()) continue;
            const auto& params = player->engine().shared<carrom::GlobalParam>();
            if (!isMyTurn(*player) || params.currentTurnTimer < 1.2f || random.below(8) > 0) continue;
            playWell(*player, colorOf(player == &me ? "player1" : "player2"));
        }
    }

    // A server that holds every attempt of the player's for longer than the search lasts closes the room before they
    // join it, and says so to the join that comes at last.
    bool isOver() override { return me.sees("winPanel") || me.sees("alreadyEnded") || me.sees("matchNotExitsPanel"); }

    std::string difference() override {
        if (match.server.sent("turn").empty()) return "no turn yet";
        if (me.sees("reconnectionPanel")) return "still reconnecting";
        const Json snapshot = match.server.call("snapshot");
        const Json truth = snapshot.at("coins").at("coins");
        const Json shown = toJson(boardOf(me).records());
        if (shown != truth && !isOwnRestingBoard(shown) && !isAsWritten(shown, truth)) {
            return fmt::format("the pieces: {}\nwhere the server has {}", shown.dump(), truth.dump());
        }
        const Json& mine = seatOf(snapshot, "player1");
        const std::string count = mine.at("collectedCoinsCount").asText();
        const std::string collected =
            fmt::format("<sprite={}>{}/{}", colorOf("player1") == "white" ? 0 : 1, count, perColor);
        const std::string shownCount = me.text("seat0/coinCollecttxt");
        if (shownCount != collected) return fmt::format("the count {}, which should be {}", shownCount, collected);
        const Json& queen = snapshot.at("queen");
        const bool holdsQueen = queen.at("isQueen").asBool() && queen.at("playerID") == "player1";
        if (me.sees("seat0/queen") != holdsQueen) return "the queen";
        const bool isMine = snapshot.at("currentTurnPlayer") == "player1";
        return me.engine().shared<carrom::GlobalParam>().isLocalPlayerTurn == isMine ? "" : "whose turn it is";
    }

    void checkEnd() override {
        if (me.sees("matchNotExitsPanel")) {
            EXPECT_TRUE(match.server.sent("roomJoined", "player1").empty()) << "the player had a seat";
            EXPECT_TRUE(wasServerInTheWay(0)) << "the player could have joined in time";
            return;
        }
        expectPrizeAndHome();
    }

    // A server may tell the resting board of a shot to the opponent only, even one that it settled on the prediction:
    // the shooter then keeps the board of its own report of that shot until the next resting board or snapshot that it
    // is told. A report of an earlier shot excuses nothing: the board has moved since.
    bool isOwnRestingBoard(const Json& shown) {
        const auto reports = match.server.received("EndTurn", "player1");
        if (reports.empty() || !reports.back().data.isObject() || reports.back().data["coins"] != shown) return false;
        const auto shots = match.server.received("strikerRelease", "player1");
        if (shots.empty() || reports.back().time < shots.back().time) return false;
        const double shot = shots.back().time;
        for (const char* told : {"endTurnSync", "reconnectToGame"}) {
            for (const WireEvent& event : match.server.sent(told, "player1")) {
                if (event.time >= shot) return false;
            }
        }
        return true;
    }

    // A server may write its places rounded: a screen set from what it wrote has them to that precision.
    bool isAsWritten(const Json& shown, const Json& truth) {
        float unit = 0;
        const Json taken = match.server.command("choices");
        for (const Json& choice : taken.items()) {
            if (choice["name"] != "carrom.placesRounded") continue;
            unit = choice["value"] == "tenth" ? 0.1f : choice["value"] == "hundredth" ? 0.01f : 0;
        }
        if (unit == 0 || shown.size() != truth.size()) return false;
        for (std::size_t piece = 0; piece < shown.size(); ++piece) {
            const Json& here = shown.at(piece);
            const Json& there = truth.at(piece);
            if (here["cid"] != there["cid"] || here["isPocketed"] != there["isPocketed"]) return false;
            for (const char* axis : {"positionX", "positionY"}) {
                if (std::abs(here[axis].asFloat() - there[axis].asFloat()) > unit / 2 + 1e-4f) return false;
            }
        }
        return true;
    }

    static const Json& seatOf(const Json& snapshot, std::string_view id) {
        for (const Json& seat : snapshot.at("playersInRoom").items()) {
            if (seat.at("playerID") == id) return seat;
        }
        throw PlayerError(fmt::format("{} has no seat", id));
    }

    // Who sits first is the server's business: with a slow accept, the other person may.
    std::string colorOf(std::string_view id) {
        if (colors_.empty() && !match.server.sent("turn").empty()) {
            const Json snapshot = match.server.call("snapshot");
            for (const Json& seat : snapshot.at("playersInRoom").items()) {
                colors_[seat.at("playerID").asText()] = lowerCase(seat.at("color").asText());
            }
        }
        const auto found = colors_.find(std::string(id));
        return found == colors_.end() ? "white" : found->second;
    }

    const int perColor;
    Player* other;
    std::map<std::string, std::string> colors_;
};

CAMPAIGN(Carrom);

}  // namespace
}  // namespace mg::test
