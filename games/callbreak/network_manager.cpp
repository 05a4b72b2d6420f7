/*
 * Receives the server's events for one session and turns them into calls on the play, animation,
 * score and result screens. A room is seated by RoomJoined or by a snapshot, a deal starts its
 * animation and lays the hands out later, and turns, bids and tricks then go to MatchMaking.
 * Events of play that come before the seats are filled are dropped by hasNoTable(). Results,
 * removal, cancelling and an already completed game all pass through endSession(), which sets
 * params.gameOver and stops what is still pending.
 */
#include "games/callbreak/network_manager.h"

#include <fmt/core.h>

#include "kit/host/host_bridge.h"
#include "platform/base/numbers.h"

namespace mg::callbreak {
namespace {

// Seconds.
constexpr float kDealWait = 4;
// Between the round board opening and the deck being cleared; a new deal or a snapshot can cut it
// short.
constexpr float kRoundBoardWait = 3;
constexpr float kLeaveAnswerWait = 3;

// The step is taken by value so that the coroutine's frame owns it. What it throws ends up in the
// routine instead of in the event handler that started it, so the handler carries on with its next
// line.
Routine runNow(std::function<void()> step) {
    step();
    co_return;
}

}  // namespace

NetworkManager::NetworkManager(Node& root, GlobalParams& params, kit::TableServices& table, Screens screens)
    : TableSession(root, table, {.isAuthStatusPlain = true, .endStopsPing = true}),
      params(params),
      matchMaking(screens.matchMaking),
      animationManager(screens.animationManager),
      scoreBoard(screens.scoreBoard),
      gameOver(screens.gameOver),
      gameManager(screens.gameManager) {
    // The leave button's signal and the table's request differ: the first leaves at once, the
    // second only opens the leave panel.
    gameManager.onLeave.add(*this, [this] { leave(); });
    table.askToLeave = [this] { gameManager.openLeave(); };
    matchMaking.onRemoved.add(*this, [this] { removeFromGame(); });
    // Comes last, when the members that the handlers use are all in place.
    subscribe();
}

// Ties each event to its handler and to the code that showFailure() receives when the handling
// fails. A new event needs a line here, or its handler is never called.
void NetworkManager::subscribe() {
    using Self = NetworkManager;
    const kit::ErrorCodes& codes = table.codes;
    connection.on(event::RoomJoined, codes.RoomJoinedErrorCode, this, &Self::RoomJoined);
    connection.on(event::CardDistribute, error::CardDistributionErrorCode, this, &Self::PlayCardDistributionAnimation);
    connection.on(event::ReconnectToGame, error::ReconnectToGameErrorCode, this, &Self::ReconnectToGame);
    connection.on(event::Turn, error::TurnErrorCode, this, &Self::SetPlayerTurn);
    connection.on(event::AutoBidSelection, error::OnAutoBidSelectionErrorCode, this, &Self::SelectAutoBid);
    connection.on(event::SelectBidStatus, error::OnBidSelectionErrorCode, this, &Self::BidStatus);
    // With kOnlyLogged, a failure here makes no sound and opens no popup, since showFailure()
    // returns at once for that code.
    connection.on(event::CardThrown, kit::kOnlyLogged, this, &Self::OnThrowCard);
    connection.on(event::CardWin, error::OnWinCardErrorCode, this, &Self::OnWinningCard);
    connection.on(event::RoundHistory, error::OnRoundHistoryErrorCode, this, &Self::OnRoundHistory);
    connection.on(event::AutoPlayChance, error::SendRemainingSkipChancesDataErrorCode, this,
                  &Self::RemainingSkipChancesData);
    connection.on(event::GameLeave, codes.GameLeaveErrorCode, this, &Self::GameLeaveStatus);
    connection.on(event::GameOver, codes.GameOverErrorCode, this, &Self::GameEnd);
    connection.on(event::GameAlreadyCompleted, codes.GameAlreadyCompletedErrorCode, this, &Self::GameAlreadyCompleted);
    connection.onPlain(event::ServerMessage, codes.ServerMessageErrorCode, [this](auto& text) { ServerMessage(text); });
    connection.onPlain(event::ReportStatus, error::ReportErrorCode,
                       [this](auto& text) { params.isAlreadyReported = parseBool(text); });
}

// Adds this game's own fields to the common join record. The number of rounds goes out twice, as
// text in totalRounds and as a number in totalRound, so both must come from the same parameter.
Json NetworkManager::joinRecord(std::string_view reason) const {
    auto join = commonJoinRecord<JoinGameData>(reason);
    join.roomMaxAutoplayChances = params.TotalSkipPerPlayer;
    join.totalRounds = std::to_string(params.TotalRounds);
    join.totalRound = params.TotalRounds;
    join.currentRound = params.currentRound;
    return toJson(join);
}

// Sitting down, and the deal

void NetworkManager::showTable() {
    Splash.hide();
    GameOverPanel.hide();
    GamePanel.show();
    gameManager.settings.CheckSounStatus();
    gameManager.settings.CheckVibrationStatus();
}

// A server may tell the room again in mid-match, as it answers a return or as another player comes back. The search is
// over by then: the seats keep their places, bids and cards, and no deal markers or countdown come back over the table.
void NetworkManager::RoomJoined(const RoomJoinedData& room) {
    // The order of the checks matters: a finished match ignores the event, a table already dealt
    // only refreshes its seats, and only a room still filling is seated from scratch.
    if (isOverAlready(event::RoomJoined)) return;
    if (params.hasTable) {
        table.log.MyLog("roomJoined after the deal, the seats keep their play");
        return matchMaking.seats.refresh(room.playersInRoomArray);
    }
    matchMaking.SetData(room);
    params.IsRoomJoined = true;
    animationManager.EnableDisableallCardDistributionPoition(true);
    showTable();
    Reconnecting.hide();
}

void NetworkManager::PlayCardDistributionAnimation(const RoomJoinedData& deal) {
    if (hasNoTable(event::CardDistribute) || isOverAlready(event::CardDistribute)) return;
    // From here on a repeated RoomJoined refreshes names and pictures instead of seating the room
    // again.
    params.hasTable = true;
    // The round goes back with each bid; a deal that does not name it is the one after the last round played.
    matchMaking.setRound(deal.currentRound.empty() ? matchMaking.nextRound() : parseInt(deal.currentRound));
    matchMaking.info.stopWaiting();
    matchMaking.cards.beginDeal();
    GamePanel.show();
    // Seats whose players have left are handed over by node, beside the number of players in the
    // deal, so the animation can tell them apart.
    std::vector<const Node*> vacantSeats;
    for (const GamePlayers* seat : matchMaking.seats.all()) {
        if (seat->hasLeft()) vacantSeats.push_back(&seat->node());
    }
    animationManager.PlayAnimation(deal.playersInRoomArray.size(), std::move(vacantSeats));
    // A deal that is told twice within the wait replaces the first, so the hands are laid out
    // once, from the newer record.
    pendingDeal_.stop();
    // The deal is captured by value because the step runs four seconds later, long after this
    // handler has returned. attempt() gives that late step the same event and error code as the
    // handler itself.
    pendingDeal_ = after(kDealWait, [this, deal] {
        connection.attempt(event::CardDistribute, error::CardDistributionErrorCode, [&] { layOutHands(deal); });
    });
}

void NetworkManager::layOutHands(const RoomJoinedData& deal) {
    // The board's pending reset would wipe the new hands. If a deal comes at 0 s and the round
    // history at 2 s, the hands are laid out at 4 s and the reset would follow at 5 s. Since the
    // stopped task would also have hidden the board, that is done here.
    pendingDeckReset_.stop();
    matchMaking.cards.SetUpCards(deal);
    scoreBoard.hide();
    table.report("Game Play", toJson(deal));
}

void NetworkManager::ReconnectToGame(const RoomJoinedData& snapshot) {
    if (isOverAlready(event::ReconnectToGame)) return;
    // Thrown before anything is changed, so a snapshot without a turn leaves the table as it was.
    // This also makes the dereference at the end valid.
    if (!snapshot.playerTurn) throw std::invalid_argument("the snapshot names no turn");
    // Either would overwrite the snapshot's hand.
    pendingDeal_.stop();
    pendingDeckReset_.stop();
    animationManager.clear();
    hideDealMarkers();

    params.IsReconnected = true;
    showTable();
    table.popups.DisableAllPopups();
    // Seats, bids and cards must be back before the turn starts, because beginning a turn looks up
    // its seat and may mark cards in the hand.
    matchMaking.restore(snapshot);
    params.hasTable = true;
    // A failure to start the turn is kept apart from the restore, so the table that has just been
    // rebuilt stays without an error popup.
    detached([&] { matchMaking.SetTurnOnReconnection(*snapshot.playerTurn); });
}

// Playing

// A fresh start hears the room's play from its authentication on, but sits down only with the snapshot that answers
// its join, and that snapshot tells all of it again.
bool NetworkManager::hasNoTable(std::string_view event) const {
    // A true answer also writes the log line, so callers simply return. Seats are the test, not
    // params.hasTable, which is still false while a room fills.
    if (!matchMaking.seats.isEmpty()) return false;
    table.log.MyLog(fmt::format("{} before the table was seated, left to the snapshot", event));
    return true;
}

void NetworkManager::SetPlayerTurn(const TurnData& turn) {
    if (hasNoTable(event::Turn)) return;
    hideDealMarkers();
    matchMaking.SetPlayerTurn(turn);
}

void NetworkManager::SelectAutoBid(const BidData& bid) {
    if (hasNoTable(event::AutoBidSelection)) return;
    hideDealMarkers();
    matchMaking.bidSelection.SetAutoBid(bid);
}

void NetworkManager::BidStatus(const BidData& bid) {
    if (hasNoTable(event::SelectBidStatus)) return;
    hideDealMarkers();
    detached([&] { matchMaking.SetSelectedBidstatus(bid); });
}

void NetworkManager::OnThrowCard(const CardData& card) {
    if (hasNoTable(event::CardThrown)) return;
    hideDealMarkers();
    matchMaking.cards.OnCardThrown(card);
}

void NetworkManager::OnWinningCard(const winCardData& win) {
    if (hasNoTable(event::CardWin)) return;
    hideDealMarkers();
    detached([&] { matchMaking.cards.OnWinningCard(win); });
}

void NetworkManager::OnRoundHistory(const RounHistoryData& history) {
    // Nor may the board take the place of the popup that ended the session, as for a player who is out.
    if (hasNoTable(event::RoundHistory) || params.gameOver) return;
    // Both steps share one guard: if the board fails to take the history, endRound() is skipped,
    // yet the board still opens and the deck reset is still scheduled.
    detached([&] {
        scoreBoard.OnRoundHistory(history);
        matchMaking.endRound(history);
    });
    table.popups.EnablePopup(scoreBoard.node());
    // A second history restarts the three seconds instead of leaving two resets pending.
    pendingDeckReset_.stop();
    pendingDeckReset_ = after(kRoundBoardWait, [this] {
        scoreBoard.hide();
        matchMaking.cards.ResetAllDeckCard();
    });
}

void NetworkManager::RemainingSkipChancesData(const SkipsData& skips) {
    if (hasNoTable(event::AutoPlayChance)) return;
    detached([&] { matchMaking.CheckSkips(skips); });
    params.IsReconnected = false;
}

// Ending

void NetworkManager::leave() {
    gameManager.closePanels();
    // A match that is over has nothing left to leave: the player only goes home.
    if (params.hasEnded()) return table.BackToHome();
    // Kept as a step of its own because it runs either directly or through leaveMatch(), which is
    // given it when there is a match to leave.
    const auto go = [this] {
        LeaveGameEmit();
        // The server's own "gameLeave" sends the player home, but a silent server must not keep them.
        after(kLeaveAnswerWait, [this] { table.BackToHome(); });
    };
    params.holdsMatch() ? leaveMatch(go) : go();
}

void NetworkManager::GameLeaveStatus(const kit::PlayerAndRoomData& leaver) {
    // The local player's own leave is let through even with no seats, as it only leads home and
    // looks up no seat. Another player's needs a seat to mark.
    if (!table.isLocal(leaver.playerID) && hasNoTable(event::GameLeave)) return;
    params.IsReconnected = false;
    matchMaking.OnLeaveGameStatus(leaver);
}

void NetworkManager::removeFromGame() {
    // Results already on screen are not covered by the removal popup, but the session is ended
    // either way.
    if (!GameOverPanel.isActive()) table.popups.EnablePopup(autoGameOutPopup);
    endSession();
}

void NetworkManager::GameEnd(const std::vector<GameOverData>& results) {
    // Popups are cleared before the results appear. Filling the panel is detached, so the panel is
    // shown and the table hidden even if a result can't be set.
    table.popups.DisableAllPopups();
    endSession();
    detached([&] { gameOver.SetGameOverData(results); });
    GameOverPanel.show();
    GamePanel.hide();
    Splash.hide();
    params.IsRoomJoined = false;
    table.report("Game Over", toJson(results));
}

void NetworkManager::GameAlreadyCompleted(const GameOverData& result) {
    gameStatus.SetData(result);
    if (!GameOverPanel.isActive()) table.popups.EnablePopup(gameStatus.node());
    endSession();
}

void NetworkManager::CancelGame() {
    TableSession::CancelGame();
    endSession();
}

// Sets the flag first, then stops the ping and the pending deal, which would otherwise lay out
// hands on a finished table. It doesn't close popups, so a caller may open its own before or after
// the call.
void NetworkManager::endSession() {
    params.gameOver = true;
    params.IsReconnected = false;
    stopPing();
    pendingDeal_.stop();
    animationManager.clear();
    matchMaking.endTurn();
    gameManager.closePanels();
    LowInternetPanel.hide();
}

// The connection

void NetworkManager::emitPing() {
    // The values fill PingData by position: token, room, player.
    connection.emit(event::Ping, PingData{params.AuthToken, params.room_id, params.PlayerID});
}

void NetworkManager::Pong(const std::string& text, float milliseconds) {
    if (params.gameOver) return;
    // In the background the clock text stands still, while the round trip is still measured and
    // judged.
    if (!params.InBackGround) pingReadout.showServerTime(text);
    pingReadout.PingResponse(milliseconds);
}

void NetworkManager::ServerMessage(const std::string& text) {
    table.log.MyLog("ServerMessage =>" + text);
    params.IsReconnected = false;
}

void NetworkManager::onDisconnected() {
    pingReadout.setConnected(false);
    // Ends the turn locally, so no countdown runs on and no bid panel stays open while the
    // connection is down.
    matchMaking.endTurn();
}

void NetworkManager::onPause(bool paused) {
    table.log.MyLog(fmt::format("OnApplication Pause : {}", paused));
    table.sound.StopAllSounds();
    // Runs on the way out and on the way back; the turn is set again only by what the server tells
    // next.
    matchMaking.endTurn();
    table.report(paused ? "Game On Background" : "Game On Foreground", kit::playerIdRecord(params.PlayerID));
    params.InBackGround = paused;
    // Without a connection there is nothing to close or rejoin, but the pause has been recorded by
    // now.
    if (!params.connectedToServer) return;

    if (paused) {
        connection.close();
    } else if (!params.gameOver) {
        table.log.MyLog(fmt::format("IsGameOver : {}", params.gameOver));
        // Coming back joins again instead of resuming. The Reconnecting popup stays until
        // RoomJoined hides it or a snapshot disables all popups.
        JoinGame("Background");
        table.popups.EnablePopup(Reconnecting);
    }
}

// Failures

void NetworkManager::showFailure(const kit::Connection::Failure& failure) {
    // Three levels: kOnlyLogged does nothing here, kOnlySounds plays the clip, and another code,
    // such as "#cb_011", plays the clip and shows the popup.
    if (failure.code == kit::kOnlyLogged) return;
    table.sound.PlaySound(Sounds::somethingWentWrong);
    if (failure.code != error::kOnlySounds) table.showError("Error Code | <color #FFFFFF>" + std::string(failure.code));
}

// Callers capture by reference, which holds only because the step runs before this returns. A step
// that waits must use after() and capture by value.
void NetworkManager::detached(std::function<void()> step) {
    start(runNow(std::move(step)));
}

}  // namespace mg::callbreak
