/*
 * Turns the server's room events into changes of the shared values, the stored stakes and the
 * screens. The constructor subscribes the handlers, and from then on the connection drives them.
 * Some events move the round along through the game flow, some feed the count-downs, the history
 * and the player list, and others answer a bet, a cancel or a cash-out. Answers to a cancel or a
 * cash-out must match a request that is still waiting before they touch a stake.
 */
#include "games/nimbar/round_events.h"

#include "platform/base/numbers.h"

namespace mg::nimbar {
namespace {

constexpr float kHighestMultiplier = 1e9f;  // keeps every winning a finite number

}  // namespace

RoundEvents::RoundEvents(Node& root, Services& game, Emitter& emitter, Screens ui, GameManager& flow,
                         NetworkHandler& network)
    : Component(root), game(game), emitter(emitter), ui(ui), flow(flow), network(network) {
    kit::Connection& connection = game.connection;
    // For handlers that take the raw text and parse it themselves. Those registered with on()
    // below get Json or a BetHistoryDetails.
    const auto onPlain = [&](std::string_view name, void (RoundEvents::*handler)(const std::string&)) {
        connection.onAny(name, {}, std::bind_front(handler, this));
    };
    onPlain(event::NextRoundTime, &RoundEvents::NextRoundTime);
    onPlain(event::SecondComedownDetails, &RoundEvents::StartCountDownTime);
    onPlain(event::WaitingTimerTime, &RoundEvents::WaitingTime);
    onPlain(event::Multipler, &RoundEvents::MultiplerValue);
    onPlain(event::PlayerGameStatus, &RoundEvents::PreviousRoomStatus);
    onPlain(event::ErrorBetPlace, &RoundEvents::BetPlaceError);
    onPlain(event::ErrorStatus, &RoundEvents::SomeThingWentWrong);
    onPlain(event::ErrorStatusGlobal, &RoundEvents::SomeThingWentWrong);
    connection.on(event::SendGameStatus, {}, this, &RoundEvents::GameStatus);
    connection.on(event::CancelRequest, {}, this, &RoundEvents::BetCancelRequest);
    connection.on(event::CashoutRequest, {}, this, &RoundEvents::CashoutRequest);
    connection.on(event::WalletDetails, {}, this, &RoundEvents::WalletResponse);
    connection.on(event::LivePlayerList, {}, this, &RoundEvents::LiveUserList);
    connection.on(event::MultiplerList, {}, this, &RoundEvents::BetHistory);
    connection.on(event::MultiplyerHistory, {}, this, &RoundEvents::LastBetsHistory);
    // These three are only logged. The lambda outlives the loop, so it copies the name; it holds
    // game by reference, so game must outlive the subscription.
    for (const std::string_view name : {event::Balance, event::WinnerPlayerList, event::SendWinningPlayer}) {
        connection.onAny(name, {},
                         [&game, name](const std::string& text) { game.log.MyLog(fmt::format("{} {}", name, text)); });
    }
}

void RoundEvents::NextRoundTime(const std::string& seconds) {
    // While NextRoundWait is set betting is not opened here, but the count-down is still shown.
    if (!values.NextRoundWait) flow.openBetting();
    ui.round.NewHandleNextRound(parseInt(seconds));
}

void RoundEvents::StartCountDownTime(const std::string& details) {
    // A false status changes nothing: neither the state nor betting is touched.
    if (!Json::parse(details).at("status").asBool()) return;
    values.GameState = RocketState::WAITING;
    emitter.SendTimestamp();
    flow.closeBetting();
}

void RoundEvents::WaitingTime(const std::string& seconds) {
    // The first tick that finds isWaitTimeStart clear sets it, closes betting and updates the
    // history. Ticks that find it set only move the timer.
    if (!std::exchange(values.isWaitTimeStart, true)) {
        flow.closeBetting();
        ui.history.ForCurrentHistoryGO();
    }
    ui.round.HandleWaitingTime(parseInt(seconds));
}

void RoundEvents::GameStatus(const Json& round) {
    // Both fields are read before anything changes, so a message that cannot be read leaves the
    // round as it was.
    const std::string status = round.at("status").asText();
    const bool roomTimeOver = round.at("roomTimeOver").asBool();
    // Done for every status, so betting blocked in the last second of the count-down is unblocked
    // here.
    values.BlockBetBtn = network.IsNextRound = false;
    if (status == "start") {
        // A repeated "start" is reported again, but the start conditions are set only on the
        // change into START.
        if (std::exchange(values.GameState, RocketState::START) != RocketState::START) flow.SetStartConditions();
        game.report("Game Play", round);
    } else if (status == "end" && values.GameState != RocketState::END) {
        endRound(roomTimeOver);
    }
}

// Clears what belongs to the finished round first: stored stakes, the bet flag, the ping routine
// and the multiplier. Then either the next round is sought or the session is left.
void RoundEvents::endRound(bool roomTimeOver) {
    game.clearStakes();
    values.IsBetPlaced = false;
    network.StopPingCoroute();
    values.GameMultipler = 0;
    flow.GameEnd();
    ui.round.offerNextRound(false);
    // With room time left, the connection for the next round is arranged and the player stays in
    // the game.
    if (!roomTimeOver) return network.connectForNextRoundSoon();
    ui.toasts.SessionOverToast("This session is over.");
    // Comes last because it drops the connection and returns to the host.
    game.OnBackClick();
}

void RoundEvents::MultiplerValue(const std::string& multiplier) {
    const float x = parseFloat(multiplier);
    // Checked ahead of both writes, so a value such as -1 leaves the last multiplier in place.
    if (x < 0 || x > kHighestMultiplier) throw std::out_of_range("the multiplier is out of range");
    values.GameMultipler = x;
    flow.SetMultiplerValue(x);
}

// Only "end" matters here. Unlike endRound, it offers the next round and leaves the stakes and the
// connection alone.
void RoundEvents::PreviousRoomStatus(const std::string& status) {
    if (status != "end") return;
    flow.GameEnd();
    ui.round.offerNextRound(true);
}

// The reason is shown in every case. If the refusal answers a waiting bet, the first slot is
// reset; otherwise the bet flag is cleared only when that slot holds no stake.
void RoundEvents::BetPlaceError(const std::string& reason) {
    ui.toasts.ShowToast(reason);
    // A refusal names no bet: it answers the oldest that this connection still awaits an answer for. One that answers
    // none, such as a refusal said again, is no news of the stake on screen, unless the server gives that stake back.
    if (ui.first.takeBetRefusal()) return ui.first.ResetBetFirst();
    // Leaving still loses the stake that rides, and the exit dialog keeps saying so.
    if (!ui.first.holdsStake()) values.IsBetPlaced = false;
}

void RoundEvents::BetCancelRequest(const Json& reply) {
    const bool isCancelled = reply.at("status").asBool();
    const std::string betNum = reply.at("betNum").asText();
    const bool isFirst = betNum == "bet1";
    // An unknown bet is dropped before takeCancelAnswer, so it cannot use up a waiting request.
    if (!isFirst && betNum != "bet2") return;
    // One that answers no cancel of this connection, as a stake that was never cancelled, is no news of that stake.
    if (!emitter.takeCancelAnswer(isFirst))
        return game.log.MyLog("The cancel answer belongs to no request of this connection");
    if (isCancelled) return isFirst ? ui.first.ResetBetFirst() : ui.second.ResetBetSecond();

    // The cancel was refused, so the bet still stands and its amount is put back in memory and in
    // storage. For example, status false with betNum "bet2" and betAmt 50 sets MySecondBet to 50
    // and stores 50 under SECONDBETKEY.
    const int betAmt = reply.at("betAmt").asInt();
    // Tested before either write, so a negative amount changes no stake.
    if (betAmt < 0) throw std::out_of_range("the stake is negative");
    (isFirst ? values.MyFirstBet : values.MySecondBet) = betAmt;
    game.storeStake(isFirst ? FIRSTBETKEY : SECONDBETKEY, betAmt);
}

void RoundEvents::CashoutRequest(const Json& reply) {
    // An answer that comes after the round has ended is only logged, as the stakes were cleared
    // with the round.
    if (values.GameState == RocketState::END) return game.log.MyLog("Game End!!");
    if (reply.at("bet_num").asText() != "bet1") return;
    const bool isPaid = reply.at("IsCashout").asBool();
    if (!ui.first.takeCashOutAnswer(isPaid))
        return game.log.MyLog("The cash-out answer belongs to no request of this round");
    // A refusal has no use for an amount, and must free the button even without one.
    if (!isPaid) return ui.first.Bet1CashoutAck(false, {}, 0, reply);
    ui.first.Bet1CashoutAck(true, reply.at("multiplier").asText(), reply.at("cashoutAmount").asFloat(), reply);
    // The amount is read again as a double, since a float holds every whole number exactly only up
    // to 16777216. The wallet is redrawn only if the slot counts the payout.
    if (ui.first.countPayout(reply.at("cashoutAmount").asDouble())) ui.top.DisplayWalletAmount();
}

void RoundEvents::WalletResponse(const Json& reply) {
    // A failed reply asks for a new login and leaves the stored wallet as it was.
    if (!reply.at("isDone").asBool()) return ui.dialogs.LoginAgain(true);
    // Stored before the slot and the top panel are told, so that neither works from the old
    // wallet.
    storeWallet(values, reply.at("data"));
    ui.first.walletTold();
    ui.top.DisplayWalletAmount();
}

void RoundEvents::LiveUserList(const Json& list) {
    values.ListUserCount = list.at("userCount").asText();
    ui.dashboard.HandleUsersList(fromJson<std::vector<UserList>>(list.at("playersInRoomList")));
}

void RoundEvents::BetHistory(const BetHistoryDetails& history) {
    // An empty list is logged as an error and the history on screen stays.
    if (history.prevMultipliers.empty()) return game.log.MyLogError("**** BetHistoryDecry isNullOrEmpty ****");
    ui.history.PopulateHistioryList(history.prevMultipliers);
}

void RoundEvents::LastBetsHistory(const BetHistoryDetails& history) {
    ui.history.PopulateLastTwenty(history);
}

void RoundEvents::SomeThingWentWrong(const std::string& payload) {
    // Default values stand in when the payload cannot be parsed, so the panel opens either way.
    SomeThingWentWrongModel error;
    try {
        error = parseRecord<SomeThingWentWrongModel>(payload);
    } catch (const std::exception& failure) {
        game.log.MyLog(fmt::format("Eror in GetWalletData ====> {}", failure.what()));
    }
    ui.dialogs.OpenSomethingWentWrongPanel(error.error_code, error.error_msg);
}

}  // namespace mg::nimbar
