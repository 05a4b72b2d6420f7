#include "games/tictactoe/game_manager.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::tictactoe {
namespace {

constexpr float kShortestUsableTurn = 1.5f;  // seconds
constexpr double kLastTapSeconds = 1;
constexpr float kSkipWarningSeconds = 1;
constexpr float kOpponentTurnAlpha = 0.3f;

// How far the stroke across the win-condition row is stretched, for three to seven signs.
float strokeScale(int signs) {
    constexpr std::array kScales = {0.75f, 1.0f, 1.2f, 1.4f, 1.7f};
    return kScales[std::clamp(signs, 3, 7) - 3];
}

}  // namespace

GameManager::GameManager(Node& screen, GlobalParams& params, kit::TableServices& table, Seats& seats,
                         BoardManager& board)
    : Component(screen),
      clock(table.node().add<TurnClock>(params)),
      params(params),
      table(table),
      seats(seats),
      board(board) {
    clock.onLastSecond.add([&board] { board.block(); });
}

void GameManager::SetPlayerAndGameData(const GameData& game) {
    seats.fill(game.playersInRoom, [&](Players& seat, const PlayerData& player) {
        seat.sit(player);
        if (!table.isLocal(player.playerID)) return;
        ownSkips_ = parseInt(player.skipChances);
        params.playerSign = player.sign;
        SetupSignConditionForGame(game.winningLineCellCount, player.sign, player.walletAmount);
    });
    _winAmtObj.setActive(!game.gamePrizeAmount.empty());
    prize_.show(table.currency(), game.gamePrizeAmount);
    gameId_.set(game.uniqueTimeStampForRoom);
    board.SetBoard(game.gameBoardPaths);
    noteBoard(game.gameBoardPaths);
}

int GameManager::ownSigns(const std::vector<Cells>& cells) const {
    return static_cast<int>(std::ranges::count_if(
        cells, [&](const Cells& cell) { return cell.isCellClicked && table.isLocal(cell.playerID); }));
}

void GameManager::noteBoard(const std::vector<Cells>& cells) {
    ownSigns_ = ownSigns(cells);
    // The move that ended a turn may be told after the turn that follows.
    if (ownSigns_ > missed_.signs) missed_.untold = false;
}

bool GameManager::ownTurnRunsIn(const GameData& snapshot) const {
    return ownTurn_.running && !params.CurrentMoveEmit && engine().clock().realTime < ownTurn_.endsAt &&
           ownSigns(snapshot.gameBoardPaths) == ownTurn_.signs;
}

void GameManager::resumeOwnTurn(bool runs) {
    ownTurn_.running = runs;
    if (!runs || params.CurrentTurntimerDuration <= kShortestUsableTurn) return;
    board.openFreeCells();
    board.unblock();
}

void GameManager::SetupSignConditionForGame(int count, std::string_view sign, std::string_view walletAmount) {
    _walletObj.setActive(!walletAmount.empty());
    WalletAmtValue.setText("<sprite=0> " + literal(walletAmount));
    for (Node* mark : _sign.children()) {
        mark->setActive(mark->index() < count);
        mark->get<Image>().setSprite(signSprite(sign));
    }
    _LineWinCondition.setScale({strokeScale(count), 1});
}

void GameManager::SetPlayerTurn(const TurnData& turn) {
    const bool mine = table.isLocal(turn.turnPlayerID);
    // The same turn may be told again, with the time it has left; any other ends the player's turn before it.
    const double now = engine().clock().realTime;
    const bool toldAgain = mine && ownTurn_.running && now < ownTurn_.endsAt;
    if (ownTurn_.running && !toldAgain && ownSigns_ == ownTurn_.signs) missed_ = {.untold = true, .signs = ownSigns_};
    // A retelling says what the turn has left, not how long it is: its length is the one its first telling gave.
    if (!toldAgain) {
        ownTurn_.signs = ownSigns_;
        ownTurn_.seconds = params.CurrentTurntimerDuration;
    }
    ownTurn_.running = mine;
    ownTurn_.endsAt = now + params.CurrentTurntimerDuration;

    clock.run();
    TurnTextValue.setText(mine ? "Your Turn!" : "Opponent Turn!");
    DisableTurnObj.setAlpha(mine ? 1 : kOpponentTurnAlpha);
    if (!mine || clock.isAlmostOver()) board.block();
    if (mine && params.CurrentTurntimerDuration > kShortestUsableTurn) {
        board.openFreeCells();
        board.unblock();
    }
    for (Players* seat : seats.all()) seat->setOnTurn(seat == seats.find(turn.turnPlayerID));
}

void GameManager::CheckSkips(const kit::SkipsData& skips) {
    Players* seat = seats.find(skips.playerID);
    if (!seat) return;
    const int missed = seat->CurrentAutoPlayChances(skips.skipChances);
    if (missed == params.TotalSkipPerPlayer) clock.stop();
    if (!table.isLocal(skips.playerID)) return hideSkipWarning();

    // The count of a turn that passed before, come while a later turn of the player's runs, leaves that turn playable.
    // It is an earlier turn's when a turn of the player's passed with no sign and no count yet, when it is no higher
    // than the count known already, or when the turn that runs still has more than half its time to go: a turn is
    // counted as missed only once its time is up, and a "turn" slow to arrive runs late here by as much.
    const bool untold = std::exchange(missed_.untold, false);
    const double left = ownTurn_.endsAt - engine().clock().realTime;
    const bool timeLeft = left > std::max<double>(kLastTapSeconds, ownTurn_.seconds / 2);
    const bool ofAnEarlierTurn = ownTurn_.running && (untold || missed <= ownSkips_ || timeLeft);
    ownSkips_ = std::max(ownSkips_, missed);
    if (!ofAnEarlierTurn) {
        ownTurn_.running = false;
        params.CurrentMoveEmit = false;
        board.block();
    }
    SkipsMessage.setText(fmt::format("If you miss {} turns, you will be out of the game", params.TotalSkipPerPlayer));
    SkipsPanel.showFor(kSkipWarningSeconds);
}

}  // namespace mg::tictactoe
