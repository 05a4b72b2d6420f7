#pragma once

#include <optional>

#include "kit/table/table_services.h"

namespace mg::kit {

// A seat's profile card.
class PlayerProfileInfo : public Widget {
public:
    // Where the game has no ties, an entry that is not a win is a loss.
    PlayerProfileInfo(Node& card, TableServices& table, bool knowsTies);

    // Without a profile the card shows only the name and the picture.
    void fill(std::string_view name, const std::string& avatar, const std::optional<PlayerProfileInfoData>& profile);

private:
    // What a previous player's profile left, so that a player without one gets an empty card.
    void clearFigures();
    void showStatus(Node& status, std::string_view entry) const;

    TableServices& table;
    bool knowsTies_;
    Text& playerName = bind("playerName");
    Text& joinedDate = bind("joinedDate");
    Text& gamesPlayedHeading = bind("gamesPlayedHeading");
    Text& totalGamesPlayed = bind("totalGamesPlayed");
    Text& winnigPercentage = bind("winnigPercentage");
    Image& PlayerImg = bind("PlayerImg");
    std::vector<Node*> gameStatus = node().findAll("gameStatus");
};

// What a seat has in both games: name, picture, missed-turn markers, chat bubbles, and a tap that opens the profile.
class Seat : public Widget {
public:
    // The profile card is made below the scene's "profileCards".
    Seat(Node& seat, TableServices& table, bool knowsTies);

    // Takes a game's PlayerData. `allowedSkips` markers show.
    template <class PlayerData>
    void seatPlayer(const PlayerData& player, int allowedSkips) {
        showPlayer(player.playerID, player.playerName, player.playerAvatarImgName);
        ActiveAutoPlayChances(allowedSkips);
        CurrentAutoPlayChances(player.skipChances);
        if (!table.params.IsReconnected)
            playerInfo.fill(player.playerName, player.playerAvatarImgName, player.playerProfile);
    }
    virtual void vacate();
    // The name and picture alone.
    void rename(std::string_view name, const std::string& avatar);

    void ActiveAutoPlayChances(int count);
    // Throws unless the text is a number; returns it.
    int CurrentAutoPlayChances(std::string_view skipChances);

    void showEmoji(int index, float seconds);
    void showPhrase(std::string_view phrase, float seconds);

    std::string PlayerID;  // empty while nobody sits here

protected:
    TableServices& table;

private:
    void showPlayer(const std::string& id, std::string_view name, const std::string& avatar);
    void OnClickPlayerProfile();
    void showBubble(Node& bubble, float seconds);

    Text& _nameTxt = bind("_nameTxt");
    Image& _profileImg = bind("_profileImg");
    Node& _skips = bind("_skips");
    Node& EmojieObj = bind("EmojieObj");
    Node& PreDefChatObj = bind("PreDefChatObj");
    PlayerProfileInfo& playerInfo;
    Task bubble_;
};

}  // namespace mg::kit
