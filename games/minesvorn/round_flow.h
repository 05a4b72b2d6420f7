#pragma once

#include <optional>
#include <vector>

#include "games/minesvorn/screens.h"

namespace mg::minesvorn {

// Reads an event's record, or throws. What a handler does before the call is done even for a payload that is
// unreadable, so that a round still starts and ends.
template <class Record>
using Payload = std::function<Record()>;

// A round as the server tells it: the stake accepted, each pick, the result, and home again.
class RoundFlow : public Component, private Screens {
public:
    RoundFlow(Node& root, GlobalParam& params, const Screens& screens, Emitter& emitter)
        : Component(root), Screens(screens), params(params), emitter(emitter) {
        // The player who asks for the next round need not wait out the result.
        ui.onPlayAgain.add(*this, [this] {
            if (gamewinloseCoroutine.running()) mainMenu();
        });
        bets.onStake.add(*this, [this] { noteStake(); });
    }

    void PlayButtonResponse(const Payload<BetData>& read);
    void multiplierDetails(const Payload<MyData>& read);
    void emptyAnswer();  // to a pick
    void CashOutResponse(const Payload<BetData>& read);
    void GameOverFun(const Payload<GameOverData>& read);
    void BetError(const Payload<ErrorResponse>& read);

    void mainMenu();
    void cancelResultPause() { gamewinloseCoroutine.stop(); }

    // A stake that this device sent and whose round it has not seen end, even in an earlier run of the app.
    void markOpenStake();
    bool hasOpenStake() const;
    void forgetOpenStake();
    // The server says that no round is in play: the player goes home. One of this device's stakes may have had its
    // round end unseen, such as an earlier run's (an open stake).
    void noRoundInPlay(bool isOpenStake);
    // Asks for the round of such a stake. Its snapshot resumes it, unless a round staked since has begun.
    void askForStakedRound();

    void update(float elapsed) override;

private:
    void decide(const Payload<MyData>& read);
    bool isInPlay() const;  // a stake rides on a round that is not over
    bool isEndOfThisRound(std::string_view event, bool isOwed) const;
    bool isSeen(const GameOverData& result) const;  // it says just what an end heard earlier said
    void holdAside(const GameOverData& result, std::string_view why);
    void takeEnd(const GameOverData& result, const std::exception_ptr& unreadable);
    void takeHeldEnd(std::string_view why);
    bool isRoundInDoubt() const { return heldEnd_ || isWalletMoved_; }
    void showWalletInRound(const BetData& bet);
    void takeOwnStakeAnswer(const BetData& bet);
    void leaveUnansweredRound(std::string_view why);
    bool answersAPick(const MyData& answer) const;  // one that waits on this connection
    bool isUnseenEndDue() const;
    void askForTheRound();
    void GameStartFun();
    void showStake();
    void resume(const MyData& snapshot);
    void showSix(int index, const MyData& pick);
    void showWicket(int index, const MyData& pick);
    void endRound();
    void noteStake();
    bool isStakeAwaited() const;
    bool isStakeBack(const BetData& bet) const;
    static bool isWallet(const BetData& bet, double wallet);  // it tells that wallet
    bool isStakeAnswerSaidAgain(const BetData& bet) const;    // it tells the wallet of one of the last stakes' answers
    void takeStakeBack(std::string_view wallet);

    GlobalParam& params;
    Emitter& emitter;
    Task gamewinloseCoroutine;
    bool isRoundAsked_ = false;         // the next "multiplierDetails" may be the snapshot of an earlier run's round
    bool isEndDue_ = false;             // a wicket was shown: the end of the round follows, at home too
    std::vector<GameOverData> ends_;    // the last "gameOver"s that ended a round
    std::vector<BetData> payments_;     // the last "cashoutWalletDetails" that ended one
    std::vector<double> stakeAnswers_;  // the wallets of the last stakes' answers that began one
    bool isStakeAnswerACopy_ = false;   // the answer that began this round told an earlier one's wallet
    double unseenEndDueUntil_ = 0;      // the end of a round staked with no pick may still come, until then
    // The last end that this round took for a copy of an earlier one. A request of the round that goes unanswered for
    // as long as an answer is awaited does not make it this round's, for an answer may come later still: the round is
    // asked for, as the reconnect control does. Its snapshot, or the request's own answer, keeps the round; the
    // server's word that no round is in play, or no answer for a while, makes the end this round's.
    std::optional<GameOverData> heldEnd_;
    // The server told a wallet in the round that its stake does not account for: it may have dropped the round, and
    // the stake with it. The round is in doubt as over an end held aside, but no end of it is known: with no answer,
    // the game goes home with the wallet that the server told.
    bool isWalletMoved_ = false;
    // A cash-out that went and was never answered, as the game went home: its payment, told late, is still shown,
    // until the next stake is taken.
    bool isCashOutOwed_ = false;
    enum class HeldEndWait { None, ForAnswer, ForRound };
    HeldEndWait heldEndWaitsFor_ = HeldEndWait::None;
    float heldEndWait_ = 0;
    // The stake that this run sent last, until the game goes home. A server that took it may still turn it down and
    // give it back, one after the other in either order: then it holds no stake. Either alone may be a stray word, or
    // an earlier round's, and the round goes on; so it does once the server answers a pick between the two.
    struct SentStake {
        double amount = 0;
        double debited = 0;  // the wallet with the stake taken from it, as the server last told it
        bool isRefused = false;
        std::optional<std::string> givenBack;  // the wallet that gave it back
        int64_t answeredAt = 0;                // the server's clock in the stake's answer, if it told it

        // By the server's clock, when both tell it.
        bool isWrittenBeforeItsAnswer(int64_t serverTime) const {
            return answeredAt > 0 && serverTime > 0 && serverTime < answeredAt;
        }

        // The server plays the round: what it said before gave back no stake.
        void heardFromItsRound() {
            isRefused = false;
            givenBack.reset();
        }
    };
    std::optional<SentStake> sent_;
};

}  // namespace mg::minesvorn
