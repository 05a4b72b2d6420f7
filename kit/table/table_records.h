/*
 * Holds the vocabulary that a table session shares with its server: event names, the codes shown
 * when handling an event fails, and the records sent or received as JSON. TableSession emits and
 * subscribes under the event names and passes the matching ErrorCodes member along, which comes
 * back to showFailure() if the step fails.
 */
#pragma once

#include "platform/json/record.h"

// The servers expect `disposedValue` as the last key of these records, always false.
namespace mg::kit {

namespace event {
inline constexpr auto AuthPlayer = "authPlayer";
inline constexpr auto AuthStatus = "authStatus";
inline constexpr auto JoinGame = "joinGame";
inline constexpr auto RoomJoined = "roomJoined";
inline constexpr auto GameStart = "gameStart";
inline constexpr auto Turn = "turn";
inline constexpr auto SendRemainingSkipChancesData = "sendRemainingSkipChancesData";
// The text, not the constant's name, is what the connection uses, and the two can differ: GameOver
// is "sendGameOver", GameCancelled is "gameCancel".
inline constexpr auto GameOver = "sendGameOver";
inline constexpr auto GameAlreadyCompleted = "gameAlreadyCompleted";
inline constexpr auto ReconnectToGame = "reconnectToGame";
inline constexpr auto GameLeave = "gameLeave";
inline constexpr auto PlayerLeftTheGame = "playerLeftTheGame";
inline constexpr auto PlayersNotMatched = "playersNotMatched";
inline constexpr auto MatchNotExist = "matchNotExist";
inline constexpr auto GameCancelled = "gameCancel";
inline constexpr auto ServerMessage = "someThingWentWrong";
inline constexpr auto IsInBackground = "isInBackground";
inline constexpr auto Chat = "chat";
inline constexpr auto ChatData = "chatData";
inline constexpr auto Ping = "ping";
inline constexpr auto Pong = "pong";
}  // namespace event

// A failure under one of these shows no code: the first is only logged, the second shows the error's own text.
inline constexpr std::string_view kOnlyLogged;
// TableSession::showFailure() compares codes with this by content, so no code meant for display
// may have the same text.
inline constexpr std::string_view kShowsErrorText = "error text";

// The codes of the failures that the kit handles. A game names those of its own events itself.
struct ErrorCodes {
    // The members are views that own nothing. TableServices copies the views, not the characters,
    // so a game that replaces a code must pass text that outlives it, such as a literal.
    std::string_view ErrorCodeInDataFetch = "#001";
    std::string_view AuthPlayerErrorCode = "#002";
    std::string_view AuthStatusErrorCode = "#003";
    std::string_view JoinGameErrorCode = "#004";
    std::string_view RoomJoinedErrorCode = "#005";
    std::string_view GameLeaveErrorCode = "#007";
    std::string_view PlayersNotMatchedErrorCode = "#008";
    std::string_view MatchNotExistErrorCode = "#009";
    std::string_view GameCancelledErrorCode = "#010";
    std::string_view PlayerLeftTheGameErrorCode = "#014";
    std::string_view GameOverErrorCode = "#015";
    std::string_view GameAlreadyCompletedErrorCode = "#017";
    std::string_view ServerMessageErrorCode = "#018";
    std::string_view ChatDataErrorCode = "#024";
    std::string_view OnConnectedToServerErrorCode = "#029";
    std::string_view OnDisonnectedToServerErrorCode = "#030";
    std::string_view PongErrorCode = kShowsErrorText;
    std::string_view leaveEmit = kShowsErrorText;
    std::string_view connectSocket = kShowsErrorText;
};

// Filled by position in TableSession::AuthEmit(): player, room, token. PlayerAndRoomData starts
// with the room instead, and as the three are all strings, a swapped order would still compile.
struct AuthData {
    std::string playerID;
    std::string roomID;
    std::string authToken;
    bool disposedValue = false;
};
// The macro knows only the members named here, so a new field has to be added to this list too,
// ahead of disposedValue.
MG_RECORD(AuthData, playerID, roomID, authToken, disposedValue)

struct PlayerAndRoomData {
    std::string roomID;
    std::string playerID;
    std::string authToken;
    bool disposedValue = false;
};
MG_RECORD(PlayerAndRoomData, roomID, playerID, authToken, disposedValue)

struct PlayerProfileInfoData {
    std::vector<WireText> lastFiveGameStatus;
    int TotalGames = 0;
    WireText winingPercetage;
    WireText doj;
    bool disposedValue = false;
};
MG_RECORD(PlayerProfileInfoData, lastFiveGameStatus, TotalGames, winingPercetage, doj, disposedValue)

}  // namespace mg::kit
