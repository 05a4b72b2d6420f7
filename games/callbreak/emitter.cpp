/*
 * Completes each outgoing record from params at the moment of sending, so it carries the room,
 * player and token then in force, and hands it to connection.
 */
#include "games/callbreak/emitter.h"

namespace mg::callbreak {

void Emitter::SendBidSelectedEmit(int bidValue) {
    const BidData bid{params.AuthToken, params.room_id, params.PlayerID, bidValue, params.currentRound};
    connection.emit(event::BidSelected, error::kOnlySounds, bid);
}

// Taken by value: the signature overwrites those fields in this copy alone.
void Emitter::SendCardDataEmit(CardData card) {
    card.authToken = params.AuthToken;
    card.roomID = params.room_id;
    card.playerID = params.PlayerID;
    card.winCard = params.WinCard;
    connection.emit(event::Card, error::kOnlySounds, card);
}

bool Emitter::SendReportData(const std::string& text) {
    const ReportData report{params.PlayerID, params.room_id, params.GameContestID, params.AuthToken, text};
    return connection.emit(event::Report, kit::kOnlyLogged, report);
}

}  // namespace mg::callbreak
