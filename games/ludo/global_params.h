#pragma once

#include <set>
#include <string>
#include <vector>

#include "kit/latency/latency_window.h"
#include "platform/base/geometry.h"
#include "platform/json/json.h"

namespace mg::ludo {

inline constexpr std::string_view GAMEMODE_CLASSIC = "classic";
inline constexpr std::string_view GAMEMODE_QUICK = "quick";
inline constexpr std::string_view GAMEMODE_MOVES = "moves";
inline constexpr std::string_view GAMEMODE_TIMER = "timer";
inline constexpr std::string_view PLATFORM_ZENTRIX = "zentrix";
inline constexpr std::string_view PLATFORM_QUORVEL = "quorvel";

// Preference keys.
inline constexpr std::string_view ThemeID = "ThemeNumber";
inline constexpr std::string_view SoundKey = "SoundKey";

inline constexpr Vec2 tokenSize{55, 55};
inline constexpr Vec2 tokenBaseSize{40, 40};
// World units a second.
inline constexpr float MoveTokenSpeed = 2;
inline constexpr float baseTokenSpeed = 8;
inline constexpr float KillTokenSpeed = 6;

inline constexpr float ChanceDealyTime = 2.5f;  // seconds

// What a new record from an iOS host starts afresh.
struct SessionFlags {
    bool gameOver = false;  // ended or refused: no joining, reconnecting or pinging
    bool joinSent = false;  // a join went out: from then on there is a match to lose
    bool connectedToInternet = false;
    bool connectedToServer = false;
    bool isReconnectingPanelOpen = false;
    bool isInternetDisconnectPanelOpen = false;
    bool isPingCheckerStarted = false;
    bool IS_Internet = false;  // despite the name, true while the connection is unstable
    bool IsStart = false;
    bool isWaitingTimerStarted = false;
    bool isWinDataReceived = false;

    bool IS_MyPlayerTurn = false;
    bool stoptimer = false;  // of the turn ring
    int DiceValue = 0;       // announced with the turn; the local roll shows it and sends it back
    bool isDiceActive = false;
    bool isDiceAnimationRunning = false;
    bool areTokensActive = false;
    std::vector<std::string> MoveableTokenID;
    // A roll or a move that went on the connection that is up and that the server has not answered yet: a snapshot on
    // that connection may have been written before it arrived, and does not give the dice or the tokens back.
    bool isRollUnanswered = false;
    bool isMoveUnanswered = false;
    int movesSent = 0;  // of the player's own, over the match
    int rollsSent = 0;

    bool holdsMatch() const { return joinSent && !gameOver; }
};

// The session's state. Reached as engine.shared<GlobalParams>(). The defaults serve a developer's start.
struct GlobalParams : SessionFlags {
    // A group contest or a tournament is known to the server by its room, any other by its contest.
    std::string& effectiveRoomId() { return isGroupContest || isTournament ? room_id : GameContestID; }
    bool isClassic() const { return gameMode == GAMEMODE_CLASSIC; }
    bool isQuorvel() const { return game_platform == PLATFORM_QUORVEL; }

    std::string AuthToken;
    std::string PlayerID;
    std::string PlayerName;
    std::string PlayerAvatarImgName = "avatar116";
    std::string GameContestID = "10000000001";
    std::string GameEntryFee = "5.00";
    std::string GamePrizeAmount = "20.00";
    std::string GameMaxPlayerLimit = "2";
    std::string Gameid = "117";
    std::string serverURL;
    std::string audioChatUrl;
    std::string autoPlayChances = "3";
    std::string gameMode{GAMEMODE_MOVES};
    std::string join_id;
    std::string room_id = "1234";
    std::string game_platform;
    Json rankWiseWinningAmount;
    bool isGroupContest = false;
    bool isAudio = true;
    bool developerMode = false;
    bool IsCoin = false;
    int noOfTokensPerPlayer = 4;
    float noOfMovesEachPlayerInitiallyHave = 24;
    int homeReachingScoreAdditionalPoints = 50;
    int tokenKillingScoreAdditionalPoints = 20;

    bool isTournament = false;
    WireText tournamentID = "";
    WireText round_count;
    WireText round_start_time;
    WireText round_end_time;
    WireText currentRoundName;
    std::string NextRoundName;
    std::string responseFromTournamentApiData;

    // Seconds.
    float waitingTimerTime = 30;
    float turnTimerDuration = 10;
    float turnTimerCurrentSeconds = 10;
    float timerModeTimerDuration = 70;
    float timerModeRemainingTime = 0;
    float NextRoundTime = 10;

    bool isauthVerified = false;
    bool istournmantCancelVerified = false;
    bool isGameInBackground = false;
    bool isReset = false;
    bool isLoggerEnabled = false;
    int Touchcount = 0;
    std::set<std::string> CheckLogErrorExits;  // the refused taps that were reported
    kit::PingLimits pingLimits;

    int SoundValue = 0;
    int CurrentThemeNumbe = 0;
    int BoardNumbe = 0;
    std::string ColorName = "red";
    std::string version = "3.0";
};

}  // namespace mg::ludo
