#pragma once

#include "games/callbreak/game_players.h"

namespace mg::callbreak {

// The four places at the table, and who has which. Play goes counter-clockwise from the local seat at the bottom.
class Seats : public Component {
public:
    Seats(Node& screen, GlobalParams& params, kit::TableServices& table);

    // Shows the empty seats of a room for that many.
    void prepare(int playerLimit);
    // Throws, and changes nothing, for more than four players or without the local one.
    void fill(const std::vector<PlayerData>& players);
    // Once the table is dealt the seats keep their places and their play: a room told again only renames the players
    // it lists who have a seat.
    void refresh(const std::vector<PlayerData>& players);

    GamePlayers& of(std::string_view playerID) const;  // throws for a stranger
    bool isEmpty() const { return activeGamePlayers.empty(); }
    const std::vector<GamePlayers*>& seated() const { return activeGamePlayers; }
    GamePlayers& local() const { return *gameFourPlayers.front(); }
    const std::vector<GamePlayers*>& all() const { return gameFourPlayers; }

private:
    const std::vector<GamePlayers*>& layoutFor(size_t players) const;

    const GlobalParams& params;
    std::vector<GamePlayers*> gameFourPlayers;
    std::vector<GamePlayers*> gameTwoPlayers;
    std::vector<GamePlayers*> activeGamePlayers;
};

}  // namespace mg::callbreak
