/*
 * Keeps the text of the first slot's stake and turns it into a checked number. Typing, stepping
 * and chips all write the same input, and keepWithinLimits corrects an amount that is out of
 * bounds. take is the way to get the stake: it returns one only if the text was within the limits
 * as it stood.
 */
#include "games/nimbar/stake_field.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"

namespace mg::nimbar {

StakeField::StakeField(Node& FirstBetB1, Services& game, Toasts& toasts)
    : Component(FirstBetB1), game(game), toasts(toasts) {
    // A press on the bet button ends the edit too. Its own check then refuses a stake that is out of bounds, where
    // correcting it here would bet an amount that the player never saw.
    input.onEndEdit.add([this](const std::string&) {
        if (!isBetButtonPressed()) SetBetAmount();
    });
}

// The hit test runs only while the pointer is down and may find nothing. Nodes inside the button,
// such as its label, count as the button.
bool StakeField::isBetButtonPressed() const {
    const Node* pressed = scene().isPointerDown() ? scene().hitTest(scene().pointer().screen) : nullptr;
    return pressed && pressed->isInside(BetBtn);
}

void StakeField::CalculateBetDetails() {
    const auto min = static_cast<float>(values.minBet);
    const auto max = static_cast<float>(values.maxBet);
    // The chips stand at the minimum, 30% and 60% of the range, and the maximum. Limits of 10 and
    // 1010 give 10, 310, 610 and 1010.
    const float BidButtons[] = {min, (max - min) * 0.3f + min, (max - min) * 0.6f + min, max};
    for (int i = 0; i < 4; ++i) {
        node().find<Text>(fmt::format("amt{}/label", i)).setText(game.currency()(formatFixed(BidButtons[i], 0)));
    }
    input.setText(std::to_string(values.minBet));
    node().find<Text>("currency").setText(game.currency().sign());
}

std::optional<int> StakeField::read() const {
    try {
        // The currency sign is taken out first, so text with or without it reads the same. Text
        // that is no number gives an empty result.
        return parseInt(replaceAll(input.text(), game.currency().sign(), ""));
    } catch (const ParseError&) {
        return {};
    }
}

// Returns false even though it has corrected the text, so the caller does not go on with an amount
// the player did not enter. With a maximum of 500, a stake of 505 becomes "500" with a toast.
bool StakeField::keepWithinLimits(int64_t stake) {
    const bool isAbove = stake > values.maxBet;
    if (!isAbove && stake >= values.minBet) return true;
    const int limit = isAbove ? values.maxBet : values.minBet;
    input.setText(std::to_string(limit));
    if (isAbove) game.log.MyLog(fmt::format("Maximum amount : {}", limit));
    toasts.ShowToast(fmt::format("{} limit : {}", isAbove ? "Maximum" : "Minimum", limit));
    return false;
}

void StakeField::HandleFirstBetB1(bool ifadd) {
    const auto stake = read();
    if (!stake || values.GameState == RocketState::RUNNING) return;
    // Widened before the step is added, so a stake near the largest int cannot overflow.
    const int64_t stepped = int64_t{*stake} + (ifadd ? 1 : -1) * Values::stepperIncremenDecrementValue;
    // Written only when within the limits; otherwise keepWithinLimits has already put the limit in
    // the field.
    if (keepWithinLimits(stepped)) input.setText(std::to_string(stepped));
}

void StakeField::PlacePreBetB1(std::string_view amt) {
    if (values.GameState != RocketState::RUNNING) input.setText(replaceAll(amt, game.currency().sign(), ""));
}

void StakeField::SetBetAmount() {
    // Called for its correction of the text; the stake itself is not needed here.
    take();
}

std::optional<int> StakeField::take() {
    // An empty field is treated as one below the minimum. That writes the minimum with its toast,
    // and the result is still empty.
    if (input.text().empty())
        keepWithinLimits(int64_t{values.minBet} - 1);
    else if (const auto stake = read(); stake && keepWithinLimits(*stake))
        return stake;
    return {};
}

void StakeField::fixedUpdate(float) {
    const bool isOpen = values.GameState != RocketState::RUNNING;
    // Set only on a change, as this runs at every fixed step.
    if (input.isInteractable() != isOpen) input.setInteractable(isOpen);
}

}  // namespace mg::nimbar
