#pragma once

#include "games/snakesladders/emitter.h"
#include "games/snakesladders/players.h"

namespace mg::snakesladders {

// Everyone's tokens: the moves that the server orders, the player's pick, and the count of moves left.
class TokenManager : public Component {
public:
    TokenManager(Node& screen, GlobalParams& params, kit::TableServices& table, Emitter& emitter, Seats& seats,
                 BoardManager& board);

    // These throw for a player, token or cell that is not there.
    void MoveToken(const TokensData& record);
    void OpenToken(const TokensData& record);
    void KillTokenBySnake(const TokensData& record);
    void MoveTokenByLadder(const TokensData& record);
    void MovableTokens(const MovableTokenData& movable);

    void UpdateplayerMoves(const PlayerMovesData& moves);
    void showMovesLeft(std::string_view moves) { _turnsValueTxt.setLiteral(moves); }

    void ResetTokenSize();
    void ResetAllPlayersTokens();      // none is movable
    void ResetCurrentPlayersTokens();  // none can be picked, though the highlights stay
    void StopAllMovableToken();

    Signal<> onPicked;

private:
    Token& tokenOf(const TokensData& record) const;
    Token& beginScoredMove(const TokensData& record);
    Token& nearestPickable(Token& tapped) const;
    void pick(Token& token);
    void OnClickPath(const PathElementModel& cell);
    void onArrival(const Token& token, Token::Motion motion, int cellNumber);

    GlobalParams& params;
    kit::TableServices& table;
    Emitter& emitter;
    Seats& seats;
    BoardManager& board;
    Text& _turnsValueTxt = bind("_turnsValueTxt");
    std::vector<Token*> tokens_;
    TokensData tokenData;  // the latest walk, descent or climb
    PlayerMovesData currentMoveData;
};

}  // namespace mg::snakesladders
