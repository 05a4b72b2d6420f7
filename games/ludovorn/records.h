/*
 * Plain data records for the messages this game sends and receives, with no behaviour of their
 * own. Each struct is followed by an MG_RECORD line that repeats its fields by name, so a field
 * added, renamed or removed has to change in both places. The scalar fields of received records
 * start from defaults such as 0 or false, and those stand until something is written over them.
 */
#pragma once

#include <optional>

#include "platform/json/record.h"

namespace mg::ludovorn {

// Sent.

struct AuthModel {
    WireText playerID;
    WireText authToken;
};
MG_RECORD(AuthModel, playerID, authToken)

struct joinGame {
    WireText contestID;
    WireText playerID;
    WireText gameID;
    std::vector<std::string> gameBoard;  // each multiplier as its shortest text
};
MG_RECORD(joinGame, contestID, playerID, gameID, gameBoard)

struct PlaceBet {
    // Whole units only: the stake is an int here, while CashOutDetails and GameJoined hold it as a
    // float. A fractional stake put into this field loses its fraction, so 12.5 becomes 12.
    int betAmount = 0;
    WireText authToken;
    WireText playerID;
    WireText gameID;
    WireText playerName;
    WireText matchID;
    WireText contestID;
};
MG_RECORD(PlaceBet, betAmount, authToken, playerID, gameID, playerName, matchID, contestID)

struct CashOutDetails {
    WireText playerID;
    // A float keeps about seven significant digits, so a large sum is rounded to the nearest one
    // it can hold: 123456.78 is held as 123456.78125. The multiplier below is a double and keeps
    // far more.
    float cashoutAmount = 0;
    WireText gameID;
    WireText playerName;
    double multiplier = 0;
    float betAmount = 0;
    WireText contestID;
    WireText authToken;
};
MG_RECORD(CashOutDetails, playerID, cashoutAmount, gameID, playerName, multiplier, betAmount, contestID, authToken)

// Received.

struct AuthDetails {
    bool isUserExist = false;
    double walletAmount = 0;
};
MG_RECORD(AuthDetails, isUserExist, walletAmount)

struct PlayersData {
    std::string name;
    int betAmount = 0;
    double multiplier = 0;  // at which the player cashed out; 0 while riding
};
MG_RECORD(PlayersData, name, betAmount, multiplier)

struct playerList {
    std::vector<PlayersData> players;
    int playersCount = 0;
};
MG_RECORD(playerList, players, playersCount)

struct previousGameMultiplierDetails {
    double Last50GamesAvg = 0;
    double Last50GamesMax = 0;
    double Last100GamesAvg = 0;
    double Last100GamesMax = 0;
};
MG_RECORD(previousGameMultiplierDetails, Last50GamesAvg, Last50GamesMax, Last100GamesAvg, Last100GamesMax)

// What a join finds. Lists and nested records that are missing are left as they are on the screen.
struct GameJoined {
    WireText gameID;
    bool isJoined = false;
    float betAmount = 0;
    bool isCashOut = false;
    float serverTime = 0;     // of the start countdown that is left
    float diceRollTimer = 0;  // of play that is left
    WireText contestID;
    float maxServerTime = 0;
    int diceValue = 0;  // 0 before the first roll
    int currentMove = 0;
    double currentMultiplier = 0;
    // An optional tells a list that did not come from one that came empty, which a bare vector
    // could not. Test it before reading: no value means leave the screen alone, while an empty
    // list is news in itself.
    std::optional<std::vector<std::string>> previousDiceValues;
    std::optional<std::vector<std::string>> previousMultiplierValue;
    std::optional<playerList> activePlayerList;
    std::optional<previousGameMultiplierDetails> previousGamesMultiplierAverage;
};
MG_RECORD(GameJoined, gameID, isJoined, betAmount, isCashOut, serverTime, diceRollTimer, contestID, maxServerTime,
          diceValue, currentMove, currentMultiplier, previousDiceValues, previousMultiplierValue, activePlayerList,
          previousGamesMultiplierAverage)

struct DiceData {
    int diceValue = 0;
    std::vector<std::string> latestDiceValues;
};
MG_RECORD(DiceData, diceValue, latestDiceValues)

struct WalletDetails {
    int betAmount = 0;
    bool isJoined = false;
    bool isCashOut = false;
    double totalAmount = 0;
    double winMultiplier = 0;
    double cashoutAmount = 0;
};
MG_RECORD(WalletDetails, betAmount, isJoined, isCashOut, totalAmount, winMultiplier, cashoutAmount)

struct GamePlayTimer {
    float timer = 0;
    float maxTimerValue = 0;
    double currentMultiplier = 0;
};
MG_RECORD(GamePlayTimer, timer, maxTimerValue, currentMultiplier)

struct StringArrayWrapper {
    std::vector<std::string> array;
};
MG_RECORD(StringArrayWrapper, array)

}  // namespace mg::ludovorn
