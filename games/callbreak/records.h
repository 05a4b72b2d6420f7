/*
 * Defines the records exchanged with the server, each a plain struct followed by an MG_RECORD line
 * that lists its fields. Handlers receive them ready filled, and toJson() turns them back for
 * joining and reporting. The same idea may be text in one record and a number in another, so the
 * types here decide where a value has to be parsed. Defaults matter, because a field that isn't
 * set keeps its own.
 */
#pragma once

#include "kit/table/table_records.h"

namespace mg::callbreak {

// A card is named by its `type`, the suit, and its `name`, the rank.
struct Cards {
    WireText name;
    WireText type;
    int priority = 0;
    bool can_move = false;
    bool isThrowed = false;  // it has left the hand
    int throwedPosition = 0;
    bool winCard = false;  // and its trick has been collected
    bool disposedValue = false;
};
// The list repeats the struct's field names, so a field that is added or renamed has to be changed
// in both places.
MG_RECORD(Cards, name, type, priority, can_move, isThrowed, throwedPosition, winCard, disposedValue)

struct JoinGameData {
    WireText playerID;
    WireText playerName;
    WireText playerAvatarImgName;
    Json cards;  // always null
    bool developerMode = false;
    WireText gameContestID;
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    int gameMaxPlayerLimit = 0;
    // Filled from TotalSkipPerPlayer, which this game sets to 4.
    int roomMaxAutoplayChances = 0;
    // The same number as totalRound below, here as text.
    WireText totalRounds;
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
    // Still 0 when joining before a first deal; later the round last set by a deal or a snapshot.
    int currentRound = 0;
    bool isGameTied = false;
    bool isPlayerLeft = false;
    int totalRound = 0;
    int isAutoChanceOver = 0;
    int isGameOver = 0;
    bool disposedValue = false;
};
MG_RECORD(JoinGameData, playerID, playerName, playerAvatarImgName, cards, developerMode, gameContestID, gameEntryFee,
          gamePrizeAmount, gameMaxPlayerLimit, roomMaxAutoplayChances, totalRounds, authToken, gameID, gamePlatform,
          gameMode, joinID, roomID, matchID, isGroupContest, RankWiseWinningAmount, waitingTimerTime,
          RoomMaxPlayerCount, joinGameReason, currentRound, isGameTied, isPlayerLeft, totalRound, isAutoChanceOver,
          isGameOver, disposedValue)

struct PlayerOnScreenData {
    WireText bottom;
    WireText right;
    WireText top;
    WireText left;
};
MG_RECORD(PlayerOnScreenData, bottom, right, top, left)

struct PlayerData {
    WireText playerAvatarImgName;
    WireText playerID;
    // Text here, though the join and result records hold a bool under the same name.
    WireText isPlayerLeft;
    WireText sign;
    WireText playerName;
    WireText roomID;
    WireText skipChances;
    WireText uniqueIDForRoom;
    int order = 0;
    // Put back on the seat together with points when a snapshot is restored.
    int bid = 0;
    int points = 0;  // tricks won in this round
    std::optional<PlayerOnScreenData> playersOnScreen;
    std::vector<Cards> cards;
    std::vector<Cards> canMoveCards;
    std::optional<Cards> lastThrowCard;
    std::optional<kit::PlayerProfileInfoData> playerProfile;
    bool disposedValue = false;
};
MG_RECORD(PlayerData, playerAvatarImgName, playerID, isPlayerLeft, sign, playerName, roomID, skipChances,
          uniqueIDForRoom, order, bid, points, playersOnScreen, cards, canMoveCards, lastThrowCard, playerProfile,
          disposedValue)

struct ReconnectTurnData {
    WireText playerID;
    // Whole seconds as a number, while TurnData sends its duration as text; both end up in the
    // same float countdown.
    int timeRemaining = 0;  // seconds
    bool enableBidSelection = false;
    std::vector<Cards> canMoveCards;
    bool disposedValue = false;
};
MG_RECORD(ReconnectTurnData, playerID, timeRemaining, enableBidSelection, canMoveCards, disposedValue)

// The room as it fills, as it is dealt to, or as a returning player finds it.
struct RoomJoinedData {
    std::vector<PlayerData> playersInRoomArray;
    // Needed in a snapshot, where its absence is refused with an exception. The handlers for a
    // filling room and for a deal don't read it.
    std::optional<ReconnectTurnData> playerTurn;
    WireText waitingTimerTime;
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    WireText uniqueTimeStampForRoom;
    // May be empty. A deal then counts as the round after the last one played, and a snapshot
    // leaves the current round as it was.
    WireText currentRound;
    WireText roomMaxAutoplayChances;
    int currentTurnTimer = 0;
    bool enableBidSelection = false;
    bool disposedValue = false;
};
MG_RECORD(RoomJoinedData, playersInRoomArray, playerTurn, waitingTimerTime, gameEntryFee, gamePrizeAmount,
          uniqueTimeStampForRoom, currentRound, roomMaxAutoplayChances, currentTurnTimer, enableBidSelection,
          disposedValue)

struct TurnData {
    WireText turnPlayerID;
    // Parsed to a float when the turn begins.
    WireText turnTimerDuration;  // seconds
    bool enableBidSelection = false;
    // Used only when the turn is the local player's and isn't for a bid.
    std::vector<Cards> canMoveCards;
    // A number to be echoed with the played card, unlike the flag of the same name in Cards.
    int winCard = 0;
};
MG_RECORD(TurnData, turnPlayerID, turnTimerDuration, enableBidSelection, canMoveCards, winCard)

struct BidData {
    std::string authToken;
    std::string roomID;
    std::string playerID;
    // Read for both a bid that a player made and one selected automatically; the event, not the
    // record, tells them apart.
    int bidValue = 0;
    int round = 0;
    bool disposedValue = false;
};
MG_RECORD(BidData, authToken, roomID, playerID, bidValue, round, disposedValue)

struct CardData {
    std::string authToken;
    std::string roomID;
    std::string playerID;
    std::string type;
    std::string name;
    int priority = 0;
    // Carries the number that came with the turn, kept meanwhile in GlobalParams::WinCard.
    int winCard = 0;
    bool isThrowed = false;
    bool disposedValue = false;
};
MG_RECORD(CardData, authToken, roomID, playerID, type, name, priority, winCard, isThrowed, disposedValue)

struct winCardData {
    WireText name;
    WireText type;
    WireText playerID;
    int points = 0;  // the winner's tricks, this one included
};
MG_RECORD(winCardData, name, type, playerID, points)

struct SkipsData {
    WireText playerID;
    // At 0 the player is out: an opponent's seat is marked at once, the local one after the
    // warning has been shown.
    int remainingAutoChances = 0;
};
MG_RECORD(SkipsData, playerID, remainingAutoChances)

struct RounData {
    // In the local player's last entry this is also taken as the number of rounds played.
    int round = 0;
    int bid = 0;
    float points = 0;
};
MG_RECORD(RounData, round, bid, points)

struct PlayerRoundData {
    WireText playerID;
    WireText playerAvatarImgName;
    // Order matters, as the last entry is read as the latest round. An empty list is skipped and
    // changes no count.
    std::vector<RounData> roundsDetail;
    float overallPoints = 0;
};
MG_RECORD(PlayerRoundData, playerID, playerAvatarImgName, roundsDetail, overallPoints)

struct RounHistoryData {
    // One row for each player; the local one is found by ID, so the order of the rows is free.
    std::vector<PlayerRoundData> playersInRoundArray;
};
MG_RECORD(RounHistoryData, playersInRoundArray)

struct GameOverData {
    // The end of a game brings a list of these, while a game that was already completed brings a
    // single one.
    bool isWon = false;
    int rank = 0;
    float myScore = 0;
    WireText playerWonAmount;
    WireText playerID;
    WireText playerName;
    WireText playerAvatarImgName;
    WireText roomID;
    WireText noOfPlayers;
    WireText gameMode;
    bool isGameTied = false;
    bool isPlayerLeft = false;
    WireText gameEntryFee;
    WireText gamePrizeAmount;
    bool disposedValue = false;
};
MG_RECORD(GameOverData, isWon, rank, myScore, playerWonAmount, playerID, playerName, playerAvatarImgName, roomID,
          noOfPlayers, gameMode, isGameTied, isPlayerLeft, gameEntryFee, gamePrizeAmount, disposedValue)

struct PingData {
    // The first three fields are filled by position when a ping is sent. They share one type, so
    // swapping them would still compile and send the values under the wrong names.
    WireText authToken;
    WireText roomID;
    WireText playerID;
    bool disposedValue = false;
};
MG_RECORD(PingData, authToken, roomID, playerID, disposedValue)

struct ReportData {
    // Begins with the player, not the token as PingData does, so values listed by position can't
    // be carried over from one to the other.
    std::string playerID;
    std::string roomID;
    std::string contestID;
    std::string authToken;
    std::string reportData;
    bool disposedValue = false;
};
MG_RECORD(ReportData, playerID, roomID, contestID, authToken, reportData, disposedValue)

}  // namespace mg::callbreak
