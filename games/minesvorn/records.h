#pragma once

#include "platform/json/record.h"

namespace mg::minesvorn {

// Sent. Every value is a text.

struct AuthDataContainer {
    WireText playerID;
};
MG_RECORD(AuthDataContainer, playerID)

struct BoxDataContainer {
    WireText playerID;
    WireText index;
};
MG_RECORD(BoxDataContainer, playerID, index)

struct PlayData {
    WireText playerID;
    WireText betAmount;
    WireText playerName;
    WireText matchID;
    WireText authToken;
    WireText rows;
    WireText cols;
    WireText mines;
    WireText _id;
};
MG_RECORD(PlayData, playerID, betAmount, playerName, matchID, authToken, rows, cols, mines, _id)

struct cashOutData {
    WireText playerID;
    WireText winAmount;
    WireText multiplier;
    WireText matchID;
    WireText authToken;
};
MG_RECORD(cashOutData, playerID, winAmount, multiplier, matchID, authToken)

// Received. Keys that nothing reads are left out, so that they cannot fail a record.

struct UserData {
    bool isUserExist = false;
    std::string walletAmount;
    bool reconnectStatus = false;  // true when there is no round to resume
};
MG_RECORD(UserData, isUserExist, walletAmount, reconnectStatus)

struct Player {
    std::string bowler_name;
    int total_wicket = 0;
    std::string better_name;  // the batsman's
    float strike_rate = 0;
};
MG_RECORD(Player, bowler_name, total_wicket, better_name, strike_rate)

struct BetData {
    std::string totalAmount;  // the wallet
    double currentMultiplier = 0;
    double nextMultiplier = 0;
    std::vector<int> mines_index;
    int rowPercent = 0;  // an index, like the next
    int columnPercent = 0;
    int64_t serverTime = 0;      // milliseconds
    int64_t lastActionTime = 0;  // when the turn began; still to come during the start countdown
    std::vector<Player> player_obj;
};
MG_RECORD(BetData, totalAmount, currentMultiplier, nextMultiplier, mines_index, rowPercent, columnPercent, serverTime,
          lastActionTime, player_obj)

struct MultiplierData {
    int index = 0;
};
MG_RECORD(MultiplierData, index)

struct MyData {
    std::string currentIndex;  // "-1" in a snapshot before the first pick
    // These go back as they came, and so are read to the last digit that a number holds.
    double currentMultiplier = 0;  // 0 is a wicket
    std::vector<MultiplierData> multiplier;
    double winAmount = 0;
    double nextMultiplier = 0;
    int64_t serverTime = 0;
    int64_t lastActionTime = 0;
};
MG_RECORD(MyData, currentIndex, currentMultiplier, multiplier, winAmount, nextMultiplier, serverTime, lastActionTime)

using MultiplierGameoverData = MultiplierData;

struct GameOverData {
    std::vector<MultiplierGameoverData> multiplier;  // the player's picks
    std::vector<int> minesIndex;
};
MG_RECORD(GameOverData, multiplier, minesIndex)

struct ErrorResponse {
    int error_code = 0;
    std::string error_msg;
};
MG_RECORD(ErrorResponse, error_code, error_msg)

struct WinPlayerData {
    std::string playerName;
    float cashoutAmount = 0;
    float multiplier = 0;
    int cashoutTime = 0;  // seconds ago
    std::string liveUsers;
};
MG_RECORD(WinPlayerData, playerName, cashoutAmount, multiplier, cashoutTime, liveUsers)

}  // namespace mg::minesvorn
