#pragma once

#include "games/nimbar/toasts.h"
#include "platform/ui/input_field.h"

namespace mg::nimbar {

// The first slot's stake: typed, stepped or taken from a chip, and kept within the contest's limits.
class StakeField : public Component {
public:
    StakeField(Node& FirstBetB1, Services& game, Toasts& toasts);

    void CalculateBetDetails();
    void HandleFirstBetB1(bool ifadd);
    void PlacePreBetB1(std::string_view amt);  // a chip's label
    void SetBetAmount();
    // Empty when the text is no stake. One beyond a limit is also put right, with a toast.
    std::optional<int> take();

    void fixedUpdate(float step) override;

private:
    std::optional<int> read() const;
    bool keepWithinLimits(int64_t stake);
    bool isBetButtonPressed() const;

    Services& game;
    const Values& values = game.values;
    Toasts& toasts;
    InputField& input = bind("amount/InputValue");
    Node& BetBtn = bind("BetBtn");
};

}  // namespace mg::nimbar
