/*
 * Assigns the players of a room to seats and looks seats up by player id. UpdateAllPlayersGO hides
 * the opponents, empties allPlayers and fills it again through SetDataInPlayers. The other methods
 * work on that map, so they reach only players from the latest list. The pointers in it belong to
 * seats that exist from construction on and are reused for each list.
 */
#include "games/rummy/screens/players_manager.h"

#include "kit/ui/seating.h"
#include "platform/base/numbers.h"

namespace mg::rummy {
namespace {

// With two at the table the single opponent sits here, not in a seat from the table below.
constexpr int kFacingSeat = 2;
// The opponents' seats in playing order, for tables of three to six.
constexpr int kSeatOrder[][kMaxPlayers - 1] = {{2, 0}, {4, 2, 0}, {3, 2, 1, 0}, {4, 3, 2, 1, 0}};

}  // namespace

PlayersManager::PlayersManager(Node& node, Panels& panels)
    : TableComponent(node),
      avatars(node.add<kit::Avatars>()),
      panels_(panels),
      myPlayer(node.find("myPlayerGO").add<Player>()) {
    avatars.isFrugal = true;
    for (int i = 0; i < kMaxPlayers - 1; ++i)
        opponentsGO.push_back(&node.find(fmt::format("opponent{}", i)).add<Player>());
}

void PlayersManager::UpdateAllPlayersGO(const std::vector<UserJSON>& playersInRoomList) {
    // Checked before anything changes, so a list that is too long leaves the current seating
    // untouched.
    if (playersInRoomList.size() > kMaxPlayers) throw std::out_of_range("more players than seats");
    for (Player* seat : opponentsGO) seat->hide();
    allPlayers.clear();

    // No rotation is needed here. The index counts only for the opponent, since the local player
    // goes to myPlayer whatever is passed.
    if (playersInRoomList.size() <= 2) {
        for (const UserJSON& player : playersInRoomList) SetDataInPlayers(kFacingSeat, player);
        return;
    }
    const auto round = kit::localPlayerFirst(playersInRoomList, params.myPlayer.PlayerID, &UserJSON::userID);
    if (round.empty()) throw std::out_of_range("the local player is not in the room");
    SetDataInPlayers(0, round[0]);
    // Four players use row 4 - 3 = 1, {4, 2, 0}: round[1] gets seat 4, round[2] seat 2 and
    // round[3] seat 0.
    for (size_t i = 1; i < round.size(); ++i) SetDataInPlayers(kSeatOrder[round.size() - 3][i - 1], round[i]);
}

void PlayersManager::SetDataInPlayers(int placementIndex, const UserJSON& playerData) {
    const bool isLocal = params.isMe(playerData.userID);
    // at() throws for an index without a seat, before any data is written.
    Player& seat = isLocal ? myPlayer : *opponentsGO.at(placementIndex);
    if (isLocal) {
        seat.PlayerID = params.myPlayer.PlayerID;
        seat.PlayerName = params.myPlayer.PlayerName;
        seat.PlayerAvatarImgName = params.myPlayer.PlayerAvatarImgName;
    } else {
        parseInt(playerData.gameMaxPlayerLimit);  // an entry without a number there is no player
        seat.SetOpponentPlayerDetails(playerData.userID, playerData.userName);
        seat.PlayerAvatarImgName = playerData.userAvatarImgName;
    }
    seat.show();
    avatars.show(seat.profileImage, seat.PlayerAvatarImgName);
    if (parseBool(playerData.isDropped)) SetDroppedPlayer(seat);
    // emplace keeps the first entry if an id comes twice in the list.
    allPlayers.emplace(playerData.userID, &seat);
}

void PlayersManager::SetDroppedPlayer(Player& droppedPlayer) {
    // Only the local player has cards to drag and a turn-missed panel to close.
    if (&droppedPlayer == &myPlayer) {
        params.isDropped = true;
        events.DisableDragComponentFromCards();
        panels_.CloseTurnMissedPanel();
    }
    droppedPlayer.stopClock();
    droppedPlayer.countDownText.setText("");
    droppedPlayer.showStatus("Dropped");
    droppedPlayer.isDropped = true;
}

void PlayersManager::UpdatePlayersStatusText(std::string_view updateString) {
    for (const auto& [id, seat] : allPlayers) {
        seat->stopClock();
        // The clock has stopped for everyone by now. An empty text spares dropped and declared
        // seats, while any other text overwrites theirs too.
        if (updateString.empty() && seat->keepsStatus()) continue;
        seat->countDownText.setText("");
        seat->showStatus(updateString);
        // showStatus has just shown the parent, so an empty text has to hide it again.
        seat->playerStatusTextParentGO.setActive(!updateString.empty());
    }
}

Player* PlayersManager::find(std::string_view playerID) const {
    // The map's std::less<> comparator allows the lookup by string_view without building a string.
    const auto found = allPlayers.find(playerID);
    return found == allPlayers.end() ? nullptr : found->second;
}

Player& PlayersManager::seatOf(std::string_view playerID) const {
    Player* seat = find(playerID);
    if (!seat) throw std::out_of_range("no such player at the table");
    return *seat;
}

}  // namespace mg::rummy
