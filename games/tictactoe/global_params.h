#pragma once

#include "kit/table/table_params.h"
#include "kit/table/table_records.h"

namespace mg::tictactoe {

struct GlobalParams : kit::TableParams {
    GlobalParams() { ping.redPingMaxVal = 450; }

    int winningLineCellCount = 5;
    int boardSize = 9;  // cells a side
    bool isExpandBoard = false;
    WireText playerSign;
    bool CurrentMoveEmit = false;  // a tap is on its way, and the server has not answered it yet

    // No launch record turns voice on in this game.
    std::string audioChatUrl;
    bool isAudio = false;

    // Both in seconds, counting down.
    float CurrentTurntimerDuration = 5;
    float gameStartingTime = 3;
};

namespace event {
using namespace kit::event;
inline constexpr auto PreGameStart = "preStart";
inline constexpr auto SendClickCellEmit = "cellSign";
inline constexpr auto CellClicked = "onCellClicked";
inline constexpr auto SendWinningLine = "sendWinningLine";
}  // namespace event

// Beside kit::ErrorCodes.
namespace error {
inline constexpr auto GameStartErrorCode = "#006";
inline constexpr auto TurnErrorCode = "#011";
inline constexpr auto SendRemainingSkipChancesDataErrorCode = "#013";
inline constexpr auto ReconnectToGameErrorCode = "#016";
inline constexpr auto CellClickedErrorCode = "#027";
inline constexpr auto SendWinningLineErrorCode = "#028";
}  // namespace error

}  // namespace mg::tictactoe
