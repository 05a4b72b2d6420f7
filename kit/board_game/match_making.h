#pragma once

#include "kit/board_game/board_records.h"
#include "kit/table/table_services.h"
#include "kit/ui/game_id_label.h"
#include "platform/motion/animator.h"

namespace mg::kit {

// The search screen: who has joined, the stakes, and the time left to find the rest.
class MatchMaking : public Widget {
public:
    // `coinGap` stands between the coin glyph and an amount. With `countdownStays` the countdown is not hidden when it
    // is spent.
    MatchMaking(Node& screen, TableServices& table, std::string_view coinGap, bool countdownStays);

    void SetData(const RoomJoinedData& room);
    void UpdateDataWhenPlayersNotMatched();
    void hideCountdown() { _searchingTimer.hide(); }

    void update(float elapsed) override;

private:
    void showPlayers(const std::vector<RoomPlayer>& players);
    void setSearching(bool searching);

    TableServices& table;
    std::string_view coinGap_;
    bool countdownStays_;
    std::vector<Node*> opponentPlayers = node().findAll("opponentSlot");  // one for each place in the room's list
    std::vector<Node*> vacancies_ = node().findAll("vacancy");
    Image& _currentPlayerImg = bind("_currentPlayerImg");
    Text& _currentPlayerName = bind("_currentPlayerName");
    Text& _searchingTimer = bind("_searchingTimer");
    MoneyLabel entryFee_{bind("_gameEntryFee"), bind("_gameEntryFeeCoin")};
    MoneyLabel prizePool_{bind("_PrizePoolText"), bind("_PrizePoolCoinText")};
    GameIdLabel& gameId_ = node().find("GameIDObj").add<GameIdLabel>("_gameIDTxt");
    Animator& loader = bind("loader");
    Animator& Rays = bind("Rays");
    Node& Reconnecting;
};

}  // namespace mg::kit
