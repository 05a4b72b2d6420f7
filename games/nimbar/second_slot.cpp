/*
 * Runs the second stake of a round through one button whose label is also its state: "Bet" places
 * the stake, "Cancel" withdraws it, and other texts ask for a cash-out. A change of label
 * therefore changes what the next press does. The server's answers come back through
 * ResetBetSecond and Bet2CashoutAck.
 */
#include "games/nimbar/second_slot.h"

#include "games/nimbar/amounts.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::nimbar {
namespace {

constexpr int kStep = 10;
constexpr const char* kQuickAmounts[] = {"50", "100", "250", "500"};

}  // namespace

SecondSlot::SecondSlot(Node& SecondBetB2, Services& game, Emitter& emitter, Toasts& toasts, Dialogs& dialogs)
    : Component(SecondBetB2), game(game), emitter(emitter), toasts(toasts), dialogs(dialogs) {}

void SecondSlot::HandlePlatformUI() {
    size_t i = 0;
    for (Node* label : node().findAll("prebetsText")) {
        // More labels than amounts repeat the last amount: a fifth has index min(4, 3) = 3 and
        // shows 500.
        label->get<Text>().setText(game.currency()(kQuickAmounts[std::min(i++, std::size(kQuickAmounts) - 1)]));
    }
    valueB2.setText(std::to_string(values.minBet));
}

void SecondSlot::HandleSecondBetB2(bool ifadd) {
    // Kept in 64 bits, so that a step up from the largest int does not overflow.
    const int64_t stake = parseInt(valueB2.text());
    if (values.GameState == RocketState::RUNNING || (!ifadd && stake == 0)) return;
    valueB2.setText(std::to_string(stake + (ifadd ? kStep : -kStep)));
}

void SecondSlot::PlacePreBetB2(std::string_view amt) {
    // Drops the leading currency sign as one character, not one byte. In UTF-8 the sign of "€100"
    // takes three bytes, and cutting one would leave broken text.
    if (values.GameState != RocketState::RUNNING) valueB2.setText(amt.substr(firstCharacters(amt, 1).size()));
}

void SecondSlot::PlaceSecondBet() {
    if (RefBetB2.label.text() == "Bet") return placeBet();
    if (RefBetB2.label.text() == "Cancel") return cancel();
    // CashOut stands last in the test, so a request goes out only in a running round with a stored
    // stake. If it is not sent, the button stays usable.
    if (values.GameState != RocketState::RUNNING || !game.hasStake(SECONDBETKEY) || !emitter.CashOut("c2")) return;
    values.IsPlaceBet2 = false;
    RefBetB2.control.setInteractable(false);
}

// The checks run from the state of the round, through the amount and the balance, to the
// connection. Nothing is marked as bet until the request has been sent.
void SecondSlot::placeBet() {
    if (!values.IsRoomJoined) return;  // as in the first slot
    const int betAmount = parseInt(valueB2.text());
    if (values.GameState != RocketState::WAITING || values.NextRoundWait) return toasts.ShowToast(WAIT_NEXT_ROUND);
    if (values.BlockBetBtn || values.IsPlayerOffline) return;
    if (betAmount == 0) return toasts.ShowToast(EMPTY_AMOUNT);
    // Without a known balance no bet is made, and no message is shown.
    const auto balance = balanceOf(values);
    if (!balance) return;
    if (*balance < betAmount) {
        // The wallet panel opens only when the first slot has no bet placed.
        if (!values.IsPlaceBet1) dialogs.HandleWalletPanel();
        return;
    }
    if (!values.pingSuccess) return toasts.ShowToast("Internet is too slow.");
    // Both stakes must fit the balance together. With a balance of 100 and a first bet of 60, a
    // second of 50 passes the check above but fails here, since 110 is needed.
    if (*balance < static_cast<float>(betAmount) + values.MyFirstBet) {
        values.IsPlaceBet2 = false;
        values.MySecondBet = 0;
        game.storeStake(SECONDBETKEY, 0);
        return toasts.ShowToast(BET_NOT_PLACED);
    }
    // If the bet was not sent, the slot keeps its state and the player can press again.
    if (!emitter.EmitSecondBet(betAmount)) return;
    values.MySecondBet = betAmount;
    values.IsPlaceBet2 = values.IsBetPlaced = true;
    RefBetB2.show("Cancel", BetButton::kSmall, BetButton::kCancel);
    HandleSecondBetMask(true);
}

void SecondSlot::cancel() {
    if (!values.pingSuccess) return toasts.ShowToast("Internet is too slow");
    // The bet stands with the server until its cancel has gone.
    if (!emitter.CancelBet2()) return;
    showIdle();
}

void SecondSlot::showIdle() {
    values.IsPlaceBet2 = false;
    RefBetB2.show("Bet", BetButton::kLarge, BetButton::kIdle);
    HandleSecondBetMask(false);
}

void SecondSlot::CashoutButtonB2() {
    // The button turns into a cash-out only at START, and only for a slot with a stored stake.
    if (!game.hasStake(SECONDBETKEY) || values.GameState != RocketState::START) return;
    RefBetB2.show("CashOut", BetButton::kSmall, BetButton::kActive);
    HandleSecondBetMask(false);
}

void SecondSlot::SetCashOut() {
    // The new label also makes the next press a cash-out. A winning of 12.34 shows as 12.3.
    if (game.hasStake(SECONDBETKEY)) RefBetB2.label.setText("CASH OUT\n" + formatFixed(values.WinningBet2, 1));
}

// Clears both copies of the stake, the one in memory and the one in storage, so that they agree.
void SecondSlot::ResetBetSecond() {
    values.MySecondBet = 0;
    game.storeStake(SECONDBETKEY, 0);
    RefBetB2.show("PLAY", BetButton::kLarge, BetButton::kIdle);
}

void SecondSlot::Bet2CashoutAck(bool isSuccessful, std::string_view x, float cashout) {
    isSuccessful ? toasts.showCashOut(x, cashoutText(cashout)) : toasts.ShowToast("Cashout Unsucessful.");
    game.storeStake(SECONDBETKEY, 0);
    showIdle();
    // Lifts the lock that PlaceSecondBet set when the cash-out request went out.
    RefBetB2.control.setInteractable(true);
}

}  // namespace mg::nimbar
