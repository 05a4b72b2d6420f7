#pragma once

#include "games/callbreak/bid_selection.h"
#include "games/callbreak/card_table.h"
#include "games/callbreak/table_info.h"

namespace mg::callbreak {

// The course of play at the table: who sits where, whose turn it is, and who drops out.
class MatchMaking : public Component {
public:
    MatchMaking(Node& screen, GlobalParams& params, kit::TableServices& table, Emitter& emitter);

    void SetData(const RoomJoinedData& room);
    void setRound(int round);
    // The round that a deal which names none deals: the one after the last on the round board, said again as often as
    // the deal is.
    int nextRound() const { return roundsPlayed_ + 1; }
    // Seats, bids, tricks and cards, as a returning player finds them.
    void restore(const RoomJoinedData& snapshot);
    // Clears the bids and tricks, and announces the next round if there is one.
    void endRound(const RounHistoryData& history);

    void SetPlayerTurn(const TurnData& turn);
    void SetTurnOnReconnection(const ReconnectTurnData& turn);
    void SetSelectedBidstatus(const BidData& bid) { seats.of(bid.playerID).announceBid(bid.bidValue); }
    // Nobody is on turn, and the player has nothing to choose.
    void endTurn();

    void CheckSkips(const SkipsData& skips);
    void OnLeaveGameStatus(const kit::PlayerAndRoomData& leaver);

    Signal<> onRemoved;  // the local player has missed too many turns

    Seats& seats;
    CardTable& cards;
    BidSelection& bidSelection;
    TableInfo& info;

private:
    int roundsPlayed_ = 0;
    void EnableDisableCardMove();
    void beginTurn(std::string_view playerID, float seconds, bool isBid, const std::vector<Cards>& canMoveCards);

    GlobalParams& params;
    kit::TableServices& table;
    kit::Notice& skipPopup = node().find("skipPopup").add<kit::Notice>();
    Text& autoplayCountText = bind("autoplayCountText");
};

}  // namespace mg::callbreak
