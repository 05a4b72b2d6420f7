/*
 * Carries the news of a match over to the seats, the cards, the bid panel and the table's labels.
 * Seats must be filled first, since turns, bids, skips and leaves look a seat up by its player ID.
 * A turn resets all timers and cards, shares its countdown through params.TurntimerDuration, and
 * gives only the local seat something to choose. When the local player runs out of missed turns,
 * onRemoved hands the ending of the session to its listener.
 */
#include "games/callbreak/match_making.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::callbreak {
namespace {

constexpr float kSkipWarningSeconds = 2;

}  // namespace

// The members are built in the order the header declares them: seats must come before cards, which
// takes a reference to them.
MatchMaking::MatchMaking(Node& screen, GlobalParams& params, kit::TableServices& table, Emitter& emitter)
    : Component(screen),
      seats(screen.add<Seats>(params, table)),
      cards(screen.add<CardTable>(params, table.sound, seats, emitter)),
      bidSelection(screen.find("BidSelectionPopup").add<BidSelection>(params, emitter)),
      info(screen.add<TableInfo>(params, table)),
      params(params),
      table(table) {}

void MatchMaking::SetData(const RoomJoinedData& room) {
    seats.fill(room.playersInRoomArray);
    info.SetData(room);
}

// Stores the number as given but shows at least 1: round 0 is kept as 0 and shown as 1.
void MatchMaking::setRound(int round) {
    params.currentRound = round;
    info.showRound(std::max(round, 1));
}

void MatchMaking::restore(const RoomJoinedData& snapshot) {
    SetData(snapshot);
    info.stopWaiting();
    if (!snapshot.currentRound.empty()) {
        // With no round played yet, a snapshot of round 2 gives max(0, 1, 0) = 1, so nextRound()
        // is 2. A snapshot that names no round leaves both counts alone.
        setRound(parseInt(snapshot.currentRound));
        // A snapshot taken as a round ends may still name it: the rounds already played stay played.
        roundsPlayed_ = std::max({roundsPlayed_, params.currentRound - 1, 0});
    }
    for (const PlayerData& player : snapshot.playersInRoomArray) {
        seats.of(player.playerID).setBid(player.bid, player.points);
    }
    cards.SetUpCards(snapshot);
}

void MatchMaking::endRound(const RounHistoryData& history) {
    for (GamePlayers* seat : seats.all()) seat->ResetPlayerDetails();
    for (const PlayerRoundData& player : history.playersInRoundArray) {
        // Only the local player's row sets the count, from the round of its last entry. With
        // TotalRounds at 2, a last entry of 1 announces round 2, and one of 2 announces nothing.
        if (!table.isLocal(player.playerID) || player.roundsDetail.empty()) continue;
        const int played = player.roundsDetail.back().round;
        roundsPlayed_ = played;
        if (played < params.TotalRounds) info.showRound(played + 1);
    }
}

// Turns

void MatchMaking::SetPlayerTurn(const TurnData& turn) {
    params.WinCard = turn.winCard;
    beginTurn(turn.turnPlayerID, parseFloat(turn.turnTimerDuration), turn.enableBidSelection, turn.canMoveCards);
}

void MatchMaking::SetTurnOnReconnection(const ReconnectTurnData& turn) {
    endTurn();
    beginTurn(turn.playerID, static_cast<float>(turn.timeRemaining), turn.enableBidSelection, turn.canMoveCards);
}

void MatchMaking::beginTurn(std::string_view playerID, float seconds, bool isBid,
                            const std::vector<Cards>& canMoveCards) {
    EnableDisableCardMove();
    GamePlayers& seat = seats.of(playerID);
    // Told by the news: it starts high by the part of this frame that went by before the news came in, so that the
    // frame's update takes from it only the time since the server gave it.
    params.TurntimerDuration = seconds + engine().beforeTheNews();
    seat.timer.run();
    seat.hideBidBubble();
    info.stopWaiting();
    if (!seat.isLocal()) return;

    // For a bid the cards stay as the reset above left them; allow() is reached only on a turn to
    // play.
    if (isBid) return bidSelection.open();
    bidSelection.close();
    cards.allow(canMoveCards);
}

void MatchMaking::EnableDisableCardMove() {
    for (GamePlayers* seat : seats.all()) seat->timer.ResetTurnTimer();
    cards.ResetAllPlayerCard();
}

void MatchMaking::endTurn() {
    // At zero, hasTimeToAct() is false too.
    params.TurntimerDuration = 0;
    EnableDisableCardMove();
    bidSelection.close();
}

// Dropping out

void MatchMaking::CheckSkips(const SkipsData& skips) {
    GamePlayers& seat = seats.of(skips.playerID);
    const int remaining = skips.remainingAutoChances;
    if (!seat.isLocal()) {
        if (remaining == 0) seat.leave();
        return;
    }

    info.showAutoPlays(remaining);
    autoplayCountText.setText(fmt::format("If you miss {} turns, you will be out of the game", remaining));
    skipPopup.showFor(kSkipWarningSeconds);
    if (remaining != 0) return;
    // Waits as long as the warning is shown, so the player can read it before the seat is given
    // up.
    after(kSkipWarningSeconds, [this, &seat] {
        seat.leave();
        onRemoved();
    });
}

void MatchMaking::OnLeaveGameStatus(const kit::PlayerAndRoomData& leaver) {
    if (table.isLocal(leaver.playerID)) {
        params.gameOver = true;
        table.BackToHome();
    } else {
        seats.of(leaver.playerID).leave();
    }
    // A popup that has ended the session holds the way back to the host.
    if (!params.hasEnded()) table.popups.DisableAllPopups();
}

}  // namespace mg::callbreak
