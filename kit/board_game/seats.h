#pragma once

#include "kit/board_game/seat.h"
#include "kit/ui/seating.h"

namespace mg::kit {

// The four seats, "seat0" to "seat3", each given the game's own kind of Seat. The local player has the first.
template <std::derived_from<Seat> GameSeat>
class Seats : public Component {
public:
    static constexpr int kCount = 4;

    template <class... Args>
    Seats(Node& root, TableServices& table, Args&... args) : Component(root), params(table.params) {
        for (int i = 0; i < kCount; ++i) {
            players.push_back(&root.find("seat" + std::to_string(i)).add<GameSeat>(table, args...));
        }
    }

    // Shows the seats in play and calls `sit(seat, player)` for each player of a snapshot. Throws if they do not fit.
    template <class PlayerData, class Sit>
    void fill(const std::vector<PlayerData>& playersInRoom, Sit sit) {
        const int limit = params.GameMaxPlayerLimit;
        const size_t inPlay = limit >= 2 && limit <= kCount ? limit : 0;
        const auto seated = localPlayerFirst(playersInRoom, params.PlayerID);
        if (seated.size() > inPlay) throw std::out_of_range("there are more players than seats");
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]->setActive(i < inPlay);
            if (i < seated.size()) {
                sit(*players[i], seated[i]);
            } else {
                players[i]->vacate();
            }
        }
    }

    const std::vector<GameSeat*>& all() const { return players; }
    GameSeat& local() const { return *players.front(); }
    // Null for someone who has no seat.
    GameSeat* find(std::string_view playerID) const {
        const auto found = std::ranges::find(players, playerID, &Seat::PlayerID);
        return playerID.empty() || found == players.end() ? nullptr : *found;
    }
    auto finder() const {
        return [this](std::string_view playerID) -> Seat* { return find(playerID); };
    }

private:
    const TableParams& params;
    std::vector<GameSeat*> players;
};

}  // namespace mg::kit
