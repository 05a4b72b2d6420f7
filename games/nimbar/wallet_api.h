#pragma once

#include "games/nimbar/services.h"

namespace mg::nimbar {

// Direct requests to the wallet service at the setting "walletApiUrl". No round needs them: the game server books bets
// and tells the wallet. Each stores the balances of its reply, and only logs a failure.
class WalletApi : public Component {
public:
    WalletApi(Node& root, Services& game) : Component(root), game(game) {}

    Task GetWalletAmount();
    Task ChargesOfBet1();
    Task ChargesOfBet2();
    Task CashoutAmount(float amount);

private:
    Task charge(int stake);
    // Without a body it is the query, with one a transaction.
    Routine request(std::string path, std::string body);

    Services& game;
    Values& values = game.values;
};

}  // namespace mg::nimbar
