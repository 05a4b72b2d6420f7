#pragma once

#include <deque>
#include <optional>

#include "games/nimbar/bet_button.h"
#include "games/nimbar/dialogs.h"
#include "games/nimbar/emitter.h"
#include "games/nimbar/stake_field.h"

namespace mg::nimbar {

// The bet that the player can place: its button, from "PLAY" to the cash-out, and the mask over its stake.
class FirstSlot : public Component {
public:
    FirstSlot(Node& FirstBetB1, Services& game, Emitter& emitter, StakeField& stake, Toasts& toasts, Dialogs& dialogs);

    void PlaceFirstBet();  // the button's tap, whatever it reads
    void HanldeFirstBetMask(bool shown) { disablePanel.setActive(shown); }

    // The round.
    void NewCheckBetStatus();   // a waiting room was joined
    void HandleButtonsOnRun();  // a flight was joined
    void joinCountdown();       // a room past its betting was joined
    void CheckBetStatus();      // betting closes
    void CashoutButtonB1();     // the flight starts
    void SetCashOut();          // the multiplier rose
    void ResetBetButton();      // the round ends

    // The server's answers.
    void ResetBetFirst();  // there is no bet after all
    void Bet1CashoutAck(bool isSuccessful, std::string_view x, float cashout, const Json& obj);

    // What this connection has asked. An answer names no round: it answers the oldest request still open on its
    // connection, and one that answers nothing, or a request of another round, is no answer for the slot.
    //
    // What the server tells of a bet: no word that it took it; a refusal ("errorBetPlace") that is a bare text, with
    // no round, stake or bet in it; wallets ("walletDetails") that say the balance and nothing of why it moved, and
    // that it need not tell at all; and the room of a join, the one word that names the round and the stake it holds.
    // So a refusal said twice, or meant for another request, reads as this bet's own, and a debit reads the same as
    // any other charge of its amount. Where the two readings cannot be told apart the slot keeps the stake: a CASH OUT
    // for a stake the server does not hold is turned down and costs nothing, while a stake missing from the screen
    // costs its cash-out. A refusal with no wallet after it in the round, or none that falls, frees the slot, so that
    // a bet turned down can be placed again in its window.
    void newConnection();
    void ownBetIn(const std::string& gameID) { ownRound_ = gameID; }  // the slot's stake was placed or told here
    bool hasOwnBetIn(const std::string& gameID) const { return !ownRound_.empty() && ownRound_ == gameID; }
    bool takeCashOutAnswer(bool isPaid);  // whether the answer is for the round on screen
    // Whether a refusal frees the slot: it answers a bet of this connection that awaited it, or the server has given
    // back the stake of a bet that it took.
    bool takeBetRefusal();
    // The server holds this round's stake: a bet is placed once a round, so no refusal is still to come for it.
    void betHeld() {
        betsAwaited_.clear();
        refused_.reset();
    }
    // A wallet that falls below the one told before the oldest bet still awaited has answered it: the server may hold
    // that stake, and so it may where the bet refused last is the one before the fall. One that gives that stake back,
    // with a refusal before or after it, says that the server holds it no longer. A fall is measured from the wallet
    // told before the bet, with what the cash-outs since have paid.
    void walletTold();
    bool holdsStake() const;  // a stake of this run is placed or riding
    // A cash-out tapped where it could not go is kept for the answer to the next join, which sends it when it finds the
    // stake riding (HandleButtonsOnRun). Once the join has been answered, or the round has ended, it is settled.
    void settleKeptCashOut();
    // A payout told with no wallet after it, or before it, is the server's money all the same: it counts in the
    // wallet on screen unless a wallet told since its cash-out went shows it already. Whether it was counted in now.
    bool countPayout(double amount);

private:
    enum class Phase { Idle, Accepted, Flying, CashingOut, Closed };
    struct Wallet {
        double winning = 0, rewards = 0;
        double sum() const { return winning + rewards; }
    };
    // A bet as it went: its stake, the wallet told before it, if any, and what had been paid out since that wallet.
    struct Bet {
        int stake = 0;
        std::optional<Wallet> before;
        double paid = 0;
        bool mayHold(const Wallet& wallet) const;  // with a wallet told before it
        bool mayGiveBack(const Wallet& wallet) const;
    };
    static std::optional<Wallet> walletOf(const Values& values);

    void placeBet();
    void cashOut();
    void takenAfterAll();
    void enter(Phase phase, bool enabled);
    void showIdle();
    void showAccepted();
    void showFlying();
    void showClosed(bool enabled);

    Services& game;
    Values& values = game.values;
    Emitter& emitter;
    StakeField& stake;
    Toasts& toasts;
    Dialogs& dialogs;
    BetButton RefBetB1{bind("BetBtn")};
    Node& disablePanel = bind("disablePanel");
    Phase phase_ = Phase::Idle;
    std::deque<std::string> cashOutsAwaited_;  // the round of each, oldest first
    std::string cashOutRefused_;               // the round whose cash-out was turned down, while no payout followed
    std::deque<Bet> betsAwaited_;              // oldest first
    // The bet of this connection that the server answered by taking it, and what has come of it since.
    struct Taken {
        Bet bet;
        bool isRefused = false, isGivenBack = false;
    };
    std::optional<Taken> taken_;
    std::optional<Bet> refused_;            // the last one refused before any wallet showed its debit, where one could
    std::optional<Wallet> wallet_;          // as last told
    double paidSince_ = 0;                  // by the cash-outs answered since that wallet
    bool cashOutKept_ = false;              // tapped where it could not go, for the next join's answer
    std::optional<Wallet> shownAtCashOut_;  // the wallet on screen when the cash-out went
    std::string ownRound_;
};

}  // namespace mg::nimbar
