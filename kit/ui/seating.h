#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/strings.h"

namespace mg::kit {

// The players in the server's order, turned so that the local one comes first. Empty when they are not among them.
template <class Player, class Id = decltype(&Player::playerID)>
std::vector<Player> localPlayerFirst(std::vector<Player> players, std::string_view localId, Id id = &Player::playerID) {
    const auto local =
        std::ranges::find_if(players, [&](const Player& p) { return std::string_view(p.*id) == localId; });
    if (local == players.end()) return {};
    std::rotate(players.begin(), local, players.end());
    return players;
}

inline std::string SetPlayerName(std::string_view name, int maxLength) {
    return firstCharacters(name, maxLength);
}

}  // namespace mg::kit
