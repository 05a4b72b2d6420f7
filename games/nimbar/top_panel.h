#pragma once

#include "games/nimbar/amounts.h"
#include "games/nimbar/services.h"

namespace mg::nimbar {

// The wallet's balance.
class TopPanel : public Component {
public:
    TopPanel(Node& root, Services& game) : Component(root), game(game) {}

    void DisplayWalletAmount() { HandleTopPanel(generalNumber(balanceOf(game.values).value())); }

    // Each label has its own picture for the sprite.
    void HandleTopPanel(std::string_view amt) {
        wallet.choose(game.currency());
        (game.currency().isCoins ? wallet.coins : wallet.rupees).setText("<sprite=0> " + literal(amt));
    }

private:
    Services& game;
    kit::MoneyLabel wallet{bind("walletAmtValue"), bind("walletAmtValueCoin")};
};

}  // namespace mg::nimbar
