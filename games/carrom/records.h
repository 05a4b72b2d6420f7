/*
 * Defines the records that carry the game between server and client as JSON: the board, joining,
 * turns and the end. Each struct is followed by an MG_RECORD list that repeats its field names,
 * and the two have to be kept in step. The names stand for the wire's keys, so their uneven
 * spelling and capitals matter. Smaller records are defined before the ones that hold them by
 * value. Numbers start at zero and flags at false, so a fresh record looks the same as one filled
 * with zeros.
 */
#pragma once

#include "platform/json/record.h"

namespace mg::carrom {

// The board. Places are in board coordinates, the same for both players.

struct CoinData {
    float positionX = 0;
    float positionY = 0;
    // Identifies the piece; the potting, queen and penalty records carry a cid as well.
    int cid = 0;
    WireText color;
    bool isPocketed = false;
};
MG_RECORD(CoinData, positionX, positionY, cid, color, isPocketed)

// Whether two lists have every piece in the same pocket or at the same place, as far as the wire's numbers tell.
bool isSameBoard(const std::vector<CoinData>& some, const std::vector<CoinData>& others);

// Serves both as a message of its own, for a released shot, and as a part of PreTempData and
// PlayerDetails.
struct StrikerData {
    float forcex = 0;
    float forcey = 0;
    WireText roomID;
    float positionX = 0;
    WireText playerID;
    float positionY = 0;
    int cid = 0;
    WireText color;
};
MG_RECORD(StrikerData, forcex, forcey, roomID, positionX, playerID, positionY, cid, color)

struct SliderStrikerPos {
    WireText roomID;
    WireText playerID;
    // A single number, where StrikerData and StrikerPos give an x and y pair.
    float strikerPosistion = 0;
};
MG_RECORD(SliderStrikerPos, roomID, playerID, strikerPosistion)

struct PottingData {
    // Spelled roomId and playerId here, but roomID and playerID in StrikerData and Endturn. JSON
    // keys are case-sensitive, so the spellings can't be evened out on this side alone.
    WireText roomId;
    WireText playerId;
    int cid = 0;
    float positionX = 0;
    float positionY = 0;
    int index = 0;
    WireText turnId;
};
MG_RECORD(PottingData, roomId, playerId, cid, positionX, positionY, index, turnId)

struct Endturn {
    WireText playerID;
    WireText roomID;
    // The whole list of pieces comes with the end of a turn, in the same form as at the pre-start,
    // so isSameBoard can compare such lists.
    std::vector<CoinData> coins;
    float StrikerPosx = 0;
    float StrikerPosy = 0;
};
MG_RECORD(Endturn, playerID, roomID, coins, StrikerPosx, StrikerPosy)

struct PreTempData {
    StrikerData strikerData;
    // Two lists of the same type sit side by side here, so mixing them up would still compile.
    std::vector<CoinData> coins;
    std::vector<CoinData> PreTempPottingCoins;
};
MG_RECORD(PreTempData, strikerData, coins, PreTempPottingCoins)

struct QueenDetails {
    int cid = 0;
    WireText roomId;
    WireText playerID;
    bool gmeDam = false;  // the seat holds the queen; false: it goes back to this place
    // The place matters when gmeDam is false, as the queen then goes back to it.
    float positionX = 0;
    float positionY = 0;
};
MG_RECORD(QueenDetails, cid, roomId, playerID, gmeDam, positionX, positionY)

struct CoinPottedPenality {
    int cid = 0;
    WireText roomId;
    WireText playerID;
    // There is no flag here as in QueenDetails: the record gives just the piece, the player and a
    // place.
    float positionX = 0;
    float positionY = 0;
};
MG_RECORD(CoinPottedPenality, cid, roomId, playerID, positionX, positionY)

// Joining. Of what the server sends, only the keys that are read are declared.

struct AuthData {
    WireText playerID;
    WireText roomID;
    WireText authToken;
};
MG_RECORD(AuthData, playerID, roomID, authToken)

struct JoinData {
    WireText playerID;
    WireText playerName;
    WireText playerAvatarImgName;
    bool developerMode = false;
    WireText gameContestID;
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    int gameMaxPlayerLimit = 0;
    // A number here, while the pre-start and reconnection records carry gameMaxAutoplayChances as
    // text. The same goes for coinsCount, which is an int here and text in PreStartGameData.
    int roomMaxAutoplayChances = 0;
    WireText authToken;
    WireText gameID;
    WireText gamePlatform;
    WireText gameMode;
    WireText roomID;
    WireText matchID;
    bool isGroupContest = false;
    float waitingTimerTime = 0;
    int RoomMaxPlayerCount = 0;
    bool underArm = false;
    int coinsCount = 0;
    // Kept as raw JSON, so whoever reads it has to check its shape first.
    Json RankWiseWinningAmount;
};
MG_RECORD(JoinData, playerID, playerName, playerAvatarImgName, developerMode, gameContestID, gameEntryFee,
          gamePrizeAmount, gameMaxPlayerLimit, roomMaxAutoplayChances, authToken, gameID, gamePlatform, gameMode,
          roomID, matchID, isGroupContest, waitingTimerTime, RoomMaxPlayerCount, underArm, coinsCount,
          RankWiseWinningAmount)

struct PlayerProfile {
    // The profile card paints "W" as won and any other value as lost, and shows five at most even
    // if the list is longer.
    std::vector<WireText> lastFiveGameStatus;
    int TotalGames = 0;
    // Text that the card shows as it comes, unlike TotalGames, which is a number and is converted
    // first.
    WireText winingPercetage;
    WireText doj;
};
MG_RECORD(PlayerProfile, lastFiveGameStatus, TotalGames, winingPercetage, doj)

struct PlayerDetails {
    // Text here but an int in CoinCollectedData; Player::SetCoinData takes text, so that count has
    // to be converted for it.
    WireText collectedCoinsCount;
    WireText color;
    // Seats finds a player by this ID and takes an empty one as a free seat.
    WireText playerID;
    // The total missed so far: Player::MissChance colours that many markers from the left index
    // up.
    int skipChances = 0;
    PlayerProfile playerProfile;
    WireText playerAvatarImgName;
    WireText playerName;
    WireText walletAmount;
    StrikerData strikerData;
};
MG_RECORD(PlayerDetails, collectedCoinsCount, color, playerID, skipChances, playerProfile, playerAvatarImgName,
          playerName, walletAmount, strikerData)

struct UsersDetails {
    // The list is called playersInRoomArray here and playersInRoom in the pre-start and
    // reconnection records.
    std::vector<PlayerDetails> playersInRoomArray;
    float waitingTimerTime = 0;
    WireText uniqueTimeStampForRoom;
};
MG_RECORD(UsersDetails, playersInRoomArray, waitingTimerTime, uniqueTimeStampForRoom)

struct PreStartGameData {
    std::vector<PlayerDetails> playersInRoom;
    WireText gameMaxAutoplayChances;
    WireText uniqueTimeStampForRoom;
    WireText gamePrizeAmount;
    WireText gameStartTime;
    WireText coinsCount;
    bool underArm = false;
    std::vector<CoinData> coins;
};
MG_RECORD(PreStartGameData, playersInRoom, gameMaxAutoplayChances, uniqueTimeStampForRoom, gamePrizeAmount,
          gameStartTime, coinsCount, underArm, coins)

struct Queen {
    WireText playerID;
    bool isQueen = false;
};
MG_RECORD(Queen, playerID, isQueen)

struct ReconnectionGameData {
    std::vector<PlayerDetails> playersInRoom;
    WireText gameMaxAutoplayChances;
    WireText uniqueTimeStampForRoom;
    WireText gamePrizeAmount;
    // An ID to be looked up among the seats; Seats::find gives null when it is empty or unknown.
    WireText currentTurnPlayer;
    WireText currentTurnTimerTimeStamp;
    // Not a plain list as in PreStartGameData: the pieces are one level deeper, at coins.coins,
    // next to the striker's data.
    PreTempData coins;
    // May hold nothing, so it has to be tested before it is read; the inner isQueen flag is a
    // separate question.
    std::optional<Queen> queen;
};
MG_RECORD(ReconnectionGameData, playersInRoom, gameMaxAutoplayChances, uniqueTimeStampForRoom, gamePrizeAmount,
          currentTurnPlayer, currentTurnTimerTimeStamp, coins, queen)

// Turns and seats

struct StrikerPos {
    float positionX = 0;
    float positionY = 0;
};
MG_RECORD(StrikerPos, positionX, positionY)

struct CurrentTurn {
    WireText turnPlayerID;
    // Player::showTimeLeft wants a fraction, so seconds have to be divided by a duration. This one
    // starts at 0, and 0 divided by 0 would give NaN, not an empty ring.
    float turnTimerDuration = 0;
    float turnTimerCurrentSeconds = 0;
    StrikerPos strikerPosition;
};
MG_RECORD(CurrentTurn, turnPlayerID, turnTimerDuration, turnTimerCurrentSeconds, strikerPosition)

struct MissChance {
    // Shares its name with Player::MissChance; inside Player the plain name means the method, not
    // this record.
    WireText playerID;
    int skipChances = 0;
};
MG_RECORD(MissChance, playerID, skipChances)

struct CoinCollectedData {
    WireText playerID;
    int count = 0;
};
MG_RECORD(CoinCollectedData, playerID, count)

struct ChatData {
    WireText playerID;
    WireText roomID;
    WireText authToken;
    WireText playerName;
    WireText chatType;
    WireText chatData;
    WireText timeStamp;
    int emojieIndex = 0;
};
MG_RECORD(ChatData, playerID, roomID, authToken, playerName, chatType, chatData, timeStamp, emojieIndex)

// The end

struct LeaveGameData {
    WireText roomID;
    WireText playerID;
};
MG_RECORD(LeaveGameData, roomID, playerID)

struct playerWonData {
    WireText rank;
    WireText image;
    float price = 0;
};
MG_RECORD(playerWonData, rank, image, price)

struct PlayerWinData {
    bool isWon = false;
    WireText rank;
    WireText playerID;
    // Empty when no amount came with the result, so test it before reading rank, image or price.
    std::optional<playerWonData> playerWonAmount;
    WireText playerName;
    // Comes as text, unlike isWon and isGameTied, which are real flags.
    WireText isPlayerLeft;
    bool isGameTied = false;
};
MG_RECORD(PlayerWinData, isWon, rank, playerID, playerWonAmount, playerName, isPlayerLeft, isGameTied)

}  // namespace mg::carrom
