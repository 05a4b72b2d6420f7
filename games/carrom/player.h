/*
 * Declares the seats at the table and the card that opens from each. Seats owns the choice of seat
 * and of turn, while a Player draws one seat and feeds its PlayerProfiles card. They share the
 * game's parameters by const reference, so each call sees the current values.
 */
#pragma once

#include <array>

#include "games/carrom/global_param.h"
#include "games/carrom/records.h"
#include "kit/ui/avatars.h"
#include "kit/ui/notice.h"
#include "platform/ui/text.h"

namespace mg::carrom {

// The card behind a seat.
class PlayerProfiles : public Widget {
public:
    PlayerProfiles(Node& node, kit::Avatars& avatars);

    void setData(const PlayerDetails& playerDetail);

private:
    kit::Avatars& avatars;
    Image& profileImage = bind("profileImage");
    Text& playerName = bind("playerName");
    Text& job = bind("job");
    Text& totalGame = bind("totalGame");
    Text& skils = bind("skils");
    // Holds the result chips; having children also marks the row as built.
    Node& parent = bind("parent");
};

// A seat.
class Player : public Widget {
public:
    Player(Node& node, const GlobalParam& params, kit::Avatars& avatars, PlayerProfiles& playerProfiles);

    void setData(const PlayerDetails& userDetails);
    void MissChance(int value);
    void SetCoinData(std::string_view value);
    void SetQueenEnable(bool value) { queen.setActive(value); }
    void activeProfile() { playerProfiles.show(); }
    void SetPlayerLeft();
    void RecevideEmoji(int value);
    // Takes the share of the turn that is left, from 1 for a full ring to 0, which also puts out
    // the glow.
    void showTimeLeft(float fraction);
    void stopturn() { showTimeLeft(0); }

    // Seats writes and compares this directly; an empty playerID means the seat is free.
    PlayerDetails playerDetails;

private:
    void setAutoChance();

    const GlobalParam& params;
    kit::Avatars& avatars;
    PlayerProfiles& playerProfiles;
    Image& ProfilePic = bind("ProfilePic");
    Image& timerImage = bind("timerImage");
    Node& turnGlow = bind("turnGlow");
    Node& queen = bind("queen");
    Text& coinCollecttxt = bind("coinCollecttxt");
    Text& playerNametxt = bind("playerNametxt");
    Node& chanceParent = bind("chanceParent");
    Image& showEmoji = bind("showEmoji");
    // Must stay below showEmoji: members are initialised in declaration order.
    kit::Notice& emojiBubble = showEmoji.node().add<kit::Notice>();
    // Read before showTimeLeft first recolours the ring, so the normal colour can be restored.
    const Color ringColor = timerImage.color();
};

// The two seats: the local player's first.
class Seats : public Component {
public:
    Seats(Node& root, const GlobalParam& params, kit::Avatars& avatars);

    void sit(const PlayerDetails& details);
    bool areTaken() const;
    Player* find(const std::string& playerID) const;
    Player& at(const std::string& playerID) const;  // throws for a stranger
    void giveTurnTo(Player& seat);
    void clearQueen();

    // Null until the first giveTurnTo.
    Player* selectPlayer = nullptr;  // whose turn it is

private:
    const GlobalParam& params;
    // Index 0 is the local player, 1 the opponent.
    std::array<Player*, 2> players;
};

}  // namespace mg::carrom
