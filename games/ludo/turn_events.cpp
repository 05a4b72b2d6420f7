#include "games/ludo/turn_events.h"

#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

// A clock that the news sets and that counts down by whole frames starts with the part of this frame that went by
// before the news, which the frame's update takes from it again. One the news says has run out stays so.
float fromTheNews(Engine& engine, float seconds) {
    return seconds > 0 ? seconds + engine.beforeTheNews() : seconds;
}

constexpr float averageResponseTime = 200;  // milliseconds, added to every turn
constexpr float kRollPollSeconds = 0.1f;

}  // namespace

TurnEvents::TurnEvents(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, Screens screens)
    : Component(root),
      params(services.params),
      connection_(connection),
      emitter_(emitter),
      ui_(screens.ui),
      board_(screens.board),
      bar_(screens.bar) {
    connection.on("turn", "CurrentTurn", this, &TurnEvents::CurrentTurn);
    connection.on("diceData", "DiceData", this, &TurnEvents::DiceData);
    connection.on("autoplayDiceRoll", "DiceData", this, &TurnEvents::DiceData);
    connection.on("manupulatedDiceValue", "ManupulatedDiceValue", this, &TurnEvents::ManupulatedDiceValue);
    connection.on("playerMovableTokens", "PlayerMovableTokens", this, &TurnEvents::PlayerMovableTokens);
    connection.on("openTokenData", "OpenTokenData", this, &TurnEvents::OpenTokenData);
    connection.on("sendMoveTokenData", "SendMoveTokenData", this, &TurnEvents::SendMoveTokenData);
    connection.on("killedPlayerTokenData", "TokenKill", this, &TurnEvents::TokenKill);
    connection.on("sendPlayerScore", "GetPlayerScore", this, &TurnEvents::GetPlayerScore);
    connection.on("additionSubstractionScore", "additionSubstractionScore", this,
                  &TurnEvents::additionSubstractionScore);
    connection.on("sendPlayerRemainingMoves", "GetPlayerRemainingMoves", this, &TurnEvents::GetPlayerRemainingMoves);
    connection.on("sendPlayerRankData", "SendPlayerRankData", this, &TurnEvents::SendPlayerRankData);
    connection.on("sendRemainingAutoplayChancesData", "SendRemainingAutoplayChancesData", this,
                  &TurnEvents::SendRemainingAutoplayChancesData);
    connection.onText("playerLeftTheGame", "PlayerLeftDetail", [this](auto& id) { PlayerLeftDetail(id); });
    connection.onText("timerModeRemainingTime", "GetTimerModeRemainingTime",
                      [this](auto& text) { params.timerModeRemainingTime = fromTheNews(engine(), parseFloat(text)); });
    connection.onAny("sendDiceRollDisableData", "SendDiceRollDisableData", [](auto& text) { parseBool(text); });

    Toast& toast = screens.toast;
    connection.onAny("extraMove", "extraMove", [&toast](auto&) { toast.extraMovesMethod(); });
    connection.onAny("autoplayRunning", "autoplayRunning", [&toast](auto&) { toast.AutoplayMethod(); });
    connection.onAny("timerModeLastTurnCall", "timerModeLastTurnCall", [&toast](auto&) { toast.TimertoastMethod(); });
    connection.onText("tokenReachedHome", "tokenReachedHome", [&toast](auto& text) { toast.homeReachedMethod(text); });

    kit::onClick(root, "diceButton",
                 [this] { connection_.attempt("rollDice", "SendingRollingDiceData", [this] { Dice_Roll(); }); });
    board_.myPlayerRef().onTokenClick.add([this](const TokenManger& token) {
        connection_.attempt("moveToken", "TokensEmit", [&] { TokensEmit(token); });
    });
}

void TurnEvents::CurrentTurn(const CurrentTurnObject& turn) {
    params.isRollUnanswered = false;
    params.isMoveUnanswered = false;
    waitingTurn_.stop();
    turnAfterRoll_ = turn;
    waitingTurn_ = start(beginAfterRoll());
}

void TurnEvents::cancelWaitingTurn() {
    waitingTurn_.stop();
    turnAfterRoll_.reset();
    awaitsFace_ = false;
    heldRoll_ = 0;
    rolledTurn_.clear();
}

Routine TurnEvents::beginAfterRoll() {
    while (params.isDiceAnimationRunning) co_await seconds(kRollPollSeconds);
    beginWaitingTurn();
}

void TurnEvents::beginWaitingTurn() {
    if (const auto turn = std::exchange(turnAfterRoll_, std::nullopt))
        connection_.attempt("turn", "CurrentTurn", [&] { beginTurn(*turn); });
}

void TurnEvents::beginTurn(const CurrentTurnObject& turn) {
    params.stoptimer = true;
    board_.stopTurnTime();
    board_.ResetadditionSubstraction();
    const bool isMine = turn.turnPlayerID == params.PlayerID;
    if (!isMine) {
        params.isDiceActive = false;
        board_.withdrawMoves();
    }
    // The roll the server made for this turn before announcing it is the turn's roll, and goes now, without a tap.
    const int held = isMine ? std::exchange(heldRoll_, 0) : 0;
    const bool rollsNow = held > 0 && parseBool(turn.isDiceActive);
    // That turn said again, as it was, is the same turn, rolled already.
    const std::string written = isMine ? writeRecord(turn) : std::string();
    const bool wasRolled = !rollsNow && isMine && written == rolledTurn_;
    if (!wasRolled) rolledTurn_ = rollsNow ? written : std::string();
    // The face matters to the player's own roll alone: a turn that names none leaves the one known, and the dice off
    // where the player would roll it.
    const bool hasFace = !turn.currentDiceValue.isNull();
    if (!wasRolled && (rollsNow || hasFace)) params.DiceValue = rollsNow ? held : parseDiceValue(turn.currentDiceValue);
    const bool isFaceMissing = isMine && !hasFace && !rollsNow && !wasRolled && parseBool(turn.isDiceActive);
    // A roll still to come has nothing on offer yet; the same turn said again after its roll keeps its offer.
    if (isMine && parseBool(turn.isDiceActive) && !wasRolled) board_.withdrawMoves();

    Player& seat = board_.seatOf(turn.turnPlayerID);
    seat.PlayerDetails.previousDiceVal = intOr(turn.previosDiceVal, seat.PlayerDetails.previousDiceVal);
    params.turnTimerDuration = floatOr(turn.turnTimerDuration, params.turnTimerDuration);
    params.turnTimerCurrentSeconds = fromTheNews(engine(), params.turnTimerDuration + averageResponseTime / 1000);
    board_.HideDice(turn.isDiceRolled.value_or(false) || rollsNow || wasRolled, turn.turnPlayerID, turn.previousTurnId);
    board_.giveTurnTo(seat);
    awaitsFace_ = isFaceMissing;
    // Without the count the seat's markers stand as they are.
    if (!turn.currentAutoplayChances.isNull()) seat.chanceMiss(parseInt(turn.currentAutoplayChances));
    if (isMine) {
        // Without the key the tokens stay as they are; the roll's offer turns them on.
        if (!turn.aretokenActive.isNull()) params.areTokensActive = parseBool(turn.aretokenActive);
        params.isDiceActive = parseBool(turn.isDiceActive) && !wasRolled && !isFaceMissing;
        hasMoved_ = false;
        if (rollsNow) SendingRollingDiceData();
    }
}

void TurnEvents::Dice_Roll() {
    if (params.isDiceActive && params.connectedToServer && !ui_.Reconnectionplanel.isActive())
        return SendingRollingDiceData();
    emitter_.reportRefusal("SendingRollingDiceData",
                           fmt::format("GlobalParams.isDiceActive: {} GlobalParams.connectedToServer: {}",
                                       flagText(params.isDiceActive), flagText(params.connectedToServer)),
                           "GlobalParams.isDiceActive: true GlobalParams.connectedToServer: true");
}

void TurnEvents::SendingRollingDiceData() {
    params.isDiceActive = false;
    hasMoved_ = false;
    board_.myPlayerRef().dice.DiceRoll(params.DiceValue);
    board_.myPlayerRef().setHighlighted(false);
    sentRoll_ = params.DiceValue;
    params.isRollUnanswered = emitter_.rollDice(params.DiceValue);
    ++params.rollsSent;
}

// The server may roll for the player before the last roll has stopped: their turn, still waiting for it, comes first.
// It may also roll before it announces the turn, in another player's turn or after the player's own roll. One roll goes
// in each turn, and in the player's own: this one waits for the turn that follows, which rolls it without a tap.
void TurnEvents::ManupulatedDiceValue(const OpponentDiceValueModel& roll) {
    const bool isMine = roll.playerID == params.PlayerID;
    if (isMine && turnAfterRoll_ && turnAfterRoll_->turnPlayerID == params.PlayerID) {
        waitingTurn_.stop();
        beginWaitingTurn();
    }
    params.DiceValue = parseDiceValue(roll.opponetDiceValue);
    if (!isMine) return;
    if (params.IS_MyPlayerTurn && (params.isDiceActive || std::exchange(awaitsFace_, false)))
        return SendingRollingDiceData();
    // The roll that has just gone, said again before the server answered it, is not the next one.
    if (params.isRollUnanswered && params.DiceValue == sentRoll_) return;
    heldRoll_ = params.DiceValue;
}

void TurnEvents::DiceData(const Dice_Data& roll) {
    // The server tells the player's own roll back: it has had it.
    if (roll.playerID == params.PlayerID) params.isRollUnanswered = false;
    Player& seat = board_.actingSeat(roll.playerID);
    seat.setHighlighted(false);
    seat.dice.DiceRoll(parseDiceValue(roll.diceValue));
}

void TurnEvents::PlayerMovableTokens(const MovableTokensData& movable) {
    params.isRollUnanswered = false;
    board_.withdrawMoves();
    // An offer that names no player is for the turn in play.
    const bool isMine =
        movable.currentTurnPlayerID.isNull() ? params.IS_MyPlayerTurn : movable.currentTurnPlayerID == params.PlayerID;
    if (!isMine) return;
    const auto& offered = required(movable.movableTokkenArray);
    board_.takeOffer(offered);
    // The offer is the roll's move to make: a turn that had the tokens off before its roll leaves them to it. A move
    // already gone for this roll is its one move, unless the server has not answered it and offers other tokens: it
    // would have offered the token moved, had it taken that move, so it still waits for one.
    const auto isMoved = [&](const MyToken& listed) { return listed.tokenID == movedToken_; };
    const bool isMoveRefused = params.isMoveUnanswered && std::ranges::none_of(offered, isMoved);
    if (params.IS_MyPlayerTurn && !offered.empty() && (!hasMoved_ || isMoveRefused)) params.areTokensActive = true;
}

void TurnEvents::TokensEmit(const TokenManger& token) {
    if (ui_.Reconnectionplanel.isActive()) {
        return emitter_.reportRefusal("TokensEmit", fmt::format("GlobalParams.Touchcount: {}", params.Touchcount),
                                      "GlobalParams.Touchcount: 1");
    }
    const std::string& id = token.details().tokenID;
    const bool isListed = std::ranges::count(params.MoveableTokenID, id) > 0;
    // With no offer known the server judges the token tapped, unless the board shows that the roll would take it past
    // the end of its path: that tap is refused here and leaves the roll's move to make. Whatever goes is the roll's one
    // move, taken or not; only the server gives the tokens back, with a turn or a snapshot.
    const bool isForJudging = !isListed && !board_.isOfferKnown() && token.mayMoveBy(params.DiceValue);
    if (params.areTokensActive && (isListed || isForJudging)) {
        params.areTokensActive = false;
        hasMoved_ = true;
        movedToken_ = id;
        params.isMoveUnanswered = emitter_.moveToken(id);
        ++params.movesSent;
        return;
    }
    emitter_.reportRefusal("TokensEmit",
                           fmt::format("GlobalParams.areTokensActive: {} tokenMoveable in list: {}",
                                       flagText(params.areTokensActive), flagText(isListed)),
                           "GlobalParams.areTokensActive: True tokenMoveable in list: True");
}

void TurnEvents::OpenTokenData(const MyToken& opened) {
    params.isMoveUnanswered = false;
    board_.withdrawMoves();
    Player& seat = board_.actingSeat(opened.playerID);
    if (TokenManger* token = seat.findToken(opened.tokenID)) token->Movetoken(opened.currentIndex);
    seat.setHighlighted(false);
}

void TurnEvents::SendMoveTokenData(const ReceivedTokenData& move) {
    params.stoptimer = true;
    params.isMoveUnanswered = false;
    board_.withdrawMoves();
    const MyToken& moved = required(move.token);
    Player& seat = board_.actingSeat(moved.playerID);
    if (TokenManger* token = seat.findToken(moved.tokenID)) token->Movetoken(moved);
    seat.setHighlighted(false);
}

void TurnEvents::TokenKill(const MyToken& killed) {
    params.stoptimer = true;
    for (const Player* seat : board_.PlayersData) {
        if (TokenManger* token = seat->findToken(killed.tokenID)) token->Tokenkill(killed);
    }
}

void TurnEvents::GetPlayerScore(const ScoreDataModel& score) {
    board_.seatOf(score.playerID).AddScore(score.score);
}

void TurnEvents::additionSubstractionScore(const Point_Data& points) {
    board_.seatOf(points.playerID).AddPointMethod(points.value);
}

void TurnEvents::GetPlayerRemainingMoves(const MovesDataModel& moves) {
    if (moves.playerID == params.PlayerID) bar_.MovesLeft(parseInt(moves.remainingMoves));
}

void TurnEvents::SendPlayerRankData(const Rankdata& rank) {
    board_.seatOf(rank.playerID).rankStatus(parseInt(rank.rank));
}

void TurnEvents::SendRemainingAutoplayChancesData(const AutoplayChances& chances) {
    board_.seatOf(chances.playerID).chanceMiss(parseInt(chances.currentAutoplayChances));
    if (chances.playerID == params.PlayerID) ui_.showMissedChance();
}

void TurnEvents::PlayerLeftDetail(const std::string& playerID) {
    if (!board_.PlayersData.empty()) board_.seatOf(playerID).playerLeft();
}

}  // namespace mg::ludo
