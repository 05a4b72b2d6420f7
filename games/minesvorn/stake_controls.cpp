/*
 * Holds the stake that the player sets with the step buttons, the preset buttons or the text
 * field. Clicks and typed text end in setAmount, which stores the amount and redraws the three
 * texts that show it. The bounds are kept by its callers, since setAmount itself checks none.
 */
#include "games/minesvorn/stake_controls.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::minesvorn {

StakeControls::StakeControls(Node& root, const GlobalParam& params, SoundManager& sound)
    : Component(root), params(params), sound(sound) {
    increaseButton.onClick.add([this] { increaseButtonFun(); });
    decreaseButton.onClick.add([this] { decreaseButtonFun(); });
    for (size_t slot = 0; slot < params.bidButtons.size(); ++slot) {
        // The amount is read at the click, so presets that are replaced later need no new binding.
        bidButton(slot).onClick.add([this, slot] { choose(truncateToInt(this->params.bidButtons[slot])); });
    }
    // Selects the old amount, so that typing replaces it.
    bidAmount.onFocusGained.add([this] { bidAmount.pressKey(Key::SelectAll); });
    bidAmount.onEndEdit.add([this](const std::string& text) { bidAmouintChange(text); });
    UiSetForStart();
}

Button& StakeControls::bidButton(size_t slot) const {
    return node().find<Button>("bidButton" + std::to_string(slot + 1));
}

void StakeControls::setAmount(int amount, kit::Currency currency) {
    amount_ = amount;
    const std::string digits = std::to_string(amount);
    cashAmountText.setText(currency(digits));
    // A field is edited as plain text, so the coin is only drawn beside the digits, until the next edit.
    bidAmount.setText(currency.isCoins ? digits : currency(digits));
    bidAmountText.setText(currency(digits));
}

// Changes only this text: amount_ keeps its value, and the next setAmount shows it again.
void StakeControls::showUnknownStake() {
    cashAmountText.setText("–");
}

void StakeControls::setInteractable(bool interactable) {
    const Color color = scene().color(interactable ? "normaltextColor" : "fadetextColor");
    increaseButton.setInteractable(interactable);
    decreaseButton.setInteractable(interactable);
    bidAmount.setInteractable(interactable);
    bidAmountText.setColor(color);
    for (size_t slot = 0; slot < params.bidButtons.size(); ++slot) {
        bidButton(slot).setInteractable(interactable);
        bidButton(slot).node().find<Text>("label").setColor(color);
    }
}

void StakeControls::BidButtonDataSet() {
    for (size_t slot = 0; slot < params.bidButtons.size(); ++slot) {
        // The amount that the button stakes, without what follows the point.
        const int amount = truncateToInt(params.bidButtons[slot]);
        bidButton(slot).node().find<Text>("label").setText(params.currency()(std::to_string(amount)));
    }
}

void StakeControls::UiSetForStart() {
    setAmount(params.defaultAmount);
    BidButtonDataSet();
}

void StakeControls::choose(int amount) {
    sound.ClickOnButton();
    setAmount(amount);
}

void StakeControls::increaseButtonFun() {
    if (amount_ < params.maxbetAmount) choose(amount_ + 1);
}

void StakeControls::decreaseButtonFun() {
    if (amount_ > params.minbetAmount) choose(amount_ - 1);
}

// The currency signs are removed before parsing. With bounds of 10 and 100, "250" becomes 100 and
// "5" becomes 10; a blank field gives the default. Text that is no number brings back the last
// amount.
void StakeControls::bidAmouintChange(std::string_view text) {
    const std::string digits = replaceAll(replaceAll(text, kit::kRupeeSign, ""), kit::kCoinSign, "");
    try {
        const int typed = trimmed(digits).empty() ? params.defaultAmount : parseInt(digits);
        setAmount(std::clamp(typed, params.minbetAmount, params.maxbetAmount));
    } catch (const ParseError&) {
        setAmount(amount_);
    }
}

void StakeControls::bidAmouintChangeCheckEmty(std::string_view text) {
    if (text.empty()) bidAmount.setText(std::to_string(params.defaultAmount));
}

// A stake above the wallet becomes the wallet's whole part, whatever the lowest bet: 50 with a
// wallet of 37.8 gives 37. Otherwise the bounds apply.
void StakeControls::bidAmmountCHeck(double wallet) {
    setAmount(amount_ > wallet ? truncateToInt(wallet) : std::clamp(amount_, params.minbetAmount, params.maxbetAmount));
}

}  // namespace mg::minesvorn
