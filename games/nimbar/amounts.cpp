#include "games/nimbar/amounts.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/numbers.h"

namespace mg::nimbar {

std::string generalNumber(float value) {
    if (!std::isfinite(value)) return formatNumber(value);
    return formatNumber(parseDouble(fmt::format("{:.7g}", value)));
}

std::string cashoutText(float amount) {
    return generalNumber(std::nearbyint(amount * 100.0f) / 100.0f);
}

std::optional<float> balanceOf(const Values& values) {
    if (values.WinningAmount.isNull()) return {};
    return parseFloat(values.WinningAmount) + parseFloat(values.RewardAmount);
}

void storeWallet(Values& values, const Json& winning, const Json& rewards) {
    if (!std::isfinite(parseFloat(winning.asText()) + parseFloat(rewards.asText()))) {
        throw std::out_of_range("the balance is out of range");
    }
    values.WinningAmount = winning.asText();
    values.RewardAmount = rewards.asText();
}

}  // namespace mg::nimbar
