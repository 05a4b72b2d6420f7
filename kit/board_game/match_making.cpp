#include "kit/board_game/match_making.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace mg::kit {

MatchMaking::MatchMaking(Node& screen, TableServices& table, std::string_view coinGap, bool countdownStays)
    : Widget(screen),
      table(table),
      coinGap_(coinGap),
      countdownStays_(countdownStays),
      Reconnecting(scene().find("Reconnecting")) {}

void MatchMaking::SetData(const RoomJoinedData& room) {
    showPlayers(room.playersInRoomArray);
    // Told by the news: it starts high by the part of this frame that went by before the news came in, so that the
    // frame's update takes from it only the time since the server gave it.
    table.params.waitingTimerTime = static_cast<float>(parseInt(room.waitingTimerTime)) + engine().beforeTheNews();

    const Currency currency{table.currency().isCoins, coinGap_};
    entryFee_.choose(currency);
    prizePool_.choose(currency);
    if (!room.gameEntryFee.isNull()) entryFee_.show(currency, room.gameEntryFee);
    if (!room.gamePrizeAmount.isNull()) prizePool_.show(currency, room.gamePrizeAmount);
    gameId_.set(room.uniqueTimeStampForRoom);
}

void MatchMaking::showPlayers(const std::vector<RoomPlayer>& players) {
    for (size_t i = 0; i < opponentPlayers.size(); ++i) {
        Node& slot = *opponentPlayers[i];
        slot.setActive(i < players.size() && !table.isLocal(players[i].playerID));
        if (i >= players.size()) continue;
        Text& name = slot.isActive() ? slot.find<Text>("PlayerName") : _currentPlayerName;
        Image& picture = slot.isActive() ? slot.find<Image>("PlayerNameImg") : _currentPlayerImg;
        name.setLiteral(table.shortName(players[i].playerName));
        table.avatars.show(picture, players[i].playerAvatarImgName);
    }
    auto missing = table.params.GameMaxPlayerLimit - std::max(std::ssize(players), std::ptrdiff_t{1});
    for (Node* vacancy : vacancies_) vacancy->setActive(missing-- > 0);
}

void MatchMaking::UpdateDataWhenPlayersNotMatched() {
    table.params.waitingTimerTime = 0;
    _searchingTimer.setText("0");
    setSearching(false);
}

// The waiting time is the server's: a frame that ran long takes its whole length from it.
void MatchMaking::update(float) {
    float& left = table.params.waitingTimerTime;
    const bool counting = !table.params.InBackGround && left >= 0;
    if (counting) {
        left -= engine().clock().frameTime;
        _searchingTimer.setText(formatFixed(std::max(left, 0.0f), 0));  // a long last frame leaves no minus
    }
    if (countdownStays_) return setSearching(counting);
    setSearching(counting && !Reconnecting.isActive());
}

void MatchMaking::setSearching(bool searching) {
    if (searching || !countdownStays_) _searchingTimer.setActive(searching);
    loader.setEnabled(searching);
    Rays.setEnabled(searching);
}

}  // namespace mg::kit
