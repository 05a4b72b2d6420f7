#pragma once

#include "kit/table/table_records.h"

// kit/board_game is what Tic-Tac-Toe and Snakes and Ladders share on top of kit/table: the search, result, profile,
// settings and chat screens, and the events that drive them.
namespace mg::kit {

// As much of a player as the search screen shows.
struct RoomPlayer {
    WireText playerAvatarImgName;
    WireText playerID;
    WireText playerName;
};
MG_RECORD(RoomPlayer, playerAvatarImgName, playerID, playerName)

struct RoomJoinedData {
    std::vector<RoomPlayer> playersInRoomArray;
    WireText waitingTimerTime;
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    WireText uniqueTimeStampForRoom;
};
MG_RECORD(RoomJoinedData, playersInRoomArray, waitingTimerTime, gameEntryFee, gamePrizeAmount, uniqueTimeStampForRoom)

struct PlayerWinData {
    int rank = 0;
    int score = 0;
    int prize = 0;
    bool disposedValue = false;
};
MG_RECORD(PlayerWinData, rank, score, prize, disposedValue)

struct SkipsData {
    WireText playerID;
    WireText skipChances;  // turns missed so far
};
MG_RECORD(SkipsData, playerID, skipChances)

struct WinData {
    WireText rank;  // "Rank 1"
    WireText image;
    float price = 0;
};
MG_RECORD(WinData, rank, image, price)

struct GameOverData {
    bool isWon = false;
    WireText rank;
    WireText myScore;
    WinData playerWonAmount;
    WireText playerID;
    WireText playerName;
    WireText playerAvatarImgName;
    WireText roomID;
    WireText noOfPlayers;
    WireText gameMode;
    bool isGameTied = false;
    bool isPlayerLeft = false;
    bool disposedValue = false;
};
MG_RECORD(GameOverData, isWon, rank, myScore, playerWonAmount, playerID, playerName, playerAvatarImgName, roomID,
          noOfPlayers, gameMode, isGameTied, isPlayerLeft, disposedValue)

struct ChatAndEmojiData {
    std::string playerID;
    std::string roomID;
    std::string authToken;
    std::string playerName;
    std::string chatType;  // "text", "emoji" or "predefchat"
    std::string chatData;
    std::string timeStamp;
    int emojieIndex = -1;
    std::string preDefChat;
    bool disposedValue = false;
};
MG_RECORD(ChatAndEmojiData, playerID, roomID, authToken, playerName, chatType, chatData, timeStamp, emojieIndex,
          preDefChat, disposedValue)

}  // namespace mg::kit
