/*
 * Turns the game's news into records and hands them to the connection, whose emit says whether it
 * took them. Falls and the turn's end have to arrive in order, so a refused one waits in
 * heldPottings_ or heldEnd_ for sendHeld. An end that went stays in sentEnd_ until answered finds
 * it read, dropHeld clears it or a new end takes its place. For the other messages the result is
 * ignored.
 */
#include "games/carrom/emitter.h"

#include <algorithm>
#include <limits>

#include "games/carrom/shot.h"
#include "platform/scene/engine.h"

namespace mg::carrom {

void Emitter::AuthEmit() {
    emit(SocketEmit::AutoEmit, AuthData{params.PlayerID, params.RoomID, params.AuthToken});
}

void Emitter::joiningEmit() {
    emit("joinGame", JoinData{.playerID = params.PlayerID,
                              .playerName = params.playerName,
                              .playerAvatarImgName = params.PlayerAvatarImgName,
                              .developerMode = params.DeveloperMode,
                              .gameContestID = params.GameContestID,
                              .gameEntryFee = params.GameEntryFee,
                              .gamePrizeAmount = params.GamePrizeAmount,
                              .gameMaxPlayerLimit = params.GameMaxPlayerLimit,
                              .roomMaxAutoplayChances = params.autoplayChances,
                              .authToken = params.AuthToken,
                              .gameID = params.GameID,
                              .gamePlatform = params.GamePlatform,
                              .gameMode = params.GameMode,
                              .roomID = params.RoomID,
                              .matchID = params.MatchID,
                              .isGroupContest = params.IsGroupContest,
                              .waitingTimerTime = params.WaitingTimerTime,
                              .RoomMaxPlayerCount = params.RoomMaxPlayerCount,
                              .underArm = params.UnderArm,
                              .coinsCount = params.CoinsCount,
                              .RankWiseWinningAmount = params.RankWiseWinningAmount});
}

void Emitter::SliderEmit(float value) {
    emit(SocketEmit::beforeStrikeRelease, SliderStrikerPos{params.RoomID, params.PlayerID, value});
}

void Emitter::StrikerEmit(Vec2 force, Vec2 striker) {
    emit(SocketEmit::StrikerRelease, StrikerData{.forcex = force.x,
                                                 .forcey = force.y,
                                                 .roomID = params.RoomID,
                                                 .positionX = striker.x,
                                                 .playerID = params.PlayerID,
                                                 .positionY = striker.y,
                                                 .cid = kStrikerId});
}

// While an earlier fall is held, a new one joins the queue without a try: if fall 3 was refused,
// fall 5 must not go before it.
void Emitter::PottingEmit(Vec2 place, int id) {
    PottingData record = potting(place, id);
    if (!heldPottings_.empty() || !emit(SocketEmit::Potting, record)) heldPottings_.push_back(std::move(record));
}

void Emitter::PreTempEmit(const PreTempData& preTempData) {
    emit(SocketEmit::PreTemp, preTempData);
}

void Emitter::PreTempPocketEmit(Vec2 place, int id) {
    emit(SocketEmit::PreTempPocket, potting(place, id));
}

void Emitter::EndtrunEmit(std::vector<CoinData> coins, Vec2 striker) {
    Endturn record{turnId, params.RoomID, std::move(coins), striker.x, striker.y};
    sentEnd_.reset();
    // The end waits behind held falls even when the connection would take it, so that it does not
    // overtake them.
    if (!heldPottings_.empty() || !emit(SocketEmit::Endturn, record)) {
        heldEnd_ = std::move(record);
    } else {
        sentEnd_ = std::move(record);
        endWent();
    }
}

void Emitter::sendHeld() {
    // A fall leaves the queue only once it is taken. With three held and the second refused, two
    // stay, and so does the end.
    while (!heldPottings_.empty() && emit(SocketEmit::Potting, heldPottings_.front())) {
        heldPottings_.erase(heldPottings_.begin());
    }
    if (heldPottings_.empty() && heldEnd_ && emit(SocketEmit::Endturn, *heldEnd_)) {
        // The exchange empties heldEnd_; a mere move would leave it engaged, and holdsEnd() would
        // go on returning true.
        sentEnd_ = std::exchange(heldEnd_, {});
        endWent();
    }
}

void Emitter::endWent() {
    endSentAt_ = engine().clock().realTime;
    pingsBeforeEnd_ = pings_;
    // Comes last, with the time and the mark already set. Listeners get a reference into sentEnd_,
    // and one of them may lead to dropHeld(), which clears it, so the name must not be used after
    // that.
    onEndSent(sentEnd_->playerID);
}

// The server may have read the first one after all: it ends the turn on the first that it reads.
void Emitter::sendEndAgain() {
    // A refused repeat leaves the mark as it was. endSentAt_ keeps the time of the first sending
    // either way.
    if (sentEnd_ && emit(SocketEmit::Endturn, *sentEnd_)) pingsBeforeEnd_ = pings_;
}

void Emitter::dropFallen(const std::vector<CoinData>& coins) {
    std::erase_if(heldPottings_, [&](const PottingData& held) {
        const auto piece = std::ranges::find(coins, held.cid, &CoinData::cid);
        return piece != coins.end() && piece->isPocketed;
    });
}

void Emitter::dropHeld() {
    heldPottings_.clear();
    heldEnd_.reset();
    sentEnd_.reset();
    pingsBeforeEnd_.reset();
}

// What went on the connection before is not answered on this one.
void Emitter::connected() {
    pings_ = pongs_ = 0;
    // No count of answers exceeds this maximum, so the end stays unconfirmed on the new connection
    // until sendEndAgain sets a real mark.
    if (pingsBeforeEnd_) pingsBeforeEnd_ = std::numeric_limits<int>::max();
}

void Emitter::answered() {
    // Counted before the return, to stay level with pings_. An end sent after 4 pings has the mark
    // 4: answers 1 to 4 say nothing, and the 5th is to a ping that left after the end.
    ++pongs_;
    if (!sentEnd_ || !pingsBeforeEnd_ || pongs_ <= *pingsBeforeEnd_) return;
    pingsBeforeEnd_.reset();
    const WireText shooter = std::exchange(sentEnd_, {})->playerID;
    onEndRead(shooter, endSentAt_);
}

void Emitter::LevaeGameEmit() {
    emit(SocketEmit::GameLeave, LeaveGameData{params.RoomID, params.PlayerID});
}

// The receiving side knows an emoji by its type and takes anything else as text, so text can go
// with an empty type.
void Emitter::SendMsg(const std::string& text) {
    emit(SocketEmit::ChatEmit, chat("", text, 0));
}

void Emitter::SendEmojiMsg(int index) {
    emit(SocketEmit::ChatEmit, chat("emoji", "", index));
}

// Takes turnId at the moment of the fall, so a held record keeps its own turn after turnId moves
// on.
PottingData Emitter::potting(Vec2 place, int id) const {
    return {.roomId = params.RoomID,
            .playerId = params.PlayerID,
            .cid = id,
            .positionX = place.x,
            .positionY = place.y,
            .turnId = turnId};
}

ChatData Emitter::chat(std::string type, std::string text, int emoji) const {
    return {.playerID = params.PlayerID,
            .roomID = params.RoomID,
            .authToken = params.AuthToken,
            .playerName = params.playerName,
            .chatType = std::move(type),
            .chatData = std::move(text),
            .emojieIndex = emoji};
}

}  // namespace mg::carrom
