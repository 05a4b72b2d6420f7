/*
 * Holds the records that pass between the game and its server: the join, the taps, and what comes
 * back as snapshots, turns, moves and the winning line. Cells serves the snapshot, the move, the
 * winning line and the tap alike, and PlayerData fills a seat through Players::sit. An MG_RECORD
 * after each struct lists its fields again, so a field that is added or renamed has to change in
 * both places.
 */
#pragma once

#include "kit/board_game/board_records.h"

namespace mg::tictactoe {

struct JoinGameData {
    WireText playerID;
    WireText playerName;
    WireText playerAvatarImgName;
    bool developerMode = false;
    WireText gameContestID;
    // The amounts and auto-play chances are WireText, while the limits, the board size and the
    // line length are plain numbers.
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    int gameMaxPlayerLimit = 0;
    WireText roomMaxAutoplayChances;
    WireText gameMaxAutoplayChances;
    WireText authToken;
    WireText gameID;
    WireText gamePlatform;
    WireText gameMode;
    WireText joinID;
    WireText roomID;
    WireText matchID;
    bool isGroupContest = false;
    Json RankWiseWinningAmount;
    float waitingTimerTime = 0;
    int RoomMaxPlayerCount = 0;
    WireText joinGameReason;
    int winningLineCellCount = 0;
    int boardSize = 0;
    bool isExpandBoard = false;
    bool disposedValue = false;
};
MG_RECORD(JoinGameData, playerID, playerName, playerAvatarImgName, developerMode, gameContestID, gameEntryFee,
          gamePrizeAmount, gameMaxPlayerLimit, roomMaxAutoplayChances, gameMaxAutoplayChances, authToken, gameID,
          gamePlatform, gameMode, joinID, roomID, matchID, isGroupContest, RankWiseWinningAmount, waitingTimerTime,
          RoomMaxPlayerCount, joinGameReason, winningLineCellCount, boardSize, isExpandBoard, disposedValue)

// A cell of a board from the server, or the one that the player taps.
struct Cells {
    // SignElement::isAt matches on this pair, so a cell can be found by its coordinates whatever
    // its place in a list.
    int row = 0;
    int col = 0;
    WireText sign;  // "X", or anything else for a nought
    WireText playerID;
    WireText auth;  // the token, in a tap
    WireText roomID;
    // SignElement::setSign shows a mark and locks the cell only if this is true; with false, even
    // sign "X" draws nothing.
    bool isCellClicked = false;
    bool disposedValue = false;
};
MG_RECORD(Cells, row, col, sign, playerID, auth, roomID, isCellClicked, disposedValue)

struct PlayerData {
    WireText playerAvatarImgName;
    WireText playerID;
    // Text and not a bool: a test for emptiness would take a word such as "false" for a yes.
    WireText isPlayerLeft;
    WireText sign;
    WireText playerName;
    WireText roomID;
    WireText skipChances;
    WireText walletAmount;
    // May be absent, so check it before reading through it.
    std::optional<kit::PlayerProfileInfoData> playerProfile;
    bool disposedValue = false;
};
MG_RECORD(PlayerData, playerAvatarImgName, playerID, isPlayerLeft, sign, playerName, roomID, skipChances, walletAmount,
          playerProfile, disposedValue)

// A snapshot of the whole match.
struct GameData {
    WireText roomID;
    WireText gameMode;
    WireText gameState;
    WireText roomMaxAutoplayChances;
    WireText timerModeTimerDuration;
    std::vector<PlayerData> playersInRoom;
    std::vector<kit::PlayerWinData> playerWinData;
    // TurnClock::resume works on the seconds left as a number: 4 start its clock at 3, and 10
    // start it at 5, a full ring.
    WireText currentTurnTimerTimeStamp;  // seconds left in the turn
    WireText gamePrizeAmount;
    WireText uniqueTimeStampForRoom;
    int gameStartTime = 0;  // seconds until play begins
    int winningLineCellCount = 0;
    std::vector<Cells> gameBoardPaths;
    bool disposedValue = false;
};
MG_RECORD(GameData, roomID, gameMode, gameState, roomMaxAutoplayChances, timerModeTimerDuration, playersInRoom,
          playerWinData, currentTurnTimerTimeStamp, gamePrizeAmount, uniqueTimeStampForRoom, gameStartTime,
          winningLineCellCount, gameBoardPaths, disposedValue)

struct TurnData {
    WireText turnPlayerID;
    WireText turnTimerCurrentSeconds;
};
MG_RECORD(TurnData, turnPlayerID, turnTimerCurrentSeconds)

struct OnCellClickCellsData {
    std::vector<Cells> gameBoardPaths;  // the whole board, in the snapshot's order
};
MG_RECORD(OnCellClickCellsData, gameBoardPaths)

struct OnSendWinningLineData {
    std::vector<Cells> arrayOfLine;  // from one end to the other
    WireText direction;
};
MG_RECORD(OnSendWinningLineData, arrayOfLine, direction)

}  // namespace mg::tictactoe
