#pragma once

#include <optional>
#include <string>

#include "games/nimbar/values.h"

namespace mg::nimbar {

// At most seven significant digits, and no trailing zeros.
std::string generalNumber(float value);

// To the hundredth, halves going to the even neighbour.
std::string cashoutText(float amount);

// Empty until the server has told the wallet.
std::optional<float> balanceOf(const Values& values);

// Stores the two parts of a wallet, or throws and stores neither. They come as `winning` and `rewards`, or as
// `winning_balance` and `reward_balance`.
void storeWallet(Values& values, const Json& data);

}  // namespace mg::nimbar
