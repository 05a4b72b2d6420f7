/*
 * Builds the client's outgoing records from the shared parameters and passes them to the
 * connection. Game actions go out as typed records, and rollDice and moveToken return what the
 * connection reports. The two error reports are written to text first: one so that a payload that
 * cannot be written can be repaired, the other so that the text itself can serve as the key
 * against repeats.
 */
#include "games/ludo/emitter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "games/ludo/records.h"
#include "platform/base/numbers.h"

namespace mg::ludo {

namespace {

// Shared by leaveGame and trackExit, so the server and the analytics get the same record.
LeaveGame leaveOf(GlobalParams& params) {
    return {params.PlayerID, params.effectiveRoomId(), params.AuthToken};
}

// The type of the exception being handled, as written in the source; empty outside a catch.
std::string currentExceptionType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return {};
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. It turns
    // St12out_of_range into std::out_of_range; if it fails, the raw name is returned instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type->name();
}

// "Error: ", then the exception's type and message, and where it was caught: the handler or the tap, and its event. The
// stack would show only the reporting code, the same for every handler.
std::string failureText(std::string_view error, std::string_view methodName, std::string_view event) {
    const std::string type = currentExceptionType();
    // For a std::out_of_range with the message "a dice has no face 7", the first line reads
    // "Error: std::out_of_range: a dice has no face 7". Without a current exception the type and
    // its colon drop out.
    return fmt::format("Error: {}{}\ncaught in {}, on \"{}\"", type.empty() ? "" : type + ": ", error, methodName,
                       event);
}

}  // namespace

void Emitter::JoinGame() {
    // The autoplay allowance fills both the current and the maximum count, so a join states the
    // full allowance.
    JoiningDetails join{
        .playerID = params.PlayerID,
        .playerName = params.PlayerName,
        .playerImageID = params.PlayerAvatarImgName,
        .currentDiceNo = "1",
        .isPlayerLeft = "false",
        .currentAutoplayChances = params.autoPlayChances,
        .roomMaxAutoplayChances = params.autoPlayChances,
        .authToken = params.AuthToken,
        .rank = "0",
        .roomID = params.effectiveRoomId(),
        .gameWinAmount = params.GamePrizeAmount,
        .gameJoinAmount = params.GameEntryFee,
        .rankWiseWinningAmount = params.rankWiseWinningAmount,
        .roomMaxPlayerCount = params.GameMaxPlayerLimit,
        .waitingTimerDuration = formatNumber(params.waitingTimerTime),
        .isWaitingTimerStarted = flagText(params.isWaitingTimerStarted),
        .isStart = flagText(params.IsStart),
        .gameMode = params.gameMode,
        .timerModeTimerDuration = formatNumber(params.timerModeTimerDuration),
        .noOfTokensPerPlayer = std::to_string(params.noOfTokensPerPlayer),
        .noOfMovesEachPlayerInitiallyHave = formatNumber(params.noOfMovesEachPlayerInitiallyHave),
        .devModeEnabled = flagText(params.developerMode),
        .homeReachingScoreAdditionalPoints = std::to_string(params.homeReachingScoreAdditionalPoints),
        .tokenKillingScoreAdditionalPoints = std::to_string(params.tokenKillingScoreAdditionalPoints),
        .join_id = params.join_id,
        .match_id = params.Gameid,
        .contest_id = params.GameContestID,
        .contestId = params.GameContestID,
        .isGroupContest = params.isGroupContest,
        .isTournament = params.isTournament,
        .isauthVerified = params.isauthVerified,
        .istournmantCancelVerified = params.istournmantCancelVerified,
    };
    // Outside a tournament these fields keep the record's defaults, and values left in the
    // parameters are not sent.
    if (params.isTournament) {
        join.tournamentID = params.tournamentID;
        join.roundCount = params.round_count;
        join.roundStartTime = params.round_start_time;
        join.roundEndTime = params.round_end_time;
        join.currentRoundName = params.currentRoundName;
    }
    // Once a join has gone out the flag stays true: a later attempt that fails does not clear it.
    params.joinSent |= connection_.emit("joinGame", join);
}

bool Emitter::rollDice(int value) {
    return connection_.emit(
        "rollDice", Dice_Data{params.PlayerID, params.effectiveRoomId(), std::to_string(value), params.AuthToken});
}

bool Emitter::moveToken(const std::string& tokenID) {
    return connection_.emit("moveToken",
                            TokenEmit{params.PlayerID, params.effectiveRoomId(), tokenID, params.AuthToken});
}

void Emitter::chat(const char* chatType, const std::string& data) {
    connection_.emit("chat", ChatModel{params.PlayerID, params.effectiveRoomId(), params.PlayerName, chatType, data, "",
                                       params.AuthToken});
}

void Emitter::leaveGame() {
    // The result is not looked at: the exit is tracked whether or not the record went out.
    connection_.emit("leaveGame", leaveOf(params));
    trackExit();
}

void Emitter::trackExit() {
    services_.track("Game Exit", toJson(leaveOf(params)));
}

void Emitter::CatchErrorMethod(std::string_view error, std::string_view methodName, std::string_view event) {
    // The text has to be made here, while the handler's exception is the current one. Inside the
    // catch below, the type found would be JsonError.
    CatchError report{params.room_id, params.PlayerID, methodName, failureText(error, methodName, event),
                      params.AuthToken};
    std::string text;
    // The plain write is tried first, so a message in any script arrives whole if it is valid.
    // After a failure each byte above 127 in the output becomes a question mark, so a two-byte
    // letter turns into two of them.
    try {
        text = writeRecord(report);
    } catch (const JsonError&) {
        // The error quotes the payload, cut in the middle of a character: only its ASCII can go.
        std::ranges::replace_if(
            report.output, [](unsigned char c) { return c > 127; }, '?');
        text = writeRecord(report);
    }
    connection_.emitText("halvoCatchError", text);
}

void Emitter::reportRefusal(const char* methodName, const std::string& output, const char* expectedOutput) {
    const std::string report =
        writeRecord(LogsError{params.room_id, params.PlayerID, methodName, output, expectedOutput, params.AuthToken});
    // The whole text is the key, so the same method refused with two different outputs gives two
    // reports, and an exact repeat gives none.
    if (params.CheckLogErrorExits.insert(report).second) connection_.emitText("halvoLogs", report);
}

}  // namespace mg::ludo
