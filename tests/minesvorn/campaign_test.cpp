#include "tests/support/campaign.h"

#include <cmath>
#include <optional>

#include "moves.h"
#include "platform/base/numbers.h"

namespace mg::test {
namespace {

constexpr double kStartingBalance = 1000;
constexpr int kRounds = 25;

class MinesVorn : public Campaign {
public:
    explicit MinesVorn(int seed)
        : Campaign({.game = "minesvorn", .mode = std::array{"3x3", "4x4", "5x5"}[seed % 3], .seed = seed},
                   // The player takes its time: it acts on one frame in twenty, and picks only a box still closed
                   // that can be tapped.
                   {.playSeconds = 4,
                    .repeatable = {"authStatus", "walletDetails", "multiplierDetails", "cashoutWalletDetails",
                                   "gameOver", "pong"}}) {}

private:
    // Stakes the least, now and then more, picks boxes at random, cashes out now and then, and does not always wait out
    // the result.
    void play() override {
        checkWin();
        if (random.below(20) > 0) return;
        if (me.canTap("playAgainButton") && random.below(2) == 0) return me.tapAt("playAgainButton");
        // A wallet that has come down below the larger stake still covers the least.
        if (me.canTap("lowBalancePopup/closeButton")) return me.tapAt("lowBalancePopup/closeButton");
        if (me.canTap("playButton")) {
            const char* bid = random.below(8) == 0 ? "bidButton2" : "bidButton1";
            if (me.canTap(bid)) me.tapAt(bid);
            // The round of a stake from before a restart may have been resumed meanwhile.
            if (me.canTap("playButton")) me.tapAt("playButton");
            return;
        }
        if (me.canTap("cashOutButton") && random.below(4) == 0) return me.tapAt("cashOutButton");
        std::vector<std::string> tappable;
        for (size_t i = 0; i < me.nodes("box").size(); ++i) {
            if (me.canTap(box(i)) && me.sprite(box(i) + "/face") == "boxes/star") tappable.push_back(box(i));
        }
        if (!tappable.empty()) me.tapAt(tappable[random.below(tappable.size())]);
    }

    // The amount won that the result shows is the one paid.
    void checkWin() {
        const bool shown = me.sees("winningPanel");
        if (std::exchange(isWinChecked_, shown) || !shown) return;
        const std::string paid = "₹" + formatFixed(ledger().at("lastPayout").asDouble(), 2) + "</size>";
        EXPECT_NE(me.text("cashOutAmount").find(paid), std::string::npos)
            << me.text("cashOutAmount") << " paid " << paid;
    }

    Json ledger() { return match.server.call("ledger"); }
    static double balanceOf(const Json& books) {
        return kStartingBalance - books.at("stakes").asDouble() + books.at("payouts").asDouble();
    }

    bool isWinChecked_ = false;

    // A launch whose first connection is not up within ten seconds goes back to the host, as the game has it; where the
    // server held that connection, by a slow accept or connect or by refusals, the run ends there.
    bool isOver() override {
        if (me.hasQuit()) {
            if (!quitAt_) quitAt_ = match.server.now();
            return true;
        }
        return ledger().at("rounds").asInt() >= kRounds && me.canTap("playButton");
    }
    std::optional<double> quitAt_;

    std::string difference() override {
        const Json books = ledger();
        if (books.at("twice").size() > 0) return books.at("twice").at(0).asText();
        if (std::abs(match.server.balance() - balanceOf(books)) > 1e-6) return "the server's books";
        const auto boxes = me.nodes("box");
        if (boxes.empty()) return "no grid";
        const Json& round = books.at("round");
        if (round.isNull()) {
            if (!me.sees("home")) return "";  // the result is shown
            if (countFaces(me, "boxes/star") != std::ssize(boxes)) return "the grid of the last round";
            if (me.text("walletAmount") != formatFixed(match.server.balance(), 2)) return "the wallet";
            return me.canTap("playButton") ? "" : "Play is locked";
        }
        if (std::ssize(boxes) != round.at("boxes").asInt()) return "the size of the grid";
        std::vector<bool> picked(boxes.size());
        for (const Json& index : round.at("picks")) picked.at(index.asInt()) = true;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (me.sprite(box(i) + "/face") != (picked[i] ? "boxes/diamond" : "boxes/star")) return box(i);
        }
        // A turn with time to spare can be played.
        if (round.at("secondsLeft").asDouble() > 3 && round.at("secondsLeft").asDouble() < 9) {
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (!picked[i] && me.canTap(box(i))) return "";
            }
            return "no box can be tapped";
        }
        return "";
    }

    void checkEnd() override {
        if (quitAt_) {
            EXPECT_TRUE(wasServerInTheWay(*quitAt_ - 10)) << "back in the host while the server let the player in";
            return;
        }
        const Json books = ledger();
        EXPECT_EQ(books.at("twice").size(), 0u);
        EXPECT_NEAR(match.server.balance(), balanceOf(books), 1e-6);
        EXPECT_GT(books.at("payouts").asDouble(), 0);
        EXPECT_EQ(me.text("walletAmount"), formatFixed(match.server.balance(), 2));
        me.tap("logoutButton");
        me.tap("logout/leaveButton");
        me.waitForQuit();
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
};

CAMPAIGN(MinesVorn);

}  // namespace
}  // namespace mg::test
