/*
 * Writes what the server tells about a room to the labels round the table and runs the countdown
 * while players are awaited. SetData() can be called again for the same room: values missing from
 * the message leave their readouts alone. The countdown itself lives in params.waitingTimerTime,
 * which update() lowers until it falls below zero.
 */
#include "games/callbreak/table_info.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::callbreak {

void TableInfo::SetData(const RoomJoinedData& room) {
    // As the turn's time: the frame's update takes from it only the time since the news.
    if (!room.waitingTimerTime.empty()) {
        params.waitingTimerTime = static_cast<float>(parseInt(room.waitingTimerTime)) + engine().beforeTheNews();
    }
    TotalPlayerValue.setText(fmt::format(" <sprite=0>  : {}", params.GameMaxPlayerLimit));
    // Once showAutoPlays() has shown what remains, a repeated room message must not put the full
    // allowance back.
    if (!hasMissedTurn_) AutoPlayCountValue.setText(fmt::format("<sprite=0> : {}", params.TotalSkipPerPlayer));
    showRoomId(room);
    showPrize(room);
    waitingObj.setActive(std::ssize(room.playersInRoomArray) != params.GameMaxPlayerLimit);
}

void TableInfo::showRoomId(const RoomJoinedData& room) {
    const auto local = std::ranges::find_if(room.playersInRoomArray,
                                            [&](const PlayerData& player) { return table.isLocal(player.playerID); });
    if (local != room.playersInRoomArray.end() && !local->uniqueIDForRoom.empty()) {
        const std::string& UniqueIdFormRoom = local->uniqueIDForRoom;
        for (Node* label : table.node().findAll("gameID")) label->get<Text>().setLiteral("Game ID:" + UniqueIdFormRoom);
        gameId_.set(UniqueIdFormRoom);
        _gameIDTxt.setLiteral("ID:" + UniqueIdFormRoom);
    }
    // Comes after the player's own ID so that the room's timestamp, when there is one, replaces it
    // in gameId_.
    if (!room.uniqueTimeStampForRoom.empty()) gameId_.set(room.uniqueTimeStampForRoom);
}

void TableInfo::showPrize(const RoomJoinedData& room) {
    const kit::Currency currency = table.currency();
    // A prize in coins is read from the room message, any other from params. A null amount leaves
    // the label unchanged.
    if (!currency.isCoins) {
        if (!params.GamePrizeAmount.isNull()) prize_.show(currency, params.GamePrizeAmount, "<sprite=0> ");
    } else if (!room.gamePrizeAmount.isNull()) {
        prize_.show(currency, params.GamePrizeAmount);
    }
}

void TableInfo::showRound(int round) {
    TotalRoundValue.setText(fmt::format("Round {} of {}", round, params.TotalRounds));
}

void TableInfo::showAutoPlays(int remaining) {
    hasMissedTurn_ = true;
    AutoPlayCountValue.setText(fmt::format(" <sprite=0>  : {}", remaining));
}

void TableInfo::UpdateDataWhenPlayersNotMatched() {
    params.waitingTimerTime = 0;
    _searchingTimer.setText("0");
}

// The waiting time is the server's: a frame that ran long takes its whole length from it.
void TableInfo::update(float) {
    // The frame that passes zero still counts. With 0.01 left and a frame of 0.02, the time
    // becomes -0.01 and the text shows 0; the next frame hides the loading object and stops.
    const bool counts = params.waitingTimerTime >= 0 && !params.InBackGround;
    // Reconnecting hides the loading object, but the time goes on running.
    loadingObj.setActive(counts && !Reconnecting.isActive());
    if (!counts) return;
    params.waitingTimerTime -= engine().clock().frameTime;
    _searchingTimer.setText(
        formatFixed(std::max(params.waitingTimerTime, 0.0f), 0));  // a long last frame leaves no minus
}

}  // namespace mg::callbreak
