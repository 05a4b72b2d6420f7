#pragma once

#include <map>

#include "games/rummy/screens/panels.h"
#include "games/rummy/screens/player.h"
#include "kit/ui/avatars.h"

namespace mg::rummy {

// Seats the room: the local player at the bottom, and the others round the table in the server's order.
class PlayersManager : public TableComponent {
public:
    PlayersManager(Node& node, Panels& panels);

    // Throws for a list that does not fit the table.
    void UpdateAllPlayersGO(const std::vector<UserJSON>& playersInRoomList);
    void SetDataInPlayers(int placementIndex, const UserJSON& playerData);
    void SetDroppedPlayer(Player& droppedPlayer);
    // On every seat. The empty text clears all but those who have dropped or declared.
    void UpdatePlayersStatusText(std::string_view updateString);

    Player* find(std::string_view playerID) const;
    Player& seatOf(std::string_view playerID) const;  // throws for someone who is not seated

    std::map<std::string, Player*, std::less<>> allPlayers;
    kit::Avatars& avatars;

private:
    Panels& panels_;
    Player& myPlayer;
    std::vector<Player*> opponentsGO;
};

}  // namespace mg::rummy
