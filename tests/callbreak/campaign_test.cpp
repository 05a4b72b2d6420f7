#include "tests/support/campaign.h"

#include <algorithm>
#include <set>

#include "moves.h"

namespace mg::test {
namespace {

class CallBreak : public Campaign {
public:
    explicit CallBreak(int seed)
        : Campaign({.game = "callbreak",
                    .players = 2 + seed % 3,
                    .seed = seed,
                    .overrides = rounds(seed % 3 ? 1 : 2).set("auto_play_count", 10),
                    // A line that has never given a reading holds the cards back for the whole match. The server's
                    // spells of late, missing or patchy answers are counted with the slow line: a bid is made on a slow
                    // line as on any, and a spell that holds the cards excuses only a turn to play one.
                    .serverOptions = Json::parse(R"({"choices": {"*": true, "any.neverPong": false}})")},
                   // Its line reads slow, and holds the player, on a ping answered 0.5 s or more after it was sent.
                   {.heldWhenLateBy = 0.5,
                    .pingEvent = "ping",
                    .repeatable = {"roomJoined", "cardDistribute", "selectBidStatus", "cardThrown", "winCard",
                                   "roundHistory", "autoPlayChance", "gameResult", "reconnectToGame", "pong"}}) {}

private:
    void play() override {
        noteBidding();
        if ((!isMyBid(me) && !isMyPlay(me)) || random.below(10) > 0) return;
        const Json hint = match.server.call("hint");
        if (hint.isText() && me.sees(hint.asText())) return dragToMiddle(me, hint.asText());
        if (!hint.isNumber()) return;
        for (const std::string& control : {fmt::format("bidButton[{}]", hint.asInt() - 1), {"ButtonSelectObj"}}) {
            if (me.canTap(control)) me.tapAt(control);
        }
    }

    // A red reading stops the cards from being dragged, and nothing else: a bid is made on a slow line as on any.
    bool isHeldWhileSlow(double from, double to) override {
        return std::ranges::none_of(bidding_, [&](double time) { return time >= from && time <= to; });
    }

    // When the player was seen bidding, in the server's time: a turn's record does not say what it was for.
    void noteBidding() {
        if (match.server.now() < nextLook_) return;
        nextLook_ = match.server.now() + 0.5;
        // The table is the server's from the first deal on.
        if (!dealt_ && match.server.sent("cardDistribute").empty()) return;
        dealt_ = true;
        const Json turn = match.server.call("snapshot").at("playerTurn");
        if (turn["enableBidSelection"].asBool() && turn["playerID"] == "player1")
            bidding_.push_back(match.server.now());
    }

    bool isOver() override { return me.sees("GameOverPanel") || me.sees("gameAlreadyCompleted"); }

    std::string difference() override {
        if (!me.sees("bottomSeat/BidBG")) return "no table";
        const Json truth = match.server.call("snapshot").at("playersInRoomArray").at(0);
        std::set<std::string> held;
        for (const Json& card : truth["cards"]) {
            if (!card["isThrowed"].asBool()) held.insert(card["name"].asText() + "_" + card["type"].asText());
        }
        const auto shown = idsUnder(hand(me));
        if (held != std::set(shown.begin(), shown.end())) return "the hand";
        const std::string badge = fmt::format("{}/{}", truth["points"].asInt(), truth["bid"].asInt());
        return me.text("bottomSeat/BidBG") == badge ? "" : "the bid badge";
    }

    void checkEnd() override {
        EXPECT_DOUBLE_EQ(match.server.balance(), 1000 - 10 + match.server.call("result")["playerWonAmount"].asDouble());
        me.tap("homeButton");
        EXPECT_TRUE(me.hasQuit());
    }

    std::vector<double> bidding_;
    double nextLook_ = 0;
    bool dealt_ = false;
};

CAMPAIGN(CallBreak);

}  // namespace
}  // namespace mg::test
