#pragma once

#include <string>

#include "platform/ui/text.h"

namespace mg::kit {

inline constexpr std::string_view kRupeeSign = "₹";
inline constexpr std::string_view kCoinSign = "<sprite=0>";  // the scene's first glyph

// How a game writes amounts on the player's platform.
struct Currency {
    bool isCoins = false;
    std::string_view coinGap = " ";

    std::string sign() const { return isCoins ? std::string(kCoinSign).append(coinGap) : std::string(kRupeeSign); }
    std::string operator()(std::string_view amount) const { return sign() + literal(amount); }
};

// An amount that has one text for rupees and another for coins; only one of them shows.
struct MoneyLabel {
    Text& rupees;
    Text& coins;

    void show(Currency currency, std::string_view amount, std::string_view lead = {}) const {
        (currency.isCoins ? coins : rupees).setText(std::string(lead) + currency(amount));
        choose(currency);
    }
    void choose(Currency currency) const {
        coins.setActive(currency.isCoins);
        rupees.setActive(!currency.isCoins);
    }
};

}  // namespace mg::kit
