/*
 * Carries out the moves the server orders on the tokens of all seats, and sends the player's picks
 * and the arrivals back to it. MovableTokens marks what may be picked; a tap on a token or on its
 * cell ends in pick, which emits the choice and clears the marks. Walk, opening, snake and ladder
 * records then set a token moving, and its onArrival signal closes the move. The moves-left text
 * is fed by both the move records and UpdateplayerMoves, and CurrentMoveEmit decides between them
 * on arrival.
 */
#include "games/snakesladders/token_manager.h"

#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::snakesladders {

using Motion = Token::Motion;

TokenManager::TokenManager(Node& screen, GlobalParams& params, kit::TableServices& table, Emitter& emitter,
                           Seats& seats, BoardManager& board)
    : Component(screen), params(params), table(table), emitter(emitter), seats(seats), board(board) {
    // The list is filled once, here, so the seats must have their tokens before this object is
    // built.
    for (Players* seat : seats.all()) tokens_.insert(tokens_.end(), seat->Tokens.begin(), seat->Tokens.end());
    for (Token* token : tokens_) {
        token->tokenButton.onClick.add([this, token] { pick(nearestPickable(*token)); });
        token->onArrival.add([this, token](Motion motion, int cellNumber) { onArrival(*token, motion, cellNumber); });
    }
    for (PathElementModel* cell : board._boardPath) cell->button.onClick.add([this, cell] { OnClickPath(*cell); });
}

// Moving

Token& TokenManager::tokenOf(const TokensData& record) const {
    return seatOf(seats, record.playerID).token(record.tokenID);
}

// Keeps the record in tokenData, which onArrival reads when the token gets there; a second scored
// move before then replaces what the first would have shown.
Token& TokenManager::beginScoredMove(const TokensData& record) {
    tokenData = record;
    ResetAllPlayersTokens();
    Token& token = tokenOf(record);
    seatOf(seats, record.playerID).showScore(record.myScore);
    return token;
}

void TokenManager::MoveToken(const TokensData& record) {
    Token& token = beginScoredMove(record);
    // Only an opening leads to the first cell.
    if (record.tokenPosition != "1") return token.move(Motion::Walk, parseInt(record.tokenPosition));
    // A record for cell "1" starts no move: a token already walking goes on, and one that is not
    // is stopped.
    if (!token.isWalking()) token.stop();
}

// Leaves tokenData and the score as they were, so onArrival has no fresh count for an opening and
// returns before the moves-left text.
void TokenManager::OpenToken(const TokensData& record) {
    ResetAllPlayersTokens();
    tokenOf(record).move(Motion::Opening, parseInt(record.tokenPosition));
    table.sound.PlaySound(sounds::MoveToken);
}

void TokenManager::KillTokenBySnake(const TokensData& record) {
    beginScoredMove(record).move(Motion::Snake, parseInt(record.tokenPosition));
    table.sound.PlaySound(sounds::SnakeBite);
}

void TokenManager::MoveTokenByLadder(const TokensData& record) {
    beginScoredMove(record).move(Motion::Ladder, parseInt(record.tokenPosition));
    table.sound.PlaySound(sounds::LadderUP);
}

void TokenManager::onArrival(const Token& token, Motion motion, int cellNumber) {
    ResetTokenSize();
    // Snake and ladder arrivals are not reported. A walk that ends on cell 14 sends "14", whatever
    // position the snapshot held.
    if (motion == Motion::Walk || motion == Motion::Opening) {
        TokensData report = token.snapshot();
        report.tokenPosition = std::to_string(cellNumber);
        emitter.SendTokenReachedEmit(report);
    }
    if (motion == Motion::Ladder) table.log.MyLog("ladderMove Finish : " + std::to_string(cellNumber - 1));
    if (motion == Motion::Opening || !params.isMode(Moves) || !table.isLocal(tokenData.playerID)) return;
    showMovesLeft(params.CurrentMoveEmit ? std::string_view(currentMoveData.currentMove) : tokenData.currentMove);
}

void TokenManager::ResetTokenSize() {
    table.log.MyLog("ResetTokenSize");
    board.arrangeTokens();
}

void TokenManager::StopAllMovableToken() {
    for (Token* token : tokens_) token->stop();
}

void TokenManager::UpdateplayerMoves(const PlayerMovesData& moves) {
    if (!table.isLocal(moves.playerID)) return;
    currentMoveData = moves;
    showMovesLeft(moves.currentMove);
    // While this flag is set, onArrival shows the count kept here instead of the one in the move
    // record.
    params.CurrentMoveEmit = true;
}

// Picking

void TokenManager::MovableTokens(const MovableTokenData& movable) {
    ResetAllPlayersTokens();
    for (const TokensData& record : movable.movableTokkenArray) tokenOf(record).setMovable(true);
}

void TokenManager::OnClickPath(const PathElementModel& cell) {
    for (Node* standing : cell.node().children()) {
        if (auto& token = standing->get<Token>(); token.canBePicked()) return pick(token);
    }
}

// A token's reach goes beyond its picture, over its neighbours' in a crowded cell; the finger means the nearest.
Token& TokenManager::nearestPickable(Token& tapped) const {
    const Vec2 finger = scene().pointer().pressWorld;
    const auto away = [&](const Token* token) { return distance(token->node().worldPosition(), finger); };
    Token* nearest = &tapped;
    for (Token* token : tokens_) {
        // The comparison is strict, so the tapped token wins a tie: with it 20 away and pickable
        // ones at 20 and 12, the one at 12 is taken.
        if (token->canBePicked() && away(token) < away(nearest)) nearest = token;
    }
    return *nearest;
}

void TokenManager::pick(Token& token) {
    if (!token.canBePicked()) return;
    emitter.SendMoveTokenEmit(token.snapshot());
    ResetAllPlayersTokens();  // the others too, or a quick second tap would ask for two moves
    onPicked();
}

void TokenManager::ResetAllPlayersTokens() {
    for (Token* token : tokens_) token->setMovable(false);
}

void TokenManager::ResetCurrentPlayersTokens() {
    for (Token* token : tokens_) token->disableButton();
}

}  // namespace mg::snakesladders
