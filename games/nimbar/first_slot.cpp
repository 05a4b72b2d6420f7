#include "games/nimbar/first_slot.h"

#include <cmath>

#include "games/nimbar/amounts.h"
#include "platform/base/numbers.h"

namespace mg::nimbar {
namespace {

constexpr std::string_view kCashoutFailed = "Cashout Unsucessful.";
constexpr double kHalfAHundredth = 0.005;
// A payout is told to the server's own precision and booked to the paisa, either way of what it told.
constexpr double kPaisa = 0.01 + 1e-6;

bool isSame(double amount, double other) {
    return std::abs(amount - other) < kHalfAHundredth;
}

// The same where payouts are counted in.
bool isSame(double amount, double other, double paid) {
    return paid > 0 ? std::abs(amount - other) <= kPaisa : isSame(amount, other);
}

// The digits after the point of an amount as the server wrote it; none that can be told for one in an exponent.
std::optional<int> decimalsOf(std::string_view text) {
    if (text.find_first_of("eE") != std::string_view::npos) return {};
    const size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// A sum of two amounts to the last digit either was told with, free of the binary dust of the addition.
std::string sumAsTold(std::string_view amount, double value, double other) {
    constexpr int kMostDecimals = 9;  // beyond this a double holds no more of a wallet's digits
    const double sum = value + other;
    const auto decimals = decimalsOf(amount), otherDecimals = decimalsOf(formatNumber(other));
    if (!decimals || !otherDecimals || std::max(*decimals, *otherDecimals) > kMostDecimals) return formatNumber(sum);
    const double scale = std::pow(10.0, std::max(*decimals, *otherDecimals));
    return formatNumber(std::round(sum * scale) / scale);
}

}  // namespace

// As the server wrote it, to the last digit: the stakes are whole, and a debit is told to the paisa.
std::optional<FirstSlot::Wallet> FirstSlot::walletOf(const Values& values) {
    if (values.WinningAmount.isNull()) return {};
    return Wallet{parseDouble(values.WinningAmount), parseDouble(values.RewardAmount)};
}

bool FirstSlot::Bet::mayHold(const Wallet& wallet) const {
    // The debit may come with other money in the same wallet, a fee charged with it or a credit, and nothing tells
    // the one from the other: any fall may hold the stake. A payout is told in its answer, and the wallet after it may
    // have come before that answer or not at all.
    return wallet.sum() < before->sum() + paid - (paid > 0 ? kPaisa : kHalfAHundredth);
}

bool FirstSlot::Bet::mayGiveBack(const Wallet& wallet) const {
    // The stake goes back where it was taken from: no part of the wallet rises above what it held before the bet.
    if (!before) return true;
    const double slack = paid > 0 ? kPaisa : kHalfAHundredth;
    return wallet.winning < before->winning + paid + slack && wallet.rewards < before->rewards + paid + slack;
}

FirstSlot::FirstSlot(Node& FirstBetB1, Services& game, Emitter& emitter, StakeField& stake, Toasts& toasts,
                     Dialogs& dialogs)
    : Component(FirstBetB1), game(game), emitter(emitter), stake(stake), toasts(toasts), dialogs(dialogs) {}

void FirstSlot::PlaceFirstBet() {
    if (phase_ == Phase::Idle)
        placeBet();
    else if (phase_ == Phase::Flying)
        cashOut();
}

void FirstSlot::placeBet() {
    const auto betAmount = stake.take();
    if (!betAmount) return;
    if (values.GameState != RocketState::WAITING || !values.NextRoundWait) return toasts.ShowToast(WAIT_NEXT_ROUND);
    if (values.BlockBetBtn || values.IsPlayerOffline) return toasts.showBetsClosed();
    if (*betAmount == 0) return toasts.ShowToast(EMPTY_AMOUNT);
    // Until the server has told the wallet, only the server can say whether it covers the stake, and it answers a bet
    // that it does not take with its reason.
    const auto balance = balanceOf(values);
    if (balance && *balance < *betAmount) {
        if (!values.IsPlaceBet2) dialogs.HandleWalletPanel();
        return;
    }
    if (!values.pingSuccess) return toasts.ShowToast("Internet is too slow..");
    if (balance && *balance < static_cast<float>(*betAmount) + values.MySecondBet) {
        ResetBetFirst();
        return toasts.ShowToast(BET_NOT_PLACED);
    }
    // Betting is open on a connection whose join has been answered: an answer still to come would wipe the bet from
    // the screen while the server holds it, and a socket that is down carries nothing.
    if (!values.IsRoomJoined || !emitter.EmitFirstBet(*betAmount)) return toasts.ShowToast(WAIT_NEXT_ROUND);
    betsAwaited_.push_back(Bet{.stake = *betAmount, .before = wallet_, .paid = paidSince_});
    taken_.reset();
    refused_.reset();
    ownBetIn(values.GameID);
    values.MyFirstBet = *betAmount;
    values.IsBetPlaced = true;
    showAccepted();
}

void FirstSlot::cashOut() {
    if (values.GameState != RocketState::RUNNING || values.GameMultipler <= 1 || !holdsStake()) return;
    // A socket that is down, or came back by itself, says what rides only in the answer to its join, which may find the
    // stake cashed out or the round over; until then a cash-out would name a round that may be gone. The tap is kept,
    // and goes once that answer finds the stake riding.
    if (!values.IsRoomJoined || !game.connection.mayCarry(event::CashOutAmount)) {
        values.IsPlaceBet1 = false;
        enter(Phase::CashingOut, false);
        cashOutKept_ = true;
        return;
    }
    if (!emitter.CashOut("c1")) return values.unfreezeMultiplier();
    cashOutsAwaited_.push_back(values.GameID);
    shownAtCashOut_ = walletOf(values);
    values.IsPlaceBet1 = false;
    enter(Phase::CashingOut, false);
}

void FirstSlot::NewCheckBetStatus() {
    if (game.hasStake(FIRSTBETKEY)) {
        showAccepted();
        RefBetB1.image.setSprite(BetButton::kActive);
    } else {
        showIdle();
        values.BlockBetBtn = false;
    }
}

void FirstSlot::HandleButtonsOnRun() {
    if (!values.IsJoined || values.IsCashout) return showClosed(true);
    const bool isKept = std::exchange(cashOutKept_, false);
    showFlying();
    if (isKept) cashOut();
}

void FirstSlot::joinCountdown() {
    if (game.hasStake(FIRSTBETKEY)) {
        showAccepted();
        RefBetB1.image.setSprite(BetButton::kActive);
    }
    CheckBetStatus();
}

void FirstSlot::CheckBetStatus() {
    RefBetB1.control.setInteractable(false);
    HanldeFirstBetMask(true);
    if (game.hasStake(FIRSTBETKEY)) return;
    showClosed(false);
    RefBetB1.label.setText("Wait for next\nround!");
    RefBetB1.label.setColor(kWhite);
    RefBetB1.image.setColor(kWhite);
}

void FirstSlot::CashoutButtonB1() {
    if (!game.hasStake(FIRSTBETKEY) || values.GameState != RocketState::START) return;
    showFlying();
    RefBetB1.label.setText("CASH OUT");
}

void FirstSlot::SetCashOut() {
    if (!game.hasStake(FIRSTBETKEY)) return;
    // Even where the start was missed, a riding stake can be cashed out.
    if (phase_ != Phase::Flying && phase_ != Phase::CashingOut) return showFlying();
    RefBetB1.label.setText("CASH OUT\n" + formatFixed(values.WinningBet1, 1));
}

void FirstSlot::ResetBetButton() {
    refused_.reset();
    if (!values.IsPlaceBet1) showClosed(true);
    values.IsPlaceBet1 = false;
}

bool FirstSlot::takeBetRefusal() {
    if (!betsAwaited_.empty()) {
        // The server may still show this bet's debit, and so say that it took it after all.
        refused_ = betsAwaited_.front();
        if (!refused_->before) refused_.reset();
        betsAwaited_.pop_front();
        return true;
    }
    // Said after the server took the bet, it is still that bet's if the server gives the stake back.
    if (!taken_ || !holdsStake()) return false;
    taken_->isRefused = true;
    return taken_->isGivenBack;
}

void FirstSlot::walletTold() {
    const auto before = std::exchange(wallet_, walletOf(values));
    const double paid = std::exchange(paidSince_, 0);
    const auto& now = wallet_;
    if (!now) return;
    if (!betsAwaited_.empty()) {
        // A server that told no wallet before the bet tells the one that the bet has moved.
        const Bet& bet = betsAwaited_.front();
        if (bet.before && !bet.mayHold(*now)) return;
        taken_ = Taken{.bet = bet};
        betsAwaited_.pop_front();
        return;
    }
    if (refused_ && refused_->mayHold(*now)) return takenAfterAll();
    // A rise of the stake, to the paisa; a win is the stake times more than one.
    if (!taken_ || !before || !holdsStake() || !isSame(now->sum() - before->sum() - paid, taken_->bet.stake, paid) ||
        !taken_->bet.mayGiveBack(*now))
        return;
    taken_->isGivenBack = true;
    if (taken_->isRefused) ResetBetFirst();
}

void FirstSlot::takenAfterAll() {
    const Bet bet = *std::exchange(refused_, std::nullopt);
    // A round that is over has settled the stake, and a stake on screen is the server's already.
    if (values.GameState == RocketState::END || holdsStake()) return;
    taken_ = Taken{.bet = bet, .isRefused = true};
    ownBetIn(values.GameID);
    values.MyFirstBet = bet.stake;
    values.IsBetPlaced = true;
    game.storeStake(FIRSTBETKEY, bet.stake);
    if (!values.isInFlight()) return showAccepted();
    values.WinningBet1 = static_cast<float>(bet.stake) * values.GameMultipler;
    showFlying();
    if (values.GameState == RocketState::START) RefBetB1.label.setText("CASH OUT");
}

bool FirstSlot::holdsStake() const {
    // The stored stake may be one that a killed app left behind, in a round that this run never staked in.
    return game.hasStake(FIRSTBETKEY) && values.MyFirstBet > 0;
}

void FirstSlot::ResetBetFirst() {
    ownRound_.clear();
    taken_.reset();
    values.MyFirstBet = 0;
    values.IsBetPlaced = values.IsPlaceBet2;
    game.storeStake(FIRSTBETKEY, 0);
    showIdle();
}

void FirstSlot::Bet1CashoutAck(bool isSuccessful, std::string_view x, float cashout, const Json& obj) {
    if (isSuccessful) {
        game.report("Cashed Out Successfully", obj);
        toasts.showCashOut(x, cashoutText(cashout));
        values.paidOut = cashout;
        // Counted as the server told it, to its last digit: the amount on screen is rounded to the paisa.
        paidSince_ += obj.at("cashoutAmount").asDouble();
        values.IsBetPlaced = values.IsPlaceBet2;  // nothing is lost by leaving now
        values.GameState == RocketState::RUNNING ? showClosed(false) : RefBetB1.control.setInteractable(true);
    } else {
        // The server has decided that stake's cash-out: the button stays as the tap left it, and asks no second one.
        toasts.ShowToast(kCashoutFailed);
    }
    game.storeStake(FIRSTBETKEY, 0);
    values.IsPlaceBet1 = false;
    HanldeFirstBetMask(false);
}

void FirstSlot::newConnection() {
    cashOutsAwaited_.clear();
    cashOutRefused_.clear();
    betsAwaited_.clear();
    taken_.reset();
    refused_.reset();
    ownRound_.clear();
}

bool FirstSlot::takeCashOutAnswer(bool isPaid) {
    if (cashOutsAwaited_.empty()) {
        // A refusal need not be the server's last word on a cash-out: a payout said after it, in the same round, is
        // that cash-out's, and the stake was won. Anything else answers nothing of this connection.
        return isPaid && !cashOutRefused_.empty() && std::exchange(cashOutRefused_, {}) == values.GameID;
    }
    const std::string gameID = std::move(cashOutsAwaited_.front());
    cashOutsAwaited_.pop_front();
    cashOutRefused_ = isPaid ? std::string() : gameID;
    return gameID == values.GameID;
}

void FirstSlot::settleKeptCashOut() {
    // One that did not go did not happen, and the player is told so as of any other. A stake that the server says is
    // cashed out was not lost by it.
    if (std::exchange(cashOutKept_, false) && !values.IsCashout) toasts.ShowToast(kCashoutFailed);
}

bool FirstSlot::countPayout(double amount) {
    // At the precision the server told it: a large wallet summed in single precision is coarser than a paisa.
    const auto shown = walletOf(values);
    const auto before = std::exchange(shownAtCashOut_, std::nullopt);
    if (!shown || (before && shown->sum() >= before->sum() + amount - kPaisa)) return false;
    // Money goes where winnings go, as much as the server told, to its last digit: rounded to the paisa here, a payout
    // of half a paisa would show the wallet a paisa above or below the server's. The next wallet told says how the
    // server booked it.
    values.WinningAmount = sumAsTold(values.WinningAmount.str(), parseDouble(values.WinningAmount), amount);
    return true;
}

void FirstSlot::enter(Phase phase, bool enabled) {
    phase_ = phase;
    RefBetB1.control.setInteractable(enabled);
}

void FirstSlot::showIdle() {
    enter(Phase::Idle, true);
    RefBetB1.show("PLAY", BetButton::kLarge, BetButton::kIdle);
    values.IsPlaceBet1 = false;
    HanldeFirstBetMask(false);
}

void FirstSlot::showAccepted() {
    enter(Phase::Accepted, false);
    RefBetB1.show("ACCEPTED", BetButton::kSmall, BetButton::kIdle);
    values.IsPlaceBet1 = true;
    HanldeFirstBetMask(true);
}

void FirstSlot::showFlying() {
    enter(Phase::Flying, true);
    RefBetB1.show("CASH OUT\n" + formatFixed(values.WinningBet1, 1), BetButton::kSmall, BetButton::kActive);
    values.IsPlaceBet1 = true;
    HanldeFirstBetMask(false);
}

void FirstSlot::showClosed(bool enabled) {
    enter(Phase::Closed, enabled);
    RefBetB1.show("Wait for next \n round!", BetButton::kSmall, BetButton::kWaiting);
    values.IsPlaceBet1 = false;
}

}  // namespace mg::nimbar
