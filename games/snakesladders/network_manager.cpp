/*
 * Receives the server's events for one table, hands the records on to the game or the token
 * manager, and keeps the flags in the shared GlobalParams in step. Snapshots for a start, a
 * reconnect or a sync all pass through applySnapshot, which shows the board. A turn is told in two
 * pieces of news that may come in either order, and ownTurnNews_ holds the player's own piece
 * until a roll or a move spends it. Going to the background stops tokens and game time; coming
 * back joins again or sets about restoring the line.
 */
#include "games/snakesladders/network_manager.h"

#include "platform/base/numbers.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::snakesladders {
namespace {

constexpr kit::BoardRules kRules{
    .session = {.connectsOn = kit::SessionRules::Starter::ServerAnswer,
                .retrySeconds = 3,
                .settleSeconds = 2,
                .joinReason = "InternetConnected",
                .refusalEndsGame = false,
                .matchNotExistGivesWay = false},
    .searchCoinGap = "",
    .searchCountdownStays = true,
};

}  // namespace

// The bindings keep hold of the game and the token manager, so both must live for as long as the
// connection can still deliver. The four token events differ only in the TokenManager method they
// start, so they share the flag handling in onTokenMove.
NetworkManager::NetworkManager(Node& root, GlobalParams& params, kit::TableServices& table, GameManager& game,
                               TokenManager& tokens, kit::GameOver& gameOver)
    : BoardSession(root, table, gameOver, kRules), params(params), game(game), tokens(tokens) {
    using Self = NetworkManager;
    on(event::GameStart, &Self::GameStart);
    on(event::ReconnectToGame, &Self::ReconnectToGame);
    on(event::GameSync, &Self::GameSync);
    on(event::Turn, &Self::SetPlayerTurn);
    on(event::MyTurnData, &Self::SetMyTurn);
    on(event::DiceData, &Self::RollDiceStatus);
    on(event::PlayerMovableTokens, &Self::PlayerMovableTokens);
    on(event::SendRemainingSkipChancesData, &Self::RemainingSkipChancesData);
    on(event::TokenAdditionalPointsMove, &Self::UpdateAdditionalPoint);
    onTokenMove(event::MoveTokenStatus, &TokenManager::MoveToken);
    onTokenMove(event::OpenToken, &TokenManager::OpenToken);
    onTokenMove(event::SnakeTokenData, &TokenManager::KillTokenBySnake);
    onTokenMove(event::LadderTokenData, &TokenManager::MoveTokenByLadder);
    // Goes straight to the token manager, so none of the flag resets made by the handlers of this
    // class follow it.
    connection.on(event::CurrentMoves, kit::kOnlyLogged, &tokens, &TokenManager::UpdateplayerMoves);
    connection.onText(event::TokenReachedAtHome, kit::kOnlyLogged, [&game](auto& text) { game.TokenReachHome(text); });
}

// The common fields come first, then the ones that this game adds. The two autoplay limits are
// constants sent as text; the others are numbers from params, so the launch record has to be read
// before joining.
Json NetworkManager::joinRecord(std::string_view reason) const {
    auto join = commonJoinRecord<JoinGameData>(reason);
    join.roomMaxAutoplayChances = std::to_string(roomMaxAutoplayChances);
    join.gameMaxAutoplayChances = std::to_string(gameMaxAutoplayChances);
    join.noOfTokenPerPlayer = params.noOfTokensPerPlayer;
    join.timerModeTimeDuration = params.timerModeTimerDuration;
    join.noOfMovesEachPlayerInitiallyHave = params.noOfMovesEachPlayerInitiallyHave;
    join.homeReachingScoreAdditionalPoint = params.homeReachingScoreAdditionalPoints;
    join.tokenKillScoreAdditionalPoint = params.tokenKillingScoreAdditionalPoints;
    return toJson(join);
}

// Starting and resuming

void NetworkManager::GameStart(const GameData& snapshot) {
    // Has to come before applySnapshot, which clears gameOver and shows the board again.
    if (isOverAlready(event::GameStart)) return;
    applySnapshot(snapshot);
    params.IsStart = params.IsGameStarted = true;
    params.IsReconnected = params.CurrentMoveEmit = false;
    table.sound.PlaySound(sounds::GameStart);
    table.report("Game Play", toJson(snapshot));
}

void NetworkManager::ReconnectToGame(const GameData& snapshot) {
    if (isOverAlready(event::ReconnectToGame)) return;
    applySnapshot(snapshot);
    // Stays true until play goes on: a roll, a token move, a list of movable tokens or news of
    // skips clears it. Until then it lets goToBackground suspend the local turn although IsStart
    // is false.
    params.IsReconnected = true;
    params.IsStart = false;
}

void NetworkManager::GameSync(const GameData& snapshot) {
    if (isOverAlready(event::GameSync)) return;
    applySnapshot(snapshot);
    params.IsReconnected = true;
    params.CurrentMoveEmit = false;
}

void NetworkManager::applySnapshot(const GameData& snapshot) {
    // Comes first so that, if it throws on a bad record, the screen and the flags below stay as
    // they were.
    game.SetPlayerAndGameData(snapshot);
    settings.CheckSoundStatus();
    showScreen(GamePanel);
    params.gameOver = false;
    params.hasTable = true;
}

// Playing

void NetworkManager::SetPlayerTurn(const TurnData& turn) {
    game.SetPlayerTurn(turn);
    // The seconds left are turned into a fixed end: 13 seconds told at 100 on the real clock give
    // turnEndsAt 113, and a seat that looks at 105 finds 8 left, however many frames ran in
    // between.
    params.CurrentTurntimerDuration = parseFloat(turn.turnTimerCurrentSeconds);
    // From when it was told: that may have been while the app was in the background and no frame ran.
    params.turnEndsAt = engine().network().arrivedAt() + params.CurrentTurntimerDuration;
    params.DiceValue = parseInt(turn.currentDiceValue);
    params.CurrentMoveEmit = false;
    // The player's own news may have come just before the table's: when it asks for what this turn is at (a roll
    // before the die was cast, a pick after), it is this turn's, and the "turn" must not switch the die off again.
    const auto own = std::exchange(ownTurnNews_, std::nullopt);
    // For example, news that offers a roll fits a turn whose IsDiceClicked is false and is applied
    // again; with IsDiceClicked true the same news is stale and is dropped, since the exchange
    // above has already emptied the member.
    if (own && own->playerID.str() == turn.turnPlayerID.str() &&
        ((own->isDiceActive && !turn.IsDiceClicked) || (own->aretokenActive && turn.IsDiceClicked))) {
        // Stores the news in ownTurnNews_ once more, so a repeated "turn" still finds it. The
        // local copy is needed because SetMyTurn assigns to that member.
        SetMyTurn(*own);
    }
}

void NetworkManager::SetMyTurn(const MyTurnData& turn) {
    game.SetMyTurn(turn);
    params.IsDiceActive = turn.isDiceActive;
    params.CurrentMoveEmit = false;
    // News about another player leaves the stored news alone.
    if (table.isLocal(turn.playerID)) ownTurnNews_ = turn;
}

void NetworkManager::RollDiceStatus(const RollDiceData& roll) {
    game.OnRollDiceStatus(roll);
    params.IsReconnected = params.CurrentMoveEmit = false;
    if (table.isLocal(roll.playerID)) ownTurnNews_.reset();  // the roll it offered is spent
}

void NetworkManager::PlayerMovableTokens(const MovableTokenData& movable) {
    tokens.MovableTokens(movable);
    params.IsReconnected = false;
}

// Wraps a TokenManager method as an event handler. The flags are cleared only after it has run, so
// it still sees them as earlier events left them; if it throws, they and ownTurnNews_ stay
// unchanged.
void NetworkManager::onTokenMove(std::string_view event, void (TokenManager::*start)(const TokensData&)) {
    connection.on<TokensData>(event, kit::kOnlyLogged, [this, start](const TokensData& token) {
        std::invoke(start, tokens, token);
        params.IsReconnected = params.CurrentMoveEmit = false;
        if (table.isLocal(token.playerID)) ownTurnNews_.reset();  // the pick it offered is spent
    });
}

void NetworkManager::RemainingSkipChancesData(const kit::SkipsData& skips) {
    game.CheckSkips(skips);
    params.IsReconnected = false;
}

void NetworkManager::UpdateAdditionalPoint(const UpdatePointData& points) {
    game.showPoints(points.message, points.isSnake);
}

void NetworkManager::GameLeaveStatus(const kit::PlayerAndRoomData& leaver) {
    BoardSession::GameLeaveStatus(leaver);
    params.CurrentMoveEmit = false;
}

// Interruptions

void NetworkManager::onDisconnected() {
    BoardSession::onDisconnected();
    params.CurrentMoveEmit = false;
}

void NetworkManager::onPause(bool paused) {
    if (!params.hasLaunched) return;
    paused ? goToBackground() : comeBack();
}

// The connection stays open.
void NetworkManager::goToBackground() {
    table.report("Game On Background");
    params.InBackGround = true;
    for (const char* sound : {sounds::MoveToken, sounds::LadderUP, sounds::SnakeBite, sounds::RollDice}) {
        table.sound.StopSound(sound);
    }
    tokens.StopAllMovableToken();
    if (params.connectedToServer) {
        emitInBackground();
        // Without a running or resumed match there is no local turn to suspend.
        if (params.IsStart || params.IsReconnected) game.suspendLocalTurn();
    } else {
        keepCheckingInternet();
    }
    // This halts game time only. The turn's end is kept on the real clock, so the countdown is
    // right again on return.
    engine().setTimeScale(0);
}

// Time has to run again before anything else resumes. With the server still connected, joining
// again asks for the current state, as the tokens were stopped on their way. Without internet it
// waits for that first; with internet but no server it reconnects, unless the match has ended.
void NetworkManager::comeBack() {
    engine().setTimeScale(1);
    params.InBackGround = false;
    if (params.connectedToServer) {
        JoinGame("Background");
    } else if (!params.connectedToInternet) {
        keepCheckingInternet();
    } else if (!params.hasEnded()) {
        ConnectSocket();
        table.popups.EnablePopup(Reconnecting);
    }
    table.report("Game On Foreground");
}

}  // namespace mg::snakesladders
