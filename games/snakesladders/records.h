/*
 * Defines the records exchanged with the game server. JoinGameData goes out when the player joins;
 * GameData brings the whole match with its players and their tokens, and the smaller records tell
 * of single steps such as a turn, a roll or a move. MG_RECORD lists the fields of each struct a
 * second time, so a field that is added or renamed has to be changed in both places. Odd spellings
 * belong to the field names and must match wherever they are used.
 */
#pragma once

#include "kit/board_game/board_records.h"

namespace mg::snakesladders {

// Filled in two stages: the session's common part first, then the fields that
// NetworkManager::joinRecord sets for this game.
struct JoinGameData {
    WireText playerID;
    WireText playerName;
    WireText playerAvatarImgName;
    bool developerMode = false;
    WireText gameContestID;
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    int gameMaxPlayerLimit = 0;
    // The two autoplay limits are text here, so joinRecord converts its integer constants;
    // noOfTokenPerPlayer and the score points stay numbers.
    WireText roomMaxAutoplayChances;
    WireText gameMaxAutoplayChances;
    WireText serverURL;
    WireText authToken;
    WireText gameID;
    WireText gamePlatform;
    WireText gameMode;
    int noOfTokenPerPlayer = 0;
    float timerModeTimeDuration = 0;
    int noOfMovesEachPlayerInitiallyHave = 0;
    int homeReachingScoreAdditionalPoint = 0;
    int tokenKillScoreAdditionalPoint = 0;
    WireText joinID;
    WireText roomID;
    WireText matchID;
    bool isGroupContest = false;
    Json RankWiseWinningAmount;
    float waitingTimerTime = 0;
    int RoomMaxPlayerCount = 0;
    WireText joinGameReason;
    bool disposedValue = false;
};
MG_RECORD(JoinGameData, playerID, playerName, playerAvatarImgName, developerMode, gameContestID, gameEntryFee,
          gamePrizeAmount, gameMaxPlayerLimit, roomMaxAutoplayChances, gameMaxAutoplayChances, serverURL, authToken,
          gameID, gamePlatform, gameMode, noOfTokenPerPlayer, timerModeTimeDuration, noOfMovesEachPlayerInitiallyHave,
          homeReachingScoreAdditionalPoint, tokenKillScoreAdditionalPoint, joinID, roomID, matchID, isGroupContest,
          RankWiseWinningAmount, waitingTimerTime, RoomMaxPlayerCount, joinGameReason, disposedValue)

struct RollDiceData {
    std::string roomID;
    std::string playerID;
    // A number here, whereas TurnData carries its die value as text that has to be parsed.
    int diceValue = 0;
    std::string authToken;
    bool disposedValue = false;
};
MG_RECORD(RollDiceData, roomID, playerID, diceValue, authToken, disposedValue)

struct TokensData {
    // The same record describes a token in a snapshot, a token that may be picked and a token that
    // moves. Cell numbers are one above the indices of the board's path: a token arriving at index
    // 0 reports cell 1.
    std::string tokenID;  // unique among one player's tokens
    std::string playerID;
    std::string roomID;
    std::string tokenStatus;
    std::string tokenPosition;  // a cell number from 1; "0" is the base
    std::string tokenPreviosPosition;
    std::string authToken;
    bool disposedValue = false;
    bool isTokenOpen = false;
    std::string myScore;      // the owner's, after the move
    std::string currentMove;  // the owner's moves left
};
MG_RECORD(TokensData, tokenID, playerID, roomID, tokenStatus, tokenPosition, tokenPreviosPosition, authToken,
          disposedValue, isTokenOpen, myScore, currentMove)

struct MovableTokenData {
    // Holds whole token records, not just their IDs.
    std::vector<TokensData> movableTokkenArray;
};
MG_RECORD(MovableTokenData, movableTokkenArray)

struct PlayerData {
    WireText playerAvatarImgName;
    WireText playerID;
    WireText playerName;
    WireText playerScore;
    WireText skipChances;
    WireText joinOrderofPlayer;
    std::optional<kit::PlayerProfileInfoData> playerProfile;
    // May not hold more tokens than the seat has, or Players::SetupToken throws. An empty list
    // leaves the seat without tokens.
    std::vector<TokensData> myTokens;
    // Shown only in the mode that keeps a score.
    WireText myScore;
    WireText currentMove;
    bool disposedValue = false;
};
MG_RECORD(PlayerData, playerAvatarImgName, playerID, playerName, playerScore, skipChances, joinOrderofPlayer,
          playerProfile, myTokens, myScore, currentMove, disposedValue)

// A snapshot of the whole match.
struct GameData {
    // Serves for a start, a reconnect and a sync alike; the event it comes with decides which
    // flags change.
    WireText roomID;
    WireText gameMode;
    WireText gameState;
    WireText noOfTokensPerPlayer;
    WireText noOfMovesEachPlayerInitiallyHave;
    WireText roomMaxAutoplayChances;
    WireText timerModeTimerDuration;
    std::vector<PlayerData> playersInRoom;
    std::vector<kit::PlayerWinData> playerWinData;
    WireText currentTurnTimerTimeStamp;
    WireText gamePrizeAmount;
    WireText uniqueTimeStampForRoom;
    bool disposedValue = false;
};
MG_RECORD(GameData, roomID, gameMode, gameState, noOfTokensPerPlayer, noOfMovesEachPlayerInitiallyHave,
          roomMaxAutoplayChances, timerModeTimerDuration, playersInRoom, playerWinData, currentTurnTimerTimeStamp,
          gamePrizeAmount, uniqueTimeStampForRoom, disposedValue)

struct TurnData {
    WireText turnPlayerID;
    // Counted from the arrival of the message, and parsed as a float, so fractions of a second
    // count.
    WireText turnTimerCurrentSeconds;
    WireText currentDiceValue;
    // Tells a turn that waits for the roll from one that waits for a pick, which decides whether
    // stored MyTurnData still fits.
    bool IsDiceClicked = false;
};
MG_RECORD(TurnData, turnPlayerID, turnTimerCurrentSeconds, currentDiceValue, IsDiceClicked)

struct MyTurnData {
    WireText playerID;
    // Matches a turn whose die has been rolled, while isDiceActive matches one whose die has not.
    bool aretokenActive = false;  // a token is to be picked
    bool isDiceActive = false;
};
MG_RECORD(MyTurnData, playerID, aretokenActive, isDiceActive)

struct PlayerMovesData {
    WireText playerID;
    WireText currentMove;  // moves left
};
MG_RECORD(PlayerMovesData, playerID, currentMove)

struct UpdatePointData {
    WireText message;
    bool isSnake = false;  // points were lost
};
MG_RECORD(UpdatePointData, message, isSnake)

}  // namespace mg::snakesladders
