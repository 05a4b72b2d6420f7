#pragma once

#include "games/ludo/emitter.h"
#include "games/ludo/game_board.h"
#include "games/ludo/toast.h"
#include "games/ludo/ui_manager.h"

namespace mg::ludo {

// The turns of a running game: what the server says of dice, tokens and scores, and the player's two taps.
class TurnEvents : public Component {
public:
    struct Screens {
        UiManager& ui;
        GameBoard& board;
        DiceBar& bar;
        Toast& toast;
    };

    TurnEvents(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, Screens screens);

    void Dice_Roll();
    void TokensEmit(const TokenManger& token);
    // A snapshot of the player's turn named no face: the server's roll for it gives the face and goes at once.
    void awaitFace() { awaitsFace_ = true; }
    void cancelWaitingTurn();

private:
    void CurrentTurn(const CurrentTurnObject& turn);
    Routine beginAfterRoll();
    void beginWaitingTurn();
    void beginTurn(const CurrentTurnObject& turn);
    void SendingRollingDiceData();
    void ManupulatedDiceValue(const OpponentDiceValueModel& roll);
    void DiceData(const Dice_Data& roll);

    void PlayerMovableTokens(const MovableTokensData& movable);
    void OpenTokenData(const MyToken& opened);
    void SendMoveTokenData(const ReceivedTokenData& move);
    void TokenKill(const MyToken& killed);

    void GetPlayerScore(const ScoreDataModel& score);
    void additionSubstractionScore(const Point_Data& points);
    void GetPlayerRemainingMoves(const MovesDataModel& moves);
    void SendPlayerRankData(const Rankdata& rank);
    void SendRemainingAutoplayChancesData(const AutoplayChances& chances);
    void PlayerLeftDetail(const std::string& playerID);

    GlobalParams& params;
    kit::Connection& connection_;
    Emitter& emitter_;
    UiManager& ui_;
    GameBoard& board_;
    DiceBar& bar_;
    Task waitingTurn_;
    std::optional<CurrentTurnObject> turnAfterRoll_;  // the latest turn, while it waits for a roll to end
    int heldRoll_ = 0;         // the face the server rolled for the player before announcing their turn
    std::string rolledTurn_;   // the turn, as written, in which that roll went
    int sentRoll_ = 0;         // the face of the player's last roll sent
    bool hasMoved_ = false;    // a move has gone for the roll in hand
    std::string movedToken_;   // the token of the player's last move sent
    bool awaitsFace_ = false;  // the player's turn named no face for their roll: the server's roll gives it
};

}  // namespace mg::ludo
