/*
 * Turns amounts into text and keeps the two parts of the wallet, which are stored as text and
 * parsed only to be checked or added.
 */
#include "games/nimbar/amounts.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/numbers.h"

namespace mg::nimbar {

std::string generalNumber(float value) {
    if (!std::isfinite(value)) return formatNumber(value);
    // Rounding to seven digits comes first, so 12345678 becomes 12345680.
    return formatNumber(parseDouble(fmt::format("{:.7g}", value)));
}

std::string cashoutText(float amount) {
    // 0.125 gives 12.5, which rounds to 12 and shows as 0.12, while 0.375 shows as 0.38.
    return generalNumber(std::nearbyint(amount * 100.0f) / 100.0f);
}

std::optional<float> balanceOf(const Values& values) {
    // storeWallet() sets both parts together, so testing one is enough.
    if (values.WinningAmount.isNull()) return {};
    return parseFloat(values.WinningAmount) + parseFloat(values.RewardAmount);
}

void storeWallet(Values& values, const Json& data) {
    const bool isShortForm = data.contains("winning");
    const std::string winning = data.at(isShortForm ? "winning" : "winning_balance").asText();
    const std::string rewards = data.at(isShortForm ? "rewards" : "reward_balance").asText();
    // Tested before either part is stored; the sum can overflow a float even when each part fits.
    if (!std::isfinite(parseFloat(winning) + parseFloat(rewards)))
        throw std::out_of_range("the balance is out of range");
    values.WinningAmount = winning;
    values.RewardAmount = rewards;
}

}  // namespace mg::nimbar
