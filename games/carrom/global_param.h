#pragma once

#include "platform/json/json.h"

namespace mg::carrom {

// The session's state. Reached as engine.shared<GlobalParam>().
struct GlobalParam {
    // From the launch record.
    WireText serverUrl;
    WireText PlayerID;
    WireText playerName;
    WireText AuthToken;
    WireText RoomID = "8118";
    WireText GameID;
    WireText PlayerAvatarImgName = "avatar20";
    WireText GameContestID = "1";
    WireText GameEntryFee = "20";
    WireText GamePrizeAmount = "30";
    int GameMaxPlayerLimit = 2;
    int autoplayChances = 3;
    WireText GamePlatform = "zentrix";
    WireText GameMode = "classic";
    WireText JoinID;
    Json RankWiseWinningAmount;
    std::string audioChatUrl;
    bool isAudio = false;
    bool isDeveloper = false;

    // Asked for in the join; the server has the last word on some.
    bool DeveloperMode = false;
    WireText MatchID;  // always null: the match id travels as GameID
    int RoomMaxPlayerCount = 2;
    bool IsGroupContest = true;
    bool UnderArm = false;
    int CoinsCount = 6;

    // In seconds. The first three count down.
    float WaitingTimerTime = 60;
    float preStartTime = 3;
    float currentTurnTimer = -1;
    float turnTimerDuration = 10;
    float roundTrip = 0;  // of the line, at the last pong

    bool socketConnect = false;
    bool isInternet = true;
    bool isLocalPlayerTurn = false;
    bool stopTurn = false;
    bool isRotate = false;  // the player sits at the far side, and sees the board turned
    bool isDraging = false;
    bool isStriker = false;  // it may not be shot: it overlaps a piece, or has been shot this turn
    bool IsStrikerMove = false;
    bool isGameOver = false;
    bool joinSent = false;  // a join went out: from then on there is a match to lose

    bool holdsMatch() const { return joinSent && !isGameOver; }
};

// In milliseconds.
inline constexpr float greenPingMaxVal = 100;
inline constexpr float redPingMaxVal = 200;
inline constexpr float restrictPlayerPingValue = 550;

inline constexpr auto SoundKey = "SoundKey";

namespace SocketEmit {
inline constexpr auto ChatEmit = "chat";
inline constexpr auto AutoEmit = "authPlayer";
inline constexpr auto beforeStrikeRelease = "beforeStrikeRelease";
inline constexpr auto StrikerRelease = "strikerRelease";
inline constexpr auto Potting = "poting";
inline constexpr auto GameLeave = "gameLeave";
inline constexpr auto Endturn = "EndTurn";
inline constexpr auto PreTemp = "preTemp";
inline constexpr auto PreTempPocket = "preTempPocket";
}  // namespace SocketEmit

}  // namespace mg::carrom
