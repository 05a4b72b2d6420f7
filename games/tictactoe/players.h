/*
 * Extends the kit's seat with what this game adds: the player's sign and the look of a seat on
 * turn.
 */
#pragma once

#include "games/tictactoe/records.h"
#include "kit/board_game/seat.h"

namespace mg::tictactoe {

// One seat's panel.
class Players : public kit::Seat {
public:
    Players(Node& seat, kit::TableServices& table) : Seat(seat, table, /*knowsTies=*/true) {}

    void sit(const PlayerData& player);
    void vacate() override;
    void setOnTurn(bool onTurn);
    // The board asks for this colour to paint the player's marks, so SignImage decides both.
    Color color() const { return SignImage.color(); }

private:
    Image& SignImage = bind("SignImage");
    Image& BackgroundImg = bind("BackgroundImg");
    Image& EyeImage = bind("EyeImage");
    Node& turnGlow_ = bind("turnGlow");
};

}  // namespace mg::tictactoe
