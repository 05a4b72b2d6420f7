#pragma once

#include "games/minesvorn/global_param.h"
#include "games/minesvorn/sound_manager.h"
#include "platform/ui/input_field.h"

namespace mg::minesvorn {

// Choosing the stake: the field, plus and minus, and the four quick bets.
class StakeControls : public Component {
public:
    StakeControls(Node& root, const GlobalParam& params, SoundManager& sound);

    int amount() const { return amount_; }
    void setAmount(int amount) { setAmount(amount, params.currency()); }
    void setAmount(int amount, kit::Currency currency);
    void setInteractable(bool interactable);
    // For a round staked by an earlier run of the app, whose stake no record tells.
    void showUnknownStake();

    void BidButtonDataSet();
    void UiSetForStart();
    void bidAmouintChangeCheckEmty(std::string_view text);
    void bidAmmountCHeck(double wallet);

private:
    void increaseButtonFun();
    void decreaseButtonFun();
    void choose(int amount);
    void bidAmouintChange(std::string_view text);
    Button& bidButton(size_t slot) const;

    const GlobalParam& params;
    SoundManager& sound;
    int amount_ = 0;

    InputField& bidAmount = bind("bidAmount");
    Text& bidAmountText = bind("bidAmount/text");
    Text& cashAmountText = bind("cashAmountText");
    Button& increaseButton = bind("increaseButton");
    Button& decreaseButton = bind("decreaseButton");
};

}  // namespace mg::minesvorn
