/*
 * Assigns the players of a room to the seats on the screen. fill() checks the list, puts the local
 * player first, clears the table through prepare() and then seats the players in order.
 * activeGamePlayers records that order, and refresh() and of() search it by player ID.
 */
#include "games/callbreak/seats.h"

#include "kit/ui/seating.h"

namespace mg::callbreak {

Seats::Seats(Node& screen, GlobalParams& params, kit::TableServices& table) : Component(screen), params(params) {
    for (const char* id : {"bottomSeat", "rightSeat", "topSeat", "leftSeat"}) {
        gameFourPlayers.push_back(&screen.find(id).add<GamePlayers>(params, table));
    }
    // Two players sit opposite each other, at the bottom and the top.
    gameTwoPlayers = {gameFourPlayers[0], gameFourPlayers[2]};
}

const std::vector<GamePlayers*>& Seats::layoutFor(size_t players) const {
    return players == 3 || players == 4 ? gameFourPlayers : gameTwoPlayers;
}

void Seats::prepare(int playerLimit) {
    activeGamePlayers.clear();
    for (GamePlayers* seat : all()) {
        seat->vacate();
        seat->hide();
    }
    for (GamePlayers* seat : layoutFor(playerLimit)) seat->show();
    // Three players share the layout for four without its last seat, the left one, so this must
    // follow the loop that shows the seats.
    if (playerLimit == 3) gameFourPlayers.back()->hide();
}

void Seats::fill(const std::vector<PlayerData>& players) {
    if (players.size() > gameFourPlayers.size()) throw std::out_of_range("the table seats at most four players");
    const auto playerdata = kit::localPlayerFirst(players, params.PlayerID);
    if (playerdata.empty()) throw std::out_of_range("the local player is not in the room");

    prepare(params.GameMaxPlayerLimit);
    for (const PlayerData& player : playerdata) {
        // The count of those already seated is the index of the next seat: with three players it
        // runs 0, 1, 2, which is bottom, right, top.
        GamePlayers* seat = layoutFor(playerdata.size())[activeGamePlayers.size()];
        seat->sit(player);
        activeGamePlayers.push_back(seat);
    }
}

void Seats::refresh(const std::vector<PlayerData>& players) {
    for (const PlayerData& player : players) {
        const auto found = std::ranges::find(activeGamePlayers, player.playerID, &GamePlayers::PlayerID);
        if (player.playerID.empty() || found == activeGamePlayers.end()) continue;
        (*found)->rename(player);
    }
}

GamePlayers& Seats::of(std::string_view playerID) const {
    const auto found = std::ranges::find(activeGamePlayers, playerID, &GamePlayers::PlayerID);
    if (found == activeGamePlayers.end()) throw std::out_of_range("that player has no seat at this table");
    return **found;
}

}  // namespace mg::callbreak
