#pragma once

#include <optional>
#include <string_view>

#include "games/nimbar/records.h"
#include "platform/base/color.h"

namespace mg::nimbar {

// A round goes WAITING, START, RUNNING, END.
enum class RocketState { WAITING, RUNNING, START, END };

// What the launch record gives.
struct Account {
    WireText PlayerId, PlayerName, PlayerAvatar, AuthToken;
    WireText ContestId;  // also the room's id
    WireText MatchId, ServerURL, JsonURL, Platform, Rocket_type;
    bool IsLive = false;
    int minBet = 100;
    int maxBet = 2000;
};

// The session's state. Reached as engine.shared<Values>().
struct Values : Account {
    static constexpr std::string_view ShowCoins = "quorvel";
    static constexpr int stepperIncremenDecrementValue = 5;

    bool isInFlight() const { return GameState == RocketState::START || GameState == RocketState::RUNNING; }

    // The first cash-out fixes the multiplier that it is asked at; the winnings go on following the flight.
    float GetXvalue() {
        isCahoutForX = true;
        return cashoutX;
    }
    void unfreezeMultiplier() {
        isCahoutForX = false;
        cashoutX = GameMultipler;
    }

    bool hasLaunched = false;  // the launch record was read

    // As the room was when it was joined.
    std::string GameID;
    std::string GameStatus;
    bool IsJoined = false;  // the server holds a bet of this player
    bool IsCashout = false;

    RocketState GameState = RocketState::WAITING;
    float GameMultipler = 0;
    float cashoutX = 0;
    bool isCahoutForX = false;
    Color currentMultiplierTextValueColor;

    int MyFirstBet = 0, MySecondBet = 0;
    float WinningBet1 = 0, WinningBet2 = 0;
    float paidOut = 0;  // for the first slot, in this round
    bool IsPlaceBet1 = false, IsPlaceBet2 = false;
    bool IsBetPlaced = false;
    WireText WinningAmount, RewardAmount;  // the wallet's two parts; null until the server has told them

    std::optional<ThisUser> MyBetsData;
    std::string ListUserCount;
    bool ShowMyBets = false, ShowAllBets = false;

    bool NextRoundWait = false;    // betting has opened since the join
    bool isWaitTimeStart = false;  // "Get Ready" has begun since the join
    bool BlockBetBtn = false;
    bool IsRoomJoined = false;
    bool IsSessionExpired = false;
    bool authenticationFailed = false;
    bool IsBackground = false;
    bool AppInBg = false;
    bool IsPlayerOffline = false;
    bool pingSuccess = true;  // the newest round trip was not red
};

// Preferences: each slot's stake in this round, or 0.
inline constexpr std::string_view FIRSTBETKEY = "myfirstbet";
inline constexpr std::string_view SECONDBETKEY = "mysecondbet";

inline constexpr std::string_view WAIT_NEXT_ROUND = "Wait for next round.";
inline constexpr std::string_view EMPTY_AMOUNT = "Investment amount can't be empty.";
inline constexpr std::string_view BET_NOT_PLACED = "Add money";
inline constexpr std::string_view END_TAG = "CRASHED!";
inline constexpr std::string_view TAG_USER_OBJECT = "UsersObj";

namespace event {

// Emitted.
inline constexpr std::string_view AuthPlayer = "authPlayer", JoinGame = "joinGame", Ping = "ping",
                                  Reconnection = "reconnection", PlaceBet = "placeBet", Cancel = "cancel",
                                  CashOutAmount = "CashOutAmount", SendTimestamp = "sendTimestamp",
                                  SendMyBets = "sendmybets", BetHistory = "bethistory",
                                  CurrentWalletAmount = "CurrentWalletAmount", HeartbeatTime = "heartbeatTime";

// Received.
inline constexpr std::string_view AuthStatus = "authStatus", RoomJoined = "roomJoined", Pong = "pong",
                                  NextRoundTime = "nextRoundTime", WaitingTimerTime = "waitingTimerTime",
                                  SendGameStatus = "sendGameStatus", SecondComedownDetails = "secondComedownDetails",
                                  Multipler = "multipler", Balance = "balance", WalletDetails = "walletDetails",
                                  WinnerPlayerList = "winnerPlayerList", LivePlayerList = "livePlayerList",
                                  MultiplerList = "multiplerList", MultiplyerHistory = "multiplyerHistory",
                                  SendWinningPlayer = "sendWinningPlayer", PlayerGameStatus = "playerGameStatus",
                                  WalletApiStatus = "walletApiStatus", CashoutRequest = "CashouRequest",
                                  CancelRequest = "cancelRequest", ErrorStatus = "errorStatus",
                                  ErrorStatusGlobal = "errorStatusGlobal", ErrorBetPlace = "errorBetPlace";

}  // namespace event
}  // namespace mg::nimbar
