#pragma once

#include "kit/table/table_params.h"
#include "kit/table/table_records.h"

namespace mg::snakesladders {

inline constexpr auto Moves = "moves";      // everyone has a budget of moves and a score
inline constexpr auto Classic = "classic";  // a plain race

// Whatever the launch record says.
inline constexpr int gameMaxAutoplayChances = 3;
inline constexpr int roomMaxAutoplayChances = 3;

// Where the turn stands. A new launch record starts afresh.
struct TurnState {
    bool IsDiceActive = false;           // the local player may roll
    bool IsDiceClicked = false;          // the player on turn has rolled
    int DiceValue = 0;                   // the server names it before the roll
    float CurrentTurntimerDuration = 0;  // seconds, counting down
    bool CurrentMoveEmit = false;        // "currentMoves" is newer than the last token record
    // When the turn told last runs out, on the engine's real clock: like the server's, that one runs on while a lost
    // line hides the board or the app is in the background.
    double turnEndsAt = 0;

    float secondsLeft(double realTime) const { return static_cast<float>(turnEndsAt - realTime); }
};

struct GlobalParams : kit::TableParams, TurnState {
    GlobalParams() {
        gameMode = Moves;
        room_id = "335";
        timerModeTimerDuration = 13;
        TotalSkipPerPlayer = 3;
    }

    bool isMode(std::string_view mode) const { return std::string_view(gameMode) == mode; }

    int noOfTokensPerPlayer = 1;
    int noOfMovesEachPlayerInitiallyHave = 25;
    int homeReachingScoreAdditionalPoints = 50;
    int tokenKillingScoreAdditionalPoints = 0;
};

namespace event {
using namespace kit::event;
inline constexpr auto GameSync = "gameSync";
inline constexpr auto MyTurnData = "myTurnData";
inline constexpr auto RollDice = "rollDice";
inline constexpr auto DiceData = "diceData";
inline constexpr auto PlayerMovableTokens = "playerMovableTokens";
inline constexpr auto MoveTokenEmit = "moveToken";
inline constexpr auto MoveTokenStatus = "sendMoveTokenData";
inline constexpr auto OpenToken = "openTokenData";
inline constexpr auto TokenReached = "tokenReached";
inline constexpr auto SnakeTokenData = "sendSnakeTokenData";
inline constexpr auto LadderTokenData = "sendLadderTokenData";
inline constexpr auto CurrentMoves = "currentMoves";
inline constexpr auto TokenReachedAtHome = "tokenReachedAtHome";
inline constexpr auto TokenAdditionalPointsMove = "tokenAdditionalPointsMove";
}  // namespace event

namespace sounds {
inline constexpr auto LadderUP = "ladderUP";
inline constexpr auto SnakeBite = "snakeBite";
inline constexpr auto MoveToken = "step";
inline constexpr auto RollDice = "dice";
inline constexpr auto TokenReachHome = "home";
inline constexpr auto GameStart = "start";
}  // namespace sounds

}  // namespace mg::snakesladders
