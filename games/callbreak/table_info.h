/*
 * Declares the component behind the table's readouts. It holds references to shared params and
 * table services, and finds its labels once, while it is being constructed. Besides the labels its
 * only state of its own is whether a turn has been missed; the waiting time is kept in params.
 */
#pragma once

#include "games/callbreak/global_params.h"
#include "games/callbreak/records.h"
#include "kit/table/table_services.h"
#include "kit/ui/game_id_label.h"

namespace mg::callbreak {

// The readouts round the edge of the table, and the countdown in its middle while the room fills.
class TableInfo : public Component {
public:
    TableInfo(Node& screen, GlobalParams& params, kit::TableServices& table)
        : Component(screen), params(params), table(table) {}

    void SetData(const RoomJoinedData& room);
    void showRound(int round);
    void showAutoPlays(int remaining);
    // Leaves the waiting time untouched, and a later SetData() may show the object again.
    void stopWaiting() { waitingObj.hide(); }
    void UpdateDataWhenPlayersNotMatched();

    void update(float elapsed) override;

private:
    void showRoomId(const RoomJoinedData& room);
    void showPrize(const RoomJoinedData& room);

    GlobalParams& params;
    kit::TableServices& table;
    bool hasMissedTurn_ = false;

    // This initializer uses table, so table must stay declared above it: members are initialized
    // in the order of their declaration.
    Node& Reconnecting = table.node().find("Reconnecting");
    Node& waitingObj = bind("waitingObj");
    Node& loadingObj = bind("loadingObj");
    Text& _searchingTimer = bind("_searchingTimer");
    Text& TotalPlayerValue = bind("TotalPlayerValue");
    Text& TotalRoundValue = bind("TotalRoundValue");
    Text& AutoPlayCountValue = bind("AutoPlayCountValue");
    kit::MoneyLabel prize_{bind("_PrizePoolText"), bind("_PrizePoolCoinText")};
    kit::GameIdLabel& gameId_ = node().find("gameIDButton").add<kit::GameIdLabel>("_gameIDTxt");
    Text& _gameIDTxt = bind("_gameIDTxt");
};

}  // namespace mg::callbreak
