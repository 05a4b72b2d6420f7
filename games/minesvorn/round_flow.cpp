#include "games/minesvorn/round_flow.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/base/numbers.h"

namespace mg::minesvorn {
namespace {

// How long the round asked for over an end held aside is awaited. A server that has no round may leave the request
// unanswered, and the player is not held on it.
constexpr float kRoundAskedSeconds = 5;

constexpr float kResultSeconds = 2;
constexpr float kLeastSecondsToResume = 0.6f;
constexpr int kNoPickYet = -1;
constexpr auto kOpenStakeKey = "MinesVornOpenStake";  // the player whose stake it is
constexpr int kRoundStillInPlay = 107;                // the refusal of a stake that may be placed again
constexpr size_t kEndsKept = 2;                       // the last ends heard, that a copy may repeat
constexpr double kUnseenEndCopySeconds = 12;          // how long after it the copy of an unseen end may still come
constexpr float kAnswerSeconds = 1;                   // how long an answer is awaited before the player is told
constexpr double kHalfAHundredth = 0.005;             // money is told to the paisa

// Reads a record now, and keeps what it throws for when the record is needed.
template <class Record>
std::pair<Record, std::exception_ptr> readEarly(const Payload<Record>& read) {
    try {
        return {read(), nullptr};
    } catch (const std::exception&) {
        return {Record{}, std::current_exception()};
    }
}

bool isSameEnd(const GameOverData& result, const GameOverData& earlier) {
    const auto picks = [](const GameOverData& end) {
        return end.multiplier | std::views::transform(&MultiplierGameoverData::index);
    };
    return std::ranges::equal(picks(result), picks(earlier)) && result.minesIndex == earlier.minesIndex;
}

bool namesAnyOf(const GameOverData& result, const std::vector<int>& boxes) {
    const auto isNamed = [&](int box) {
        return std::ranges::count(result.minesIndex, box) > 0 ||
               std::ranges::count(result.multiplier, box, &MultiplierGameoverData::index) > 0;
    };
    return std::ranges::any_of(boxes, isNamed);
}

}  // namespace

void RoundFlow::PlayButtonResponse(const Payload<BetData>& read) {
    // Only a stake that is waiting for its answer starts a round: a late or repeated answer would lock the home screen
    // in a round that the server does not have. At home after a wicket, no stake has gone since that round's.
    if (!isStakeAwaited()) {
        // In the round, it may give back the stake that the server turns down.
        if (const auto [bet, unreadable] = readEarly(read); isInPlay() && !isEndDue_ && !unreadable) {
            if (sent_ && isStakeAnswerACopy_ && isWallet(bet, sent_->debited)) return takeOwnStakeAnswer(bet);
            // A refusal and a give-back of the last round, told once more, read just as this round's own would, but
            // for the server's clock: they were written before this round's stake was answered.
            if (sent_ && sent_->isWrittenBeforeItsAnswer(bet.serverTime)) {
                return engine().log().info("A stake's answer written before this round's is left alone");
            }
            if (sent_ && isStakeBack(bet)) sent_->givenBack = bet.totalAmount;
            if (sent_ && sent_->givenBack && sent_->isRefused) return takeStakeBack(*sent_->givenBack);
            // One that says the wallet of a stake's answer heard before is that answer said again.
            if (isStakeAnswerSaidAgain(bet)) {
                return engine().log().info("A stake's answer said again in the round is left alone");
            }
            return showWalletInRound(bet);
        }
        return engine().log().info("A stake's answer that nothing awaits");
    }
    // A stake turned down while it waited, and told with the wallet as it was before it, was not taken.
    if (const auto [bet, unreadable] = readEarly(read); sent_ && sent_->isRefused && !unreadable && isStakeBack(bet)) {
        return takeStakeBack(bet.totalAmount);
    }
    isRoundAsked_ = false;
    isCashOutOwed_ = false;
    emitter.isCashOutSent = false;
    markOpenStake();
    emitter.report("Game Place Bet");
    game.OffResponsePanel();
    game.isTimer = true;
    sound.countAudioSource.play();
    GameStartFun();

    const BetData bet = read();
    // An earlier stake's answer said again while this one waits starts the round as well as the stake's own would,
    // and the server has this stake; but it is not this stake's answer unless it tells the wallet that this stake
    // leaves. The stake's own answer, which follows, is then taken for it.
    isStakeAnswerACopy_ = sent_ && isStakeAnswerSaidAgain(bet) && !isWallet(bet, sent_->debited);
    teams.setPlayers(bet.player_obj);
    game.setWallet(bet.totalAmount);
    stakeAnswers_.push_back(game.walletAmount);
    if (stakeAnswers_.size() > kEndsKept) stakeAnswers_.erase(stakeAnswers_.begin());
    if (sent_ && !isStakeAnswerACopy_) {
        sent_->debited = game.walletAmount;
        sent_->answeredAt = bet.serverTime;
    }
    grid.reSetAllGrids();
    grid.setMarkers(bet.rowPercent, bet.columnPercent);
    bets.showOpeningMultipliers(bet);
    game.setSixesLeft(params.diamonds);
    game.setTimer(bet.serverTime, bet.lastActionTime);
}

// The stake's own answer, told after a copy of an earlier one that started its round: what the copy told of the round
// is this answer's.
void RoundFlow::takeOwnStakeAnswer(const BetData& bet) {
    engine().log().info("The stake's own answer follows a copy of an earlier one");
    isStakeAnswerACopy_ = false;
    if (sent_) sent_->answeredAt = bet.serverTime;
    teams.setPlayers(bet.player_obj);
    game.setWallet(bet.totalAmount);
    stakeAnswers_.back() = game.walletAmount;
    grid.setMarkers(bet.rowPercent, bet.columnPercent);
    // The turn began when the server took the stake, unless a pick has begun another since.
    if (grid.sixCount() == 0 && !emitter.asked.mayEnd()) game.setTimer(bet.serverTime, bet.lastActionTime);
}

// The wallet is the server's, in the round too; the round goes on, for the server may still play it. One that moved
// without a word of the round puts the round in doubt.
void RoundFlow::showWalletInRound(const BetData& bet) {
    double told = 0;
    try {
        told = parseDouble(bet.totalAmount);
    } catch (const ParseError&) {
        return engine().log().info("A wallet in the round that is not a number is left alone");
    }
    if (std::abs(told - game.walletAmount) < kHalfAHundredth) return;
    engine().log().info("The wallet moved in the round: the round is in doubt");
    game.setWallet(bet.totalAmount);
    if (!isRoundInDoubt()) heldEndWaitsFor_ = HeldEndWait::None;
    isWalletMoved_ = true;
}

// Also for a resumed round, whose own start may have been lost with the connection.
void RoundFlow::GameStartFun() {
    cancelResultPause();
    // A stake's answer said again may start the round while the request for the round still waits on this
    // connection: the snapshot that answers it is still to be taken.
    emitter.asked = Asked{.round = emitter.asked.round};
    isEndDue_ = false;
    heldEnd_.reset();
    isWalletMoved_ = false;
    params.isGameWin = params.isGameOver = false;
    ui.gameOver.hide();
    ui.winningPanel.hide();
    ui.countingFun();
    teams.slideListOpen();
    bets.PlayresponseFUn(false, "Accepted");
    bets.unlockCashOut();
    showStake();
}

void RoundFlow::showStake() {
    stake.setAmount(params.defaultAmount);
    // The stake of a round that an earlier run of the app placed is not known here.
    if (!params.isStakeKnown) stake.showUnknownStake();
}

void RoundFlow::multiplierDetails(const Payload<MyData>& read) {
    // An answer that cannot be used would leave the grid locked and the turn standing still until the server ends the
    // round: the round is asked for again, as after a lost connection.
    const bool isAwaited = !params.Pause && isInPlay();
    try {
        decide(read);
    } catch (const std::exception&) {
        if (isAwaited) askForTheRound();
        throw;
    }
}

void RoundFlow::emptyAnswer() {
    if (!params.Pause && isInPlay()) askForTheRound();
}

bool RoundFlow::isInPlay() const {
    return params.isBetPlaces && !ui.home.isActive() && !gamewinloseCoroutine.running();
}

void RoundFlow::askForTheRound() {
    params.Pause = true;
    game.OffResponsePanel();
    game.ReconnectionPanel();
}

void RoundFlow::decide(const Payload<MyData>& read) {
    const MyData pick = read();
    game.OffResponsePanel();
    // An answer names no round, and an earlier round's, said again, may name the box of a pick that awaits its own
    // answer, or come where the snapshot is awaited. By the server's clock, when both tell it, it was written before
    // this round's stake was answered: it is none of this round's.
    if (sent_ && sent_->isWrittenBeforeItsAnswer(pick.serverTime)) {
        return engine().log().info("An answer written before this round's stake was answered is left alone");
    }
    // The round asked for at launch may have come back through a lost connection's snapshot instead.
    const bool isAskedRound = std::exchange(isRoundAsked_, false);
    // The round asked for over an end held aside: the late answer of a pick that went before the request comes first,
    // and it is that pick's, a wicket too.
    if (isRoundInDoubt() && params.Pause && !isAskedRound && answersAPick(pick)) {
        params.Pause = false;
        ui.reconecting.hide();
    }
    if (params.Pause || isAskedRound) {
        // A snapshot answers the request for the round: a copy of an earlier answer told before that request went, on
        // a connection that has just come up, would bring back a round that is over.
        if (!emitter.asked.round) return engine().log().info("A snapshot that no request for the round awaits");
        return resume(pick);
    }
    const int index = parseInt(pick.currentIndex);
    // A snapshot of the round before its first pick, said again once the round has resumed, answers no pick: it must
    // not be taken for an answer that cannot be used, which would ask for the round once more.
    if (index == kNoPickYet) return engine().log().info("A snapshot said again answers no pick");
    const bool isRepeat = grid.box(index).face() != StarButtonHit::Face::Star;
    // A late or repeated answer to a round that is over must not bring it back.
    if (!isInPlay()) return engine().log().info("An answer after the end of its round is left alone");
    // An answer names no round: one for no pick that awaits it, such as a copy of an earlier round's, would show a six
    // and an offer that this stake never had, and send that offer back with the cash-out.
    if (!answersAPick(pick)) return engine().log().info("An answer to no pick awaiting it is left alone");
    if (!isRepeat && emitter.asked.picks > 0) --emitter.asked.picks;
    if (!isRepeat) std::erase(emitter.asked.boxes, index);
    // The server that answers a pick still plays the round: an end held aside was a copy after all, and a refusal or
    // money back told before it gave back no stake.
    if (!isRepeat) {
        heldEnd_.reset();
        isWalletMoved_ = false;
        if (sent_) sent_->heardFromItsRound();
    }
    if (pick.currentMultiplier == 0) {
        showWicket(index, pick);
    } else {
        showSix(index, pick);
        sound.openBox();
        game.setTimer(pick.serverTime, pick.lastActionTime);
        game.isTimer = true;
    }
    grid.setAcceptsTaps(true);
    if (!isRepeat) game.setSixesLeft(game.batleft - 1);
}

void RoundFlow::resume(const MyData& snapshot) {
    if (sent_) sent_->heardFromItsRound();
    // The snapshot answers the request for the round only: what else went on this connection still awaits its answer,
    // unless the snapshot shows it done. A connection that was lost took its requests with it.
    Asked awaited = emitter.asked;
    params.Pause = params.isBackground = false;
    params.isBetPlaces = true;  // also for the round of an earlier run
    ui.reconecting.hide();
    ui.counter.hide();
    GameStartFun();
    game.setTimer(snapshot.serverTime, snapshot.lastActionTime);
    game.isTimer = game.timer >= kLeastSecondsToResume;
    grid.restoreSixes(snapshot.multiplier);
    if (const int index = parseInt(snapshot.currentIndex); index != kNoPickYet) showSix(index, snapshot);
    game.setSixesLeft(params.diamonds - grid.sixCount());
    std::erase_if(awaited.boxes, [&](int box) { return grid.box(box).face() != StarButtonHit::Face::Star; });
    awaited.picks = static_cast<int>(awaited.boxes.size());
    awaited.round = false;
    emitter.asked = std::move(awaited);
    // One cash-out for the stake: the one that went is paid or refused by its own answer, which the turn waits for.
    if (emitter.asked.cashOut) {
        params.isGameWin = true;
        bets.lockCashOut();
        game.WaitForResponse();
    }
}

void RoundFlow::showSix(int index, const MyData& pick) {
    grid.showLatestSix(index, shownMultiplier(pick.currentMultiplier));
    bets.showOffer(pick);
    bets.showCashOut();
}

void RoundFlow::showWicket(int index, const MyData& pick) {
    isEndDue_ = true;
    grid.box(index).show(StarButtonHit::Face::Bomb);
    bets.showOffer(pick);
    ui.gameOver.show();
}

// An end names no round. A cash-out's is this round's when it answers a request of it that this round sent, on this
// connection or on one lost since, which the server may have taken before it went; a copy of an earlier end, or one
// that comes late, must not end the next round on the screen while the server still plays it.
bool RoundFlow::isEndOfThisRound(std::string_view event, bool isOwed) const {
    if (isOwed) return true;
    engine().log().info(fmt::format("A \"{}\" that ends no round in play is left alone", event));
    return false;
}

void RoundFlow::CashOutResponse(const Payload<BetData>& read) {
    // One that the game went home without is told at home, until the next stake has its round. While that stake waits
    // for its answer, only the wallet is shown: the stake's round may still begin.
    const bool isOwedAtHome = isCashOutOwed_ && ui.home.isActive();
    if (isOwedAtHome && params.isBetPlaces) {
        isCashOutOwed_ = false;
        engine().log().info("A cash-out paid late, while a stake waits: its wallet is shown");
        return game.setWallet(read().totalAmount);
    }
    const auto [paid, unreadable] = readEarly(read);
    const auto isSamePayment = [&](const BetData& earlier) {
        return earlier.mines_index == paid.mines_index && earlier.totalAmount == paid.totalAmount;
    };
    if (!isEndOfThisRound(event::CashoutWalletDetails, (isInPlay() && emitter.isCashOutSent) || isOwedAtHome)) {
        return;
    }
    // An earlier round's end may have crossed the request on the wire.
    if (!unreadable && !grid.mayBeTheResult({.minesIndex = paid.mines_index})) {
        return engine().log().info("A \"cashoutWalletDetails\" of another round is left alone");
    }
    // A cash-out lost with its connection may have been taken before it went, and the server may give the round back
    // before it settles it: its payment is still to come. One that says just what an earlier payment said, the same
    // mines and the same wallet, is that one's copy, unless its wallet is this round's: the wallet after the stake and
    // the cash-out offered (a small grid deals the same mines again, and a wallet may come back where it was).
    const auto isThisRoundsWallet = [&] {
        try {
            return std::abs(parseDouble(paid.totalAmount) - (game.walletAmount + bets.winAmount)) < kHalfAHundredth;
        } catch (const ParseError&) {
            return false;
        }
    };
    if (!unreadable && std::ranges::any_of(payments_, isSamePayment) && !isThisRoundsWallet()) {
        return engine().log().info("A \"cashoutWalletDetails\" said again is left alone");
    }
    if (!unreadable) payments_.push_back(paid);
    if (payments_.size() > kEndsKept) payments_.erase(payments_.begin());
    emitter.report("Game CashOut");
    params.isGameWin = true;
    endRound();
    if (isOwedAtHome) ui.home.hide();  // for the result, as in the round
    sound.WiningSound();
    ui.bottomCashbuttonPanel.hide();
    ui.showWin(bets.winAmount, bets.winMultiplier);
    ui.winningPanel.show();
    ui.winAnim.trigger("win");

    if (unreadable) std::rethrow_exception(unreadable);
    game.setWallet(paid.totalAmount);
    grid.revealAfterCashOut(paid.mines_index);
    bets.unlockCashOut();
}

void RoundFlow::GameOverFun(const Payload<GameOverData>& read) {
    // The server may end a round whenever it will, with no request of the player's waiting. After a wicket the end is
    // owed even once the player has gone home on it, and Play waits for it.
    if (!isEndOfThisRound(event::GameOver, isInPlay() || isEndDue_)) {
        // That may have been the copy of an end that this device never got.
        const auto [result, unreadable] = readEarly(read);
        if (!unreadable && result.multiplier.empty() && !isSeen(result)) unseenEndDueUntil_ = 0;
        return;
    }
    // It is this round's unless it cannot be: it lists a box that was not picked, or names a six as a mine. A result
    // that cannot be read still ends the round.
    const auto [result, unreadable] = readEarly(read);
    if (!unreadable && !grid.mayBeTheResult(result)) {
        return engine().log().info("A \"gameOver\" of another round is left alone");
    }
    // One that nothing of this round asked for may be a copy of an earlier round's end, said again. An end that this
    // device got is told by its boxes: the same picks and the same mines, in the same order, which a new round's own
    // mines match only by chance. One that it never got, of a round that it staked with no pick, lists no pick and
    // mines that it never saw, and may come rounds later, though soon: nothing tells that one from the server's own end
    // of a round before its first pick, and the first such end to come in that time is taken for it. Either may still
    // be the server's own end of this round, said with the very boxes of an earlier one: it is held aside, not dropped.
    const bool isAsked = emitter.asked.mayEnd() || isEndDue_ || game.isTurnOut();
    if (!unreadable && !isAsked) {
        const bool isUnseenEndsCopy = !isSeen(result) && result.multiplier.empty() && isUnseenEndDue();
        if (isUnseenEndsCopy) unseenEndDueUntil_ = 0;
        if (isSeen(result) || isUnseenEndsCopy) return holdAside(result, "that nothing of this round asked for");
    }
    // One that answers only picks names a box of theirs, a mine or a box revealed: a copy of an earlier end that
    // crossed them on the wire does not. The picks' own answers follow it; if none comes, it was this round's.
    const Asked& asked = emitter.asked;
    const bool answersOnlyPicks =
        asked.picks > 0 && !asked.cashOut && !asked.timeOver && !isEndDue_ && !game.isTurnOut();
    if (!unreadable && answersOnlyPicks && !namesAnyOf(result, asked.boxes)) {
        return holdAside(result, "that names none of the boxes awaiting their answer");
    }
    takeEnd(result, unreadable);
}

void RoundFlow::takeEnd(const GameOverData& result, const std::exception_ptr& unreadable) {
    // A copy comes soon after its end, in the result, at home or in the round that follows: older ends are let go, as
    // a round's own mines match one of them more often the more of them there are, the more so on a small grid.
    if (!unreadable) ends_.push_back(result);
    if (ends_.size() > kEndsKept) ends_.erase(ends_.begin());
    emitter.report("Game Over");
    params.isGameOver = true;
    endRound();
    sound.MinesExplosion();
    ui.gameOver.show();
    if (unreadable) std::rethrow_exception(unreadable);
    grid.revealAfterGameOver(result);
}

// The waits of a round in doubt count as the answer wait does, while in the foreground: the answer's from the later of
// the doubt (an end held aside, a wallet that moved) and the request, the round's from the request for it on a
// connection that is authenticated. A request that went on a
// connection since lost is answered on none: the connection that replaces it asks for the round again.
void RoundFlow::update(float elapsed) {
    if (!isRoundInDoubt() || params.isBackground) return;
    using enum HeldEndWait;
    HeldEndWait waitsFor = None;
    if (isInPlay() && params.Pause) {
        if (params.isSocketConnected) waitsFor = ForRound;
    } else if (isInPlay() && emitter.asked.mayEnd()) {
        waitsFor = ForAnswer;
    }
    if (std::exchange(heldEndWaitsFor_, waitsFor) != waitsFor) {
        heldEndWait_ = waitsFor == ForRound ? kRoundAskedSeconds : kAnswerSeconds;
    }
    if (waitsFor == None || (heldEndWait_ -= elapsed) >= 0) return;
    if (waitsFor == ForRound) {
        // A cash-out awaited may have been paid: a held end does not tell, and no result is shown.
        if (heldEnd_ && !emitter.isCashOutSent) return takeHeldEnd("the round asked for went unanswered");
        return leaveUnansweredRound("the round asked for went unanswered");
    }
    engine().log().info("A request went unanswered while the round is in doubt: the round is asked for");
    askForTheRound();
}

void RoundFlow::takeHeldEnd(std::string_view why) {
    const GameOverData result = *std::exchange(heldEnd_, std::nullopt);
    engine().log().info(fmt::format("A \"gameOver\" held aside ends the round: {}", why));
    takeEnd(result, nullptr);
}

bool RoundFlow::isUnseenEndDue() const {
    return engine().clock().realTime < unseenEndDueUntil_;
}

void RoundFlow::holdAside(const GameOverData& result, std::string_view why) {
    if (!isRoundInDoubt()) heldEndWaitsFor_ = HeldEndWait::None;
    heldEnd_ = result;
    engine().log().info(fmt::format("A \"gameOver\" {} is held aside", why));
}

bool RoundFlow::answersAPick(const MyData& answer) const {
    try {
        return std::ranges::count(emitter.asked.boxes, parseInt(answer.currentIndex)) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool RoundFlow::isSeen(const GameOverData& result) const {
    return std::ranges::any_of(ends_, [&](const GameOverData& end) { return isSameEnd(result, end); });
}

void RoundFlow::endRound() {
    // The round may have been asked for over an answer that came late after all.
    if (std::exchange(params.Pause, false)) ui.reconecting.hide();
    emitter.asked = {};
    emitter.isCashOutSent = false;
    isEndDue_ = false;
    heldEnd_.reset();
    isWalletMoved_ = isCashOutOwed_ = false;
    forgetOpenStake();
    game.OffResponsePanel();
    game.isTimer = false;
    showStake();
    cancelResultPause();
    gamewinloseCoroutine = after(kResultSeconds, [this] { mainMenu(); });
}

void RoundFlow::BetError(const Payload<ErrorResponse>& read) {
    game.OffResponsePanel();
    teams.slideListOpen();
    const ErrorResponse refusal = read();
    // Only a stake refused while the last round is still in play may be placed again once the warning has gone; any
    // other refusal keeps Play locked until the game next goes home.
    if (refusal.error_code == kRoundStillInPlay) bets.unlockAfterWarning();
    // A refused stake has no round, unless one that it crossed is in play.
    if (ui.home.isActive()) forgetOpenStake();
    ui.ShowWarning(refusal.error_msg);
    // It may be the refusal of the stake that waits, or that rides, when the server gives that stake back.
    // A round begun by an earlier stake's answer said again has had no answer of this stake's own: the refusal is
    // that answer, and the server holds no round of it.
    if (sent_ && isStakeAnswerACopy_ && isInPlay() && !isEndDue_) {
        return takeStakeBack(formatFixed(sent_->debited + sent_->amount, 2));
    }
    if (sent_ && (isStakeAwaited() || (isInPlay() && !isEndDue_))) {
        sent_->isRefused = true;
        if (sent_->givenBack) takeStakeBack(*sent_->givenBack);
    }
}

void RoundFlow::noteStake() {
    markOpenStake();
    const auto amount = static_cast<double>(params.defaultAmount);
    sent_ = SentStake{.amount = amount, .debited = game.walletAmount - amount};
}

bool RoundFlow::isStakeAwaited() const {
    return params.isBetPlaces && ui.home.isActive() && !isEndDue_;
}

// Money back by just the stake, to the paisa: a win pays the stake times more than one.
bool RoundFlow::isStakeBack(const BetData& bet) const {
    return isWallet(bet, sent_->debited + sent_->amount);
}

// Money is told to the paisa.
bool RoundFlow::isWallet(const BetData& bet, double wallet) {
    try {
        return std::abs(parseDouble(bet.totalAmount) - wallet) < kHalfAHundredth;
    } catch (const ParseError&) {
        return false;
    }
}

bool RoundFlow::isStakeAnswerSaidAgain(const BetData& bet) const {
    return std::ranges::any_of(stakeAnswers_, [&](double wallet) { return isWallet(bet, wallet); });
}

// The server turned down the stake and gave it back: it holds no round of it, and the game goes home.
void RoundFlow::takeStakeBack(std::string_view wallet) {
    engine().log().info("The stake was turned down and given back: no round of it is in play");
    game.setWallet(wallet);
    forgetOpenStake();
    emitter.asked = {};
    sound.countAudioSource.stop();
    mainMenu();
}

void RoundFlow::markOpenStake() {
    engine().prefs().setText(kOpenStakeKey, params.PlayerID.str());
}

bool RoundFlow::hasOpenStake() const {
    return engine().prefs().has(kOpenStakeKey) && engine().prefs().getText(kOpenStakeKey) == params.PlayerID.str();
}

void RoundFlow::forgetOpenStake() {
    engine().prefs().remove(kOpenStakeKey);
}

void RoundFlow::noRoundInPlay(bool isOpenStake) {
    // With a cash-out awaiting its answer, the round may have ended paid as well as lost: a round in doubt does not
    // tell, and the player goes home to the wallet that the server gives.
    if (isRoundInDoubt() && isInPlay() && emitter.isCashOutSent) {
        return leaveUnansweredRound("no round is in play while a cash-out awaited its answer");
    }
    // An end held aside was this round's after all.
    if (heldEnd_ && isInPlay()) {
        ui.reconecting.hide();
        return takeHeldEnd("the server has no round in play");
    }
    // A round on the screen whose end did not come, with no pick answered in it: the server may still say that end,
    // which lists no pick when none of the taps reached it. A stake still at home had no round: it was refused, or the
    // server never got it. The end came before this answer, and a copy of it comes soon after it if at all, however
    // many rounds are played meanwhile, in the server's time; later, an end that lists no pick is the server's own.
    if (isOpenStake || (isInPlay() && !isEndDue_ && grid.sixCount() == 0)) {
        unseenEndDueUntil_ = engine().clock().realTime + kUnseenEndCopySeconds;
    }
    // A cash-out that went may have been settled before the round went: its payment, told at home, is still owed.
    const bool isOwed = isInPlay() && emitter.isCashOutSent;
    forgetOpenStake();
    mainMenu();
    if (isOwed) isCashOutOwed_ = true;
}

// The game goes home with the wallet that the server told last, and no result: the round's end is not known.
void RoundFlow::leaveUnansweredRound(std::string_view why) {
    engine().log().info(fmt::format("The game goes home with no result: {}", why));
    const bool isOwed = emitter.isCashOutSent;
    emitter.asked = {};
    forgetOpenStake();
    params.Pause = false;
    mainMenu();
    isCashOutOwed_ = isOwed;
}

void RoundFlow::askForStakedRound() {
    isRoundAsked_ = true;
    emitter.reconnectGame();
}

void RoundFlow::mainMenu() {
    cancelResultPause();
    params.isBetPlaces = false;
    emitter.isCashOutSent = false;
    isEndDue_ = false;  // the next stake's wait owes no end
    heldEnd_.reset();
    isWalletMoved_ = false;
    sent_.reset();
    isStakeAnswerACopy_ = false;
    ui.startGaMEUI();
    // Play waits for the authentication of the connection that replaces a lost one, and the player sees why.
    if (params.Auth && !params.isSocketConnected) ui.reconecting.show();
    ui.gameplay.show();
    ui.home.show();
    ui.gamePlayPanel.hide();
    bets.showPlay();
    game.OffResponsePanel();
    game.resetTimer();
    teams.slideListOpen();
    grid.reSetAllGrids();
}

}  // namespace mg::minesvorn
