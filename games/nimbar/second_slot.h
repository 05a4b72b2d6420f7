#pragma once

#include "games/nimbar/bet_button.h"
#include "games/nimbar/dialogs.h"
#include "games/nimbar/emitter.h"

namespace mg::nimbar {

// A second bet in the same round. It is not offered: its panel is hidden, and no control is bound to it.
class SecondSlot : public Component {
public:
    SecondSlot(Node& SecondBetB2, Services& game, Emitter& emitter, Toasts& toasts, Dialogs& dialogs);

    void HandlePlatformUI();
    void HandleSecondBetB2(bool ifadd);
    void PlacePreBetB2(std::string_view amt);
    void PlaceSecondBet();
    void HandleSecondBetMask(bool shown) { disablePanel.setActive(shown); }

    void CashoutButtonB2();
    void SetCashOut();
    void ResetBetSecond();
    void Bet2CashoutAck(bool isSuccessful, std::string_view x, float cashout);

private:
    void placeBet();
    void cancel();
    void showIdle();

    Services& game;
    Values& values = game.values;
    Emitter& emitter;
    Toasts& toasts;
    Dialogs& dialogs;
    BetButton RefBetB2{bind("BetBtn2")};
    Text& valueB2 = bind("amount/valueB2");
    Node& disablePanel = bind("disablePanel");
};

}  // namespace mg::nimbar
