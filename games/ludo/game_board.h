#pragma once

#include <array>

#include "games/ludo/player.h"

namespace mg::ludo {

// Lays the table out: who takes which seat, in which colour, and how the cells are turned so that the local player
// starts at the bottom left.
class GameBoard : public Component {
public:
    GameBoard(Node& node, Services& services, DiceBar& bar);

    // Seats nobody unless the table is full.
    void ADDRoomPlayer(const std::vector<UserDetails>& players);
    void RotateBoard(std::string_view colorName);
    void clear();

    Player& myPlayerRef() const { return *Users.front(); }
    Player* findSeat(std::string_view playerID) const;
    Player& seatOf(std::string_view playerID) const;  // throws when there is none
    Player& selectedPlayer() const;                   // whose turn it is; throws before the first
    // The seat that a roll or a move names, or else whose turn it is: an autoplayed move may come after the next turn.
    Player& actingSeat(std::string_view playerID) const;

    // Covers every dice. The current player's keeps its face once it is `Active`, or when they roll again.
    void HideDice(bool Active, std::string_view currenttrunId, std::string_view previousTurnId);
    void giveTurnTo(Player& seat);
    void StoptokenHeiglight();
    // The server's offer for the roll in hand: the listed tokens of the local seat glow.
    void takeOffer(const std::vector<MyToken>& offered);
    // The tokens on offer belong to one roll; they must not be moved before the next.
    void withdrawMoves();
    // After a snapshot of a turn that waits for the player's move: the offer held glows again if it was made for this
    // roll with the tokens where they stand now; otherwise no offer is known.
    void restoreOffer(int roll);
    // False after a snapshot of the player's move whose offer never came: the server judges what is tapped.
    bool isOfferKnown() const { return isOfferKnown_; }
    void stopTurnTime();
    void ResetadditionSubstraction();

    std::vector<Player*> PlayersData;  // the seats in play

private:
    int quarterOf(int baseID) const;
    void RotatePathEnity(int quarter);
    Color colorOf(int seat) const;

    Services& services_;
    GlobalParams& params = services_.params;
    Node& LudoBoard = bind("LudoBoard");
    Node& cellLayer_ = bind("PathEntity");
    Path ComonPathsEntities;
    std::array<Player*, 4> Users{};  // clockwise from the bottom left
    Player* SelectedPlayer = nullptr;
    int playercolorNo = 0;
    struct Offered {
        std::string tokenID;
        int place;  // where the token stood, or was bound for, when it was offered
    };
    int offeredRoll_ = 0;
    std::vector<Offered> offered_;
    bool isOfferKnown_ = true;
};

}  // namespace mg::ludo
