#pragma once

#include <string>

#include "kit/latency/latency_window.h"
#include "platform/json/json.h"

// kit/table is the session that Call Break, Tic-Tac-Toe and Snakes and Ladders share.
namespace mg::kit {

// Where the session stands. A new launch record starts from all false.
struct SessionFlags {
    bool hasLaunched = false;  // a record was read, so there is someone to connect as
    bool IsInternet = false;   // the device looked reachable and a connection was started
    bool connectedToInternet = false;
    bool connectedToServer = false;
    bool isInternetDisconnectPanelOpen = false;
    bool internetUnstable = false;
    bool InBackGround = false;

    bool IsUserAuhenticated = false;
    bool IsRoomJoined = false;
    bool IsStart = false;
    bool IsGameStarted = false;
    bool IsReconnected = false;
    bool hasTable = false;  // the first snapshot or deal came: from then on a room only names its players

    bool gameOver = false;
    bool matchNotFound = false;
    bool gameCancelled = false;

    bool joinSent = false;     // a join went out: from then on there is a match to lose
    bool turnedAway = false;   // told the match is over: nothing is left to leave
    bool authRefused = false;  // the last authentication was refused
    // Over, however the game was told: nothing reconnects, joins again or leaves after it.
    bool hasEnded() const { return gameOver || matchNotFound || gameCancelled || turnedAway; }
    bool holdsMatch() const { return joinSent && !authRefused && !hasEnded(); }
};

// What each of the three games' GlobalParams starts with. The defaults serve developer mode.
struct TableParams : SessionFlags {
    std::string PlayerID;
    std::string PlayerName;
    std::string PlayerAvatarImgName = "avatar3";
    std::string AuthToken;
    std::string SocketURL;
    std::string internetRechabilityURL;

    WireText GameContestID = "1";
    WireText GameEntryFee = "20";
    WireText GamePrizeAmount = "30";
    int GameMaxPlayerLimit = 2;
    int TotalSkipPerPlayer = 7;
    float waitingTimerTime = 0;  // seconds; counts down on the search screen
    float timerModeTimerDuration = 0;
    WireText Gameid;  // the match id
    WireText game_platform = "zentrix";
    WireText gameMode = "classic";
    WireText join_id;
    std::string room_id = "664";
    bool isGroupContest = true;
    Json rankWiseWinningAmount;

    bool IsLive = false;
    bool developerMode = false;
    bool IsReset = false;

    std::string showCoinImag = "zentrix_ludo";  // the platform on which amounts are coins
    int PlayerNameLength = 10;
    PingLimits ping{.redPingMaxVal = 500, .maxPingValue = 2000};
    float restrictPlayerPingValue = 550;
};

}  // namespace mg::kit
