#include "tests/support/campaign.h"

#include "moves.h"

namespace mg::test {
namespace {

constexpr float kRearrangingSeconds = 8;

std::string faceOfCard(const Json& card) {
    const std::string name = card["cardName"].asText();
    return name == "JOKER" ? name : name + card["suitName"].asText().substr(0, 1);
}

class Rummy : public Campaign {
public:
    explicit Rummy(int seed)
        : Campaign({.game = "rummy",
                    .players = 2 + seed % 3,
                    .mode = seed % 2 ? "points" : "pool",
                    .seed = seed,
                    .overrides = Json::object({{"auto_play_count", "10"}}),
                    // The table gives its first connection and the join ten seconds in all, and then ends with an
                    // error code, as it should: a slow accept, a held connect, a join answered late or never, and a
                    // spell of refusals may each take longer than that at the launch. A slow accept later on, up to
                    // the whole connect timeout, is met by a test of its own, as is a server that refuses for longer.
                    // The server's late, missing and patchy echoes are counted with the slow line: a slow echo holds
                    // picking and discarding back until the next echo that the table awaits.
                    .serverOptions = Json::object({{"turnSeconds", 20},
                                                   {"waitSeconds", 1},
                                                   {"choices", Json::object({{"*", true},
                                                                             {"any.slowAccept", false},
                                                                             {"any.refuses", false},
                                                                             {"any.slowConnect", false},
                                                                             {"any.authLate", false},
                                                                             {"any.authUnanswered", false}})}})},
                   // No card may be picked or let go of in a turn's last 3 s, and a turn is two moves, the second
                   // after the first card's flight.
                   {.playSeconds = Campaign::Pace{}.playSeconds + 3 + 1,
                    // Its line reads slow, and holds the player, on a ping answered 0.55 s or more after it was sent.
                    // Back online, its reachability request goes again 2 s after each answer, and the watchdog that
                    // reads it ticks once a second.
                    .reachabilitySeconds = 3,
                    .heldWhenLateBy = 0.55,
                    .pingEvent = "heartBeat",
                    .pongEvent = "heartBeatData",
                    .reading = Pace::Reading::echo,
                    .repeatable = {"roomJoined", "gameInfo", "playerHistory", "turn", "myTurnData", "hint",
                                   "myCardsPointsAndGroup", "discard_result", "playerEncKey", "cardsAlreadySubmitted",
                                   "gameOver", "reconnection", "heartBeatData", "serverDateTime"}}) {}

private:
    // Picks from either pile, moves cards about the hand, lets go of the card on the right by the buttons or by a drag,
    // and submits.
    void play() override {
        const rummy::GlobalParams& params = paramsOf(me);
        if (random.below(8) > 0 || !params.groupLayoutUpdated || params.isCardMoving) return;
        for (const char* prompt : {"stillTherePanelGO/closeButton", "turnMissedPanelGO/closeButton"}) {
            if (me.canTap(prompt)) return me.tapAt(prompt);
        }
        if (params.anyPanelOpen) return;
        if (me.canTap("finishButton")) return me.tapAt("finishButton");
        if (!params.isMyTurn || params.cardsDeclared || !params.hasTimeToMove()) return;
        if (!params.isCardPickedFromDeck) {
            const char* pile = me.sees("openDeckArrowGO") && random.below(3) == 0 ? "OpenDeck" : "ClosedDeck";
            if (me.sees("closeDeckArrowGO") && me.canTap(pile)) me.tapAt(pile);
            return;
        }
        const auto cards = me.nodes("cardLayer/card");
        if (cards.size() != rummy::eachPlayerCardCount + 1) return;
        const auto spotOf = [](const Node* card) {
            const Rect bounds = card->screenBounds();
            return Vec2{bounds.min.x + bounds.size().x * 0.15f, bounds.center().y};
        };
        // A card to another place in the hand, while the turn has time for it; a player who keeps rearranging to
        // the end of a turn that a slow line has shortened lets it pass, whatever the table does.
        if (random.below(3) == 0 && params.currentLeftTurnTimerTime > kRearrangingSeconds) {
            me.press(spotOf(cards[random.below(cards.size())]));
            me.moveTo(spotOf(cards[random.below(cards.size())]), 0.3f);
            return me.release();
        }
        // The picked card is the last of the hand.
        const Rect bounds = cards.back()->screenBounds();
        const Vec2 spot{bounds.min.x + bounds.size().x * 0.5f, bounds.center().y};
        if (random.below(2) == 0) {
            const Vec2 above{spot.x, spot.y - bounds.size().y * 0.7f};
            me.press(spot);
            me.moveTo(above);
            me.moveTo(Vec2{me.pixelOf("OpenDeck").x, above.y});
            me.moveTo("OpenDeck");
            return me.release();
        }
        if (me.canTap("discardButton")) return me.tapAt("discardButton");
        if (params.selectedCardsCount == 0) me.tapAt(spot);
    }

    bool isOver() override {
        return me.sees("scoreBoardPanelGO") || me.sees("gameAlreadyCompletedPanelGO") || me.hasQuit();
    }

    std::string difference() override {
        const Json truth = match.server.call("snapshot");
        if (!truth["isGameStarted"].asBool()) return "";
        if (!me.sees("deckSlotContainer")) return "no table";
        std::vector<std::string> held;
        for (const Json& group : truth["myCards"]["groupCardData"]) {
            for (const Json& card : group["cards"]) held.push_back(faceOfCard(card));
        }
        if (held != facesInHand(me)) return "the hand";
        const Json& pile = truth["discardedCards"];
        const std::string top = pile.size() ? faceOfCard(pile.at(pile.size() - 1)) : "";
        if (top.empty() != (me.sprite("discardedCardsPileImageGO") == "room/slot")) return "the open pile";
        return top.empty() || faceOf(me.sprite("discardedCardsPileImageGO")) == top ? "" : "the top of the open pile";
    }

    void checkEnd() override {
        if (me.hasQuit()) return;
        const char* panel = me.sees("scoreBoardPanelGO") ? "scoreBoardPanelGO" : "gameAlreadyCompletedPanelGO";
        me.tap(fmt::format("{}/homeButton", panel));
        EXPECT_TRUE(me.hasQuit());
    }
};

CAMPAIGN(Rummy);

}  // namespace
}  // namespace mg::test
