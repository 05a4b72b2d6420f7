/*
 * Takes the server's news for a table and passes it to the game screen, the board and the shared
 * session code. A snapshot, before the start or after a re-join, goes through applySnapshot, which
 * seats the players and lays the board; turns, moves and skips then change what it laid.
 * CurrentMoveEmit, set when a tap is sent, is cleared by the handlers that answer the tap or make
 * it pointless. Time left is handed on as the server gave it first, and corrected for the current
 * frame afterwards.
 */
#include "games/tictactoe/network_manager.h"

#include "kit/host/host_bridge.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::tictactoe {

NetworkManager::NetworkManager(Node& root, GlobalParams& params, kit::TableServices& table, GameManager& game,
                               BoardManager& board, kit::ChatAndEmojieManager& chat, kit::GameOver& gameOver)
    : BoardSession(root, table, gameOver, {.session = {.settleSeconds = 1}, .holdsPingText = true}),
      params(params),
      game(game),
      board(board),
      chat(chat) {
    using Self = NetworkManager;
    connection.on(event::PreGameStart, kit::kOnlyLogged, this, &Self::OnPreGameStart);
    connection.on(event::GameStart, error::GameStartErrorCode, this, &Self::GameStart);
    connection.on(event::ReconnectToGame, error::ReconnectToGameErrorCode, this, &Self::ReconnectToGame);
    connection.on(event::Turn, error::TurnErrorCode, this, &Self::SetPlayerTurn);
    connection.on(event::CellClicked, error::CellClickedErrorCode, this, &Self::OnCellClicked);
    connection.on(event::SendWinningLine, error::SendWinningLineErrorCode, this, &Self::SendWinningLine);
    connection.on(event::SendRemainingSkipChancesData, error::SendRemainingSkipChancesDataErrorCode, this,
                  &Self::RemainingSkipChancesData);
}

// TotalSkipPerPlayer goes out as the wish for both autoplay limits; applySnapshot later overwrites
// it with the room's own limit.
Json NetworkManager::joinRecord(std::string_view reason) const {
    auto join = commonJoinRecord<JoinGameData>(reason);
    join.roomMaxAutoplayChances = join.gameMaxAutoplayChances = std::to_string(params.TotalSkipPerPlayer);
    join.winningLineCellCount = params.winningLineCellCount;
    join.boardSize = params.boardSize;
    join.isExpandBoard = params.isExpandBoard;
    return toJson(join);
}

// Starting and resuming

void NetworkManager::OnPreGameStart(const GameData& snapshot) {
    if (isOverAlready(event::PreGameStart)) return;
    // The count-downs start high by the part of this frame that went by before the news, so that the frame's update
    // takes from them only the time since the server gave them.
    params.gameStartingTime = static_cast<float>(snapshot.gameStartTime) + engine().beforeTheNews();
    applySnapshot(snapshot);
    Reconnecting.hide();
    PreGameStartpanel.show();
    game.showTurnBanner(false);
    table.report("Game Play", toJson(snapshot));
}

// Reads nothing from its record: seats and board are laid by the snapshot handlers, and this one
// just switches the panels and flags to a running game.
void NetworkManager::GameStart(const GameData&) {
    if (isOverAlready(event::GameStart)) return;
    showScreen(GamePanel);
    Reconnecting.hide();
    PreGameStartpanel.hide();
    game.showTurnBanner(true);
    params.IsStart = params.IsGameStarted = params.hasTable = true;
    params.gameOver = params.IsReconnected = params.CurrentMoveEmit = false;
    table.sound.PlaySound("start");
}

void NetworkManager::ReconnectToGame(const GameData& snapshot) {
    if (isOverAlready(event::ReconnectToGame)) return;
    const bool ownTurnRuns = game.ownTurnRunsIn(snapshot);
    applySnapshot(snapshot);
    game.clock.resume(parseFloat(snapshot.currentTurnTimerTimeStamp));
    game.resumeOwnTurn(ownTurnRuns);
    // Comes after resumeOwnTurn, which opens the board only above 1.5 seconds: with 1.49 left and
    // 0.03 of the frame gone, correcting first would give 1.52 and open it. A turn with no time
    // left gets none added.
    if (params.CurrentTurntimerDuration > 0) params.CurrentTurntimerDuration += engine().beforeTheNews();
    PreGameStartpanel.hide();
    game.showTurnBanner(true);
    params.IsReconnected = true;
    params.gameOver = params.IsStart = false;
}

void NetworkManager::applySnapshot(const GameData& snapshot) {
    params.TotalSkipPerPlayer = parseInt(snapshot.roomMaxAutoplayChances);
    game.SetPlayerAndGameData(snapshot);
    settings.CheckSoundStatus();
    showScreen(GamePanel);
    params.hasTable = true;
}

// Playing

void NetworkManager::SetPlayerTurn(const TurnData& turn) {
    params.CurrentTurntimerDuration = parseFloat(turn.turnTimerCurrentSeconds);
    // The server says whose turn it is, also when it has left the last tap unanswered.
    params.CurrentMoveEmit = false;
    game.SetPlayerTurn(turn);  // which measures the turn by the server's time alone
    // With 10 seconds told and 0.02 of the frame gone before the news, the turn's end is set 10
    // seconds from now, while the count-down starts at 10.02 and loses the 0.02 in this frame's
    // update.
    params.CurrentTurntimerDuration += engine().beforeTheNews();
    PreGameStartpanel.hide();
}

void NetworkManager::OnCellClicked(const OnCellClickCellsData& move) {
    params.CurrentMoveEmit = false;
    board.CellClickedByOpponent(move);
    // Counts the player's signs on the new board, by which a later skip or re-join is matched to
    // the right turn. A board of the wrong size throws in the call above and is not counted.
    game.noteBoard(move.gameBoardPaths);
    params.IsReconnected = false;
}

void NetworkManager::RemainingSkipChancesData(const kit::SkipsData& skips) {
    game.CheckSkips(skips);
    PreGameStartpanel.hide();
    params.IsReconnected = false;
}

// Ending

void NetworkManager::SendWinningLine(const OnSendWinningLineData& line) {
    chat.close();
    settings.closeAll();
    Reconnecting.hide();
    board.SendWinningLine(line);
    params.IsReconnected = false;
}

void NetworkManager::GameEnd(const std::vector<kit::GameOverData>& results) {
    BoardSession::GameEnd(results);
    // Also cancels a line that is still to be drawn, so it cannot appear over the result.
    board.hideWinningLine();
    params.CurrentMoveEmit = false;
}

void NetworkManager::GameAlreadyCompleted(const kit::GameOverData& result) {
    BoardSession::GameAlreadyCompleted(result);
    board.hideWinningLine();
    params.CurrentMoveEmit = false;
}

void NetworkManager::GameLeaveStatus(const kit::PlayerAndRoomData& leaver) {
    BoardSession::GameLeaveStatus(leaver);
    params.CurrentMoveEmit = false;
}

void NetworkManager::CancelGame() {
    BoardSession::CancelGame();
    params.CurrentMoveEmit = false;
}

// Interruptions

void NetworkManager::onConnected() {
    BoardSession::onConnected();
    params.CurrentMoveEmit = false;  // the snapshot will tell whether the last tap arrived
}

void NetworkManager::onDisconnected() {
    BoardSession::onDisconnected();
    // Stops the count-down's time but leaves the game screen's own record of the turn, whose end
    // is kept in real time; so a re-join can still find the player's turn running.
    params.CurrentTurntimerDuration = 0;
    params.CurrentMoveEmit = false;
    if (params.IsGameStarted) GamePanel.show();
}

// Runs on leaving and on coming back, and closes the board both times. It opens again with the
// player's next turn, or with a re-join snapshot in which their turn still runs.
void NetworkManager::onPause(bool paused) {
    matchMaking.hideCountdown();
    game.clock.stop();
    board.block();
    board.InactiveAllSignElements(false);
    table.report(paused ? "Game On Background" : "Game On Foreground", kit::playerIdRecord(params.PlayerID));
    params.InBackGround = paused;

    if (!paused) {
        ConnectSocket();
        game.hideSkipWarning();
    } else if (params.connectedToServer) {
        // The notice has to go out before the close, which ends the connection it travels on.
        // Coming back takes the other branch and connects anew.
        emitInBackground();
        connection.close();
    }
}

}  // namespace mg::tictactoe
