#pragma once

#include "kit/table/table_params.h"
#include "kit/table/table_records.h"

namespace mg::callbreak {

struct GlobalParams : kit::TableParams {
    GlobalParams() {
        TotalSkipPerPlayer = 4;
        room_id = "611";
        showCoinImag = "quorvel";
    }

    // A choice made in the last second of a turn would cross the server's own.
    bool hasTimeToAct() const { return TurntimerDuration > 1; }

    int TotalRounds = 2;
    int currentRound = 0;
    float TurntimerDuration = 0;  // seconds, counting down
    int WinCard = 0;              // of the current turn; echoed in the card that is played
    bool isPingOK = false;
    bool isAlreadyReported = false;

    // In both, 1 means off.
    int IsSounOn = 0;
    int IsVibrationOn = 0;
};

namespace event {
using kit::event::GameAlreadyCompleted;
using kit::event::GameLeave;
using kit::event::Ping;
using kit::event::ReconnectToGame;
using kit::event::RoomJoined;
using kit::event::ServerMessage;
using kit::event::Turn;
inline constexpr auto CardDistribute = "cardDistribute";
inline constexpr auto SelectBidStatus = "selectBidStatus";
inline constexpr auto AutoBidSelection = "autoSelectBid";
inline constexpr auto BidSelected = "bidSelected";
inline constexpr auto Card = "card";
inline constexpr auto CardThrown = "cardThrown";
inline constexpr auto CardWin = "winCard";
inline constexpr auto RoundHistory = "roundHistory";
inline constexpr auto AutoPlayChance = "autoPlayChance";
inline constexpr auto GameOver = "gameResult";
inline constexpr auto Report = "report";
inline constexpr auto ReportStatus = "reportStatus";
}  // namespace event

namespace error {
// A failure under this code is logged and heard, but not shown.
inline constexpr std::string_view kOnlySounds = "sound";

inline constexpr auto TurnErrorCode = "#cb_011";
inline constexpr auto SendRemainingSkipChancesDataErrorCode = "#cb_013";
inline constexpr auto ReconnectToGameErrorCode = "#cb_016";
inline constexpr auto ReportErrorCode = "#cb_023";
inline constexpr auto OnRoundHistoryErrorCode = "#cb_026";
inline constexpr auto OnBidSelectionErrorCode = "#cb_027";
inline constexpr auto OnAutoBidSelectionErrorCode = "#cb_028";
inline constexpr auto OnWinCardErrorCode = "#cb_030";
inline constexpr auto CardDistributionErrorCode = "#cb_031";

inline constexpr kit::ErrorCodes kSessionCodes{
    .ErrorCodeInDataFetch = "#cb_001",
    .AuthPlayerErrorCode = "#cb_002",
    .AuthStatusErrorCode = "#cb_003",
    .JoinGameErrorCode = "#cb_004",
    .RoomJoinedErrorCode = "#cb_005",
    .GameLeaveErrorCode = "#cb_007",
    .PlayersNotMatchedErrorCode = "cb_#008",  // unlike all the others
    .MatchNotExistErrorCode = "#cb_009",
    .GameCancelledErrorCode = "#cb_010",
    .GameOverErrorCode = "#cb_015",
    .GameAlreadyCompletedErrorCode = "#cb_017",
    .ServerMessageErrorCode = "#cb_018",
    .OnConnectedToServerErrorCode = "#cb_024",
    .OnDisonnectedToServerErrorCode = "#cb_025",
    .PongErrorCode = "#cb_021",
    .leaveEmit = "#cb_007",
    .connectSocket = kOnlySounds,
};
}  // namespace error

// The clips that the game plays.
namespace Sounds {
inline constexpr auto cardAnimation = "card_deal";
inline constexpr auto cardThrow = "card_place";
inline constexpr auto timerRunningOut = "last_seconds";
inline constexpr auto somethingWentWrong = "error";
inline constexpr auto winCard = "trick";
inline constexpr auto lost = "lose";
inline constexpr auto won = "win";
}  // namespace Sounds

}  // namespace mg::callbreak
