/*
 * Holds the plain data that the game exchanges as JSON and, in ThisUser, one player's bets. Each
 * record is a struct followed by an MG_RECORD line that names its fields, so a field added or
 * renamed must be changed in both. Numbers and flags have initial values, so a record filled in
 * part leaves none of them undefined.
 */
#pragma once

#include "platform/json/record.h"

namespace mg::nimbar {

struct AuthModel {
    WireText playerID, authToken;
};
MG_RECORD(AuthModel, playerID, authToken)

struct RoomJoin {
    WireText playerID, playerName, authToken, imageID, contestID;
    bool nextRound = false;
};
MG_RECORD(RoomJoin, playerID, playerName, authToken, imageID, contestID, nextRound)

struct HeartBeat {
    WireText playerID, roomID, contestID;
};
MG_RECORD(HeartBeat, playerID, roomID, contestID)

struct TimeResquest {
    WireText roomID;
};
MG_RECORD(TimeResquest, roomID)

struct WalletRequest {
    WireText playerID, roomID, authToken;
};
MG_RECORD(WalletRequest, playerID, roomID, authToken)

struct FirstBetData {
    WireText playerID, playerName, gameID;
    int betAmount1 = 0;
    WireText authToken, matchID, lowerLimit, upperLimit, contestID;
};
MG_RECORD(FirstBetData, playerID, playerName, gameID, betAmount1, authToken, matchID, lowerLimit, upperLimit, contestID)

struct SecondBetData {
    WireText playerID, gameID;
    int betAmount2 = 0;
    WireText lowerLimit, upperLimit, contestID;
};
MG_RECORD(SecondBetData, playerID, gameID, betAmount2, lowerLimit, upperLimit, contestID)

struct CashOutData {
    WireText user_id, gameID, contestID, bet_num;
    float cashout = 0;
    float multiplier = 0;
    WireText playerName, authToken;
};
MG_RECORD(CashOutData, user_id, gameID, contestID, bet_num, cashout, multiplier, playerName, authToken)

// A stake, as the wallet service books it.
struct WalletBet {
    std::string user_id;
    float bet_amount = 0;
    std::string bet_type;
};
MG_RECORD(WalletBet, user_id, bet_amount, bet_type)

struct SomeThingWentWrongModel {
    std::string error_code, error_msg;
};
MG_RECORD(SomeThingWentWrongModel, error_code, error_msg)

struct PrevBetHistoryDetails {
    // Both are bare text. History::fill parses the multiplier and adds an x, and the panel adds
    // the word ago to the time: 2.50 shows as 2.50x.
    std::string multiplier, time;
};
MG_RECORD(PrevBetHistoryDetails, multiplier, time)

struct BetHistoryDetails {
    // The panel fills its cells from the front, so when there are more results than cells the
    // oldest drop out.
    std::vector<PrevBetHistoryDetails> prevMultipliers;  // newest first
};
MG_RECORD(BetHistoryDetails, prevMultipliers)

struct UserList {
    std::string playerName, cashoutAmount, multiplier;
    bool isCashout = false;
};
MG_RECORD(UserList, playerName, cashoutAmount, multiplier, isCashout)

// One player's bets in a round. A stake of 0 is no bet.
struct ThisUser {
    std::string playerName, playerImageID;
    float betAmount1 = 0, betAmount2 = 0;
    float winAmount1 = 0, winAmount2 = 0;
    float cashoutAmount1 = 0, cashoutAmount2 = 0;

    // Compares every field, so two with the same stakes but a different win or cash-out amount are
    // unequal.
    friend bool operator==(const ThisUser&, const ThisUser&) = default;
};

}  // namespace mg::nimbar
