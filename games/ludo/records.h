/*
 * Defines the records that cross the wire and a few helpers for reading them. Each struct is
 * followed by an MG_RECORD line that repeats its members, and the two lists must be changed
 * together. Many values are WireText, which can be null; intOr() and floatOr() turn those into
 * numbers with a fallback. Lists marked Needed are read through required(), which throws if one is
 * absent. The same value can be text in one record and a number in another, so check both types
 * before copying between records.
 */
#pragma once

// What the client and the server exchange. Most numbers and flags travel as text.

#include "platform/base/numbers.h"
#include "platform/json/record.h"

namespace mg::ludo {

// A list that a handler cannot do without: read it through required().
template <class T>
using Needed = std::optional<std::vector<T>>;

// Returns a reference into the record, so the record must outlive its use. A list that is present
// but empty passes; an absent one throws, which ends the handler's work before it acts on half a
// record.
template <class T>
const T& required(const std::optional<T>& member) {
    if (!member) throw JsonError("a member of the record is missing");
    return *member;
}

// A number that a record may leave out, or send as null: then the value known already stands.
inline int intOr(const WireText& text, int known) {
    // Null and zero differ: with 5 known, null gives 5 but "0" gives 0.
    return text.isNull() ? known : parseInt(text);
}
inline float floatOr(const WireText& text, float known) {
    // The same rule as intOr(), for values with a fraction.
    return text.isNull() ? known : parseFloat(text);
}

// Gives the text form of a flag for members that are WireText. The words are capitalised, unlike
// JSON's own true and false.
inline std::string flagText(bool flag) {
    return flag ? "True" : "False";
}

// Seats and tokens

struct MyToken {
    // Compared as text by Player::findToken(), so two spellings of one number would not match.
    WireText tokenID;
    WireText playerID;
    WireText roomID;
    WireText tokenStatus;  // "atBase", "atRunning" or "atHome"
    int tokenPosition = 0;
    int currentIndex = 0;  // into the seat's path
    bool isAtSafePosition = false;
};
MG_RECORD(MyToken, tokenID, playerID, roomID, tokenStatus, tokenPosition, currentIndex, isAtSafePosition)

struct PlayerProfile {
    // Stays 0 if nothing sets it, and the card then shows "0".
    int TotalGames = 0;
    WireText winingPercetage;
    WireText doj;
    // Can hold more or fewer than five, despite the name: the profile card shows up to ten and
    // labels them by the number shown.
    std::vector<WireText> lastFiveGameStatus;  // "W" is a win
};
MG_RECORD(PlayerProfile, TotalGames, winingPercetage, doj, lastFiveGameStatus)

struct UserDetails {
    WireText playerID;
    WireText playerName;
    WireText playerImageID;
    // The order counts, since a token's currentIndex points into the path built from this list. An
    // id without a cell is skipped there, which moves later cells down by one.
    std::vector<int> myPath;  // cell ids
    int baseID = 0;           // the start cell: 1, 14, 27 or 40
    // When set, Player::ReconnectionPlayer() stops after the score and leaves the token records
    // unread.
    bool isPlayerLeft = false;
    // The number of chances that keep their colour: with three on show and 1 here, the second and
    // third are recoloured.
    int currentAutoplayChances = 0;
    int rank = 0;
    // Paired with the seat's tokens by position when the player is seated, but by tokenID on a
    // reconnection.
    std::vector<MyToken> myTokens;
    WireText roomID;
    WireText socketID;
    bool isWaitingTimerStarted = false;
    int previousDiceVal = 0;
    // A number here but text in ScoreDataModel; Player::AddScore() takes text, so this one is
    // converted first.
    int score = 0;
    int currentMovesLeft = 0;
    // A record within a record, so PlayerProfile has to be defined above.
    PlayerProfile playerProfile;
};
MG_RECORD(UserDetails, playerID, playerName, playerImageID, myPath, baseID, isPlayerLeft, currentAutoplayChances, rank,
          myTokens, roomID, socketID, isWaitingTimerStarted, previousDiceVal, score, currentMovesLeft, playerProfile)

// Outgoing

struct JoiningDetails {
    WireText playerID;
    WireText playerName;
    WireText playerImageID;
    // Text here but a number in UserDetails, as is rank; isPlayerLeft is likewise text here and a
    // flag there.
    WireText baseID;
    WireText currentDiceNo;
    WireText isPlayerLeft;
    WireText currentAutoplayChances;
    WireText roomMaxAutoplayChances;
    WireText authToken;
    WireText rank;
    std::vector<MyToken> myTokens;
    std::vector<int> myPath;
    WireText roomID;
    WireText gameWinAmount;
    WireText gameJoinAmount;
    // Held as raw Json, with no record type to describe its shape.
    Json rankWiseWinningAmount;
    WireText roomMaxPlayerCount;
    WireText waitingTimerDuration;
    WireText isWaitingTimerStarted;
    WireText socketID;
    WireText isStart;
    WireText gameMode;
    WireText timerModeTimerDuration;
    WireText noOfTokensPerPlayer;
    WireText noOfMovesEachPlayerInitiallyHave;
    WireText devModeEnabled;
    WireText homeReachingScoreAdditionalPoints;
    WireText tokenKillingScoreAdditionalPoints;
    WireText join_id;
    WireText match_id;
    // This and contestId are separate members, so setting one leaves the other as it was.
    WireText contest_id;
    WireText contestId;
    // A real flag, unlike isPlayerLeft and isStart above, which are text and need flagText() or
    // the like.
    bool isGroupContest = false;
    WireText tournamentID;
    WireText roundCount;
    WireText roundStartTime;
    WireText roundEndTime;
    WireText currentRoundName;
    bool isTournament = false;
    bool isauthVerified = false;
    bool istournmantCancelVerified = false;
};
MG_RECORD(JoiningDetails, playerID, playerName, playerImageID, baseID, currentDiceNo, isPlayerLeft,
          currentAutoplayChances, roomMaxAutoplayChances, authToken, rank, myTokens, myPath, roomID, gameWinAmount,
          gameJoinAmount, rankWiseWinningAmount, roomMaxPlayerCount, waitingTimerDuration, isWaitingTimerStarted,
          socketID, isStart, gameMode, timerModeTimerDuration, noOfTokensPerPlayer, noOfMovesEachPlayerInitiallyHave,
          devModeEnabled, homeReachingScoreAdditionalPoints, tokenKillingScoreAdditionalPoints, join_id, match_id,
          contest_id, contestId, isGroupContest, tournamentID, roundCount, roundStartTime, roundEndTime,
          currentRoundName, isTournament, isauthVerified, istournmantCancelVerified)

struct TokenEmit {
    // Names the token by id and carries no target cell or index.
    WireText playerID;
    WireText roomID;
    WireText tokenID;
    WireText authToken;
};
MG_RECORD(TokenEmit, playerID, roomID, tokenID, authToken)

struct LeaveGame {
    // The same as TokenEmit without the token: leaving concerns the whole player.
    WireText playerID;
    WireText roomID;
    WireText authToken;
};
MG_RECORD(LeaveGame, playerID, roomID, authToken)

struct LogsError {
    WireText roomID;
    WireText playerID;
    WireText methodName;
    WireText output;
    // What sets this record apart from CatchError, which has the other five members but nothing to
    // compare the output with.
    WireText expectedOutput;
    WireText authToken;
};
MG_RECORD(LogsError, roomID, playerID, methodName, output, expectedOutput, authToken)

struct CatchError {
    WireText roomID;
    WireText playerID;
    WireText methodName;
    WireText output;
    WireText authToken;
};
MG_RECORD(CatchError, roomID, playerID, methodName, output, authToken)

// Both ways

struct Dice_Data {
    // Serves both directions, so a change made for sending also changes what is read.
    WireText playerID;
    WireText roomID;
    WireText diceValue;
    WireText authToken;
};
MG_RECORD(Dice_Data, playerID, roomID, diceValue, authToken)

struct ChatModel {
    WireText playerID;
    WireText roomID;
    WireText playerName;
    WireText chatType;  // "emoji" or "text"
    WireText data;
    WireText timeStamp;
    WireText authToken;
};
MG_RECORD(ChatModel, playerID, roomID, playerName, chatType, data, timeStamp, authToken)

// Incoming

struct UsersDetails {
    // Named differently from playersInRoom in the records below, though both hold UserDetails.
    Needed<UserDetails> playersInRoomList;
    WireText waitingTimerTime;
};
MG_RECORD(UsersDetails, playersInRoomList, waitingTimerTime)

struct StartGameModel {
    // The settings in this record are text, so a null one can be told from a zero and can leave
    // the known value standing.
    WireText roomID;
    WireText gameMode;
    WireText noOfTokensPerPlayer;
    WireText noOfMovesEachPlayerInitiallyHave;
    WireText roomMaxAutoplayChances;
    WireText timerModeTimerDuration;
    Needed<UserDetails> playersInRoom;
};
MG_RECORD(StartGameModel, roomID, gameMode, noOfTokensPerPlayer, noOfMovesEachPlayerInitiallyHave,
          roomMaxAutoplayChances, timerModeTimerDuration, playersInRoom)

struct CurrentTurnObject {
    WireText turnPlayerID;
    WireText turnPlayerName;
    WireText turnTimerDuration;
    WireText turnTimerCurrentSeconds;
    WireText currentDiceValue;  // what this turn's roll will show
    // The spelling has to match the MG_RECORD line below. Reconnection holds a similar value under
    // another name, turnPlayerPreviosDiceNo.
    WireText previosDiceVal;
    WireText previousTurnId;
    std::optional<bool> isDiceRolled;  // unknown, as false, where a record sends it as null
    WireText currentAutoplayChances;
    WireText maxAutoplayChances;
    WireText hasConsecutiveSixCount;
    WireText autoTokenMove;
    WireText aretokenActive;
    WireText isDiceActive;
};
MG_RECORD(CurrentTurnObject, turnPlayerID, turnPlayerName, turnTimerDuration, turnTimerCurrentSeconds, currentDiceValue,
          previosDiceVal, previousTurnId, isDiceRolled, currentAutoplayChances, maxAutoplayChances,
          hasConsecutiveSixCount, autoTokenMove, aretokenActive, isDiceActive)

struct ReceivedTokenData {
    // Optional, so that a missing token is not mistaken for a default one at index 0. required()
    // accepts it too, since it takes an optional of any type.
    std::optional<MyToken> token;
    WireText isAutoPlayToken;
};
MG_RECORD(ReceivedTokenData, token, isAutoPlayToken)

struct MovableTokensData {
    WireText roomID;
    WireText currentTurnPlayerID;
    // Empty and absent mean different things: an empty list says that no token is listed as
    // movable, while an absent one makes required() throw.
    Needed<MyToken> movableTokkenArray;
};
MG_RECORD(MovableTokensData, roomID, currentTurnPlayerID, movableTokkenArray)

struct GameState {
    WireText turnPlayerID;
    WireText currentTurnTimerTime;
    // A plain vector and not Needed, so required() cannot be used on it, and an empty list does
    // not tell whether one was sent.
    std::vector<UserDetails> playersInRoom;
    WireText currentWaitingTimerTime;
};
MG_RECORD(GameState, turnPlayerID, currentTurnTimerTime, playersInRoom, currentWaitingTimerTime)

struct AutoplayChances {
    WireText playerID;
    // Text here, while Player::chanceMiss() takes an int, so it has to be parsed on the way.
    WireText currentAutoplayChances;
};
MG_RECORD(AutoplayChances, playerID, currentAutoplayChances)

struct Rankdata {
    WireText playerID;
    WireText roomID;
    // Player::rankStatus() takes an int and builds the medal's picture name from it: 2 gives
    // "pictures/medal2".
    WireText rank;
};
MG_RECORD(Rankdata, playerID, roomID, rank)

struct ScoreDataModel {
    WireText roomID;
    WireText playerID;
    // Already text, as Player::AddScore() wants it.
    WireText score;
    WireText isKllScore;
    WireText isHomeScore;
};
MG_RECORD(ScoreDataModel, roomID, playerID, score, isKllScore, isHomeScore)

struct MovesDataModel {
    WireText roomID;
    WireText playerID;
    WireText remainingMoves;
};
MG_RECORD(MovesDataModel, roomID, playerID, remainingMoves)

struct OpponentDiceValueModel {
    WireText roomID;
    WireText playerID;
    WireText opponetDiceValue;
};
MG_RECORD(OpponentDiceValueModel, roomID, playerID, opponetDiceValue)

struct Point_Data {
    WireText playerID;
    WireText roomID;
    WireText value;
};
MG_RECORD(Point_Data, playerID, roomID, value)

struct TimeData {
    // One moment split into parts, each of them text to be parsed by itself. No member names a
    // time zone.
    WireText date;
    WireText month;
    WireText year;
    WireText hour;
    WireText minute;
    WireText seconds;
    WireText milliSeconds;
};
MG_RECORD(TimeData, date, month, year, hour, minute, seconds, milliSeconds)

struct Reconnection {
    // The players' own state is in this list, in the form that Player::ReconnectionPlayer() takes
    // one at a time; the members after it describe the turn and the game as a whole.
    Needed<UserDetails> playersInRoom;
    WireText currentTurnPlayerID;
    WireText turnTimerMaxTime;
    WireText currentTurnTimerSeconds;
    WireText waitingTimerCurrentSeconds;
    WireText currentAutoplayChances;
    WireText maxAutoplayChances;
    WireText diceRollingDisabled;
    WireText isGameStarted;
    WireText diceEnabled;
    WireText tokenEnabled;
    WireText autoTokenMove;
    WireText currentDiceNo;
    WireText turnPlayerPreviosDiceNo;
    WireText gameMode;
    WireText timerModeRemainingTime;
    WireText timerModeDuration;
    WireText contestCancelled;
    WireText previousTurnId;
    std::optional<bool> isDiceRolled;  // unknown, as false, where a record sends it as null
};
MG_RECORD(Reconnection, playersInRoom, currentTurnPlayerID, turnTimerMaxTime, currentTurnTimerSeconds,
          waitingTimerCurrentSeconds, currentAutoplayChances, maxAutoplayChances, diceRollingDisabled, isGameStarted,
          diceEnabled, tokenEnabled, autoTokenMove, currentDiceNo, turnPlayerPreviosDiceNo, gameMode,
          timerModeRemainingTime, timerModeDuration, contestCancelled, previousTurnId, isDiceRolled)

struct WaitingReconnectionModel {
    WireText roomID;
    WireText playerID;
    // Waiting time and game settings come here without a list of players, unlike in Reconnection.
    WireText currentWaitingTimerTime;
    WireText maxWaitingTimerTime;
    WireText gameMode;
    WireText noOfTokensPerPlayer;
    WireText noOfMovesEachPlayerInitiallyHave;
    WireText roomMaxAutoplayChances;
    WireText timerModeTimerDuration;
    WireText isGameStarted;
    WireText contestCancelled;
};
MG_RECORD(WaitingReconnectionModel, roomID, playerID, currentWaitingTimerTime, maxWaitingTimerTime, gameMode,
          noOfTokensPerPlayer, noOfMovesEachPlayerInitiallyHave, roomMaxAutoplayChances, timerModeTimerDuration,
          isGameStarted, contestCancelled)

struct PlayerWonAmount {
    WireText rank;
    WireText image;
    // Sent as a number, while the rank beside it is text.
    float price = 0;
};
MG_RECORD(PlayerWonAmount, rank, image, price)

struct PlayerWin {
    bool isWon = false;
    bool isGameTied = false;
    // playerWonAmount has a rank of its own, as text; nothing in the record keeps the two equal.
    int rank = 0;
    PlayerWonAmount playerWonAmount;
    WireText playerID;
    WireText playerImageID;
    WireText playerName;
    bool isPlayerLeft = false;
    WireText roomID;
    WireText score;
    bool isTournament = false;
    WireText tournamentID;
    WireText roundCount;
    WireText responseFromTournamentApi;
    WireText tournamentNextRoundName;
};
MG_RECORD(PlayerWin, isWon, isGameTied, rank, playerWonAmount, playerID, playerImageID, playerName, isPlayerLeft,
          roomID, score, isTournament, tournamentID, roundCount, responseFromTournamentApi, tournamentNextRoundName)

struct PlayersWinData {
    // The tournament members below also occur in each entry of this list, as separate values.
    Needed<PlayerWin> winData;
    bool isTournament = false;
    WireText tournamentID;
    WireText roundCount;
    WireText responseFromTournamentApi;
    WireText tournamentNextRoundName;
    bool apiNotWorking = false;
};
MG_RECORD(PlayersWinData, winData, isTournament, tournamentID, roundCount, responseFromTournamentApi,
          tournamentNextRoundName, apiNotWorking)

struct TounamentPlayerNotMatched {
    WireText roomID;
    WireText tournamentID;
    // Spelled with an underscore here, but roundCount in PlayerWin and PlayersWinData.
    WireText round_count;
    bool isPlayerQualified = false;
    WireText responseFromTournamentApi;
    WireText tournamentNextRoundName;
    bool apiNotWorking = false;
    bool isTournamentOver = false;
    // Text here, though PlayerWin has its rank as an int.
    WireText rank;
    WireText winAmount;
};
MG_RECORD(TounamentPlayerNotMatched, roomID, tournamentID, round_count, isPlayerQualified, responseFromTournamentApi,
          tournamentNextRoundName, apiNotWorking, isTournamentOver, rank, winAmount)

}  // namespace mg::ludo
