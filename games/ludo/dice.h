#pragma once

#include "games/ludo/services.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// A face from the wire: 1 to 6, or 0 for none yet. Anything else throws.
int parseDiceValue(std::string_view text);

// The bar along the bottom: the local player's second dice and ring, and the counter of the mode.
class DiceBar : public Component {
public:
    DiceBar(Node& node, Services& services) : Component(node), services_(services) {}

    void MovesLeft(int value);
    void showClock();
    // Shows the ring and, in the local player's turn, uncovers the dice.
    void DiceRingEnable();
    void DiceRingDisable();

    void update(float elapsed) override;

    Image& SecondtimerImage = bind("SecondtimerImage");
    Node& Second_DiceAnimation = bind("Second_DiceAnimation");
    Image& Second_DiceNumber = bind("Second_DiceNumber");
    Node& Second_Disible_Dice = bind("Second_Disible_Dice");

private:
    void runClock(float elapsed);

    Services& services_;
    GlobalParams& params = services_.params;
    Text& Move_text = bind("Move_text");
    Text& Timer_text = bind("Timer_text");
    Node& yourTurn_ = bind("yourTurn");
    const Color remaningColor = scene().color("remaningColor");
    const Color movesColor_ = Move_text.color();
    int shownSecond_ = -1;
};

// A seat's dice. The local seat's drives the one in the bar as well.
class Dice : public Component {
public:
    Dice(Node& seat, Services& services, DiceBar* bar);

    void DiceShow();
    void DiceHide(bool IsIcon);  // IsIcon keeps the face
    void DiceRoll(int value);
    void DiceNumberShow(int value);
    // However a roll ends, the turn that waits for it may go on.
    void DiceStopanimation();
    void remove();  // for a player who has finished or left

private:
    struct Set {
        Image& number;
        Node& animation;
        Node& cover;
    };

    void showFace(std::string_view sprite);

    Services& services_;
    GlobalParams& params = services_.params;
    Node& Dicepanel = bind("Dicepanel");
    Node& DiceHolder = bind("DiceHolder");
    Node& DiceObject = bind("DiceObject");
    std::vector<Set> sets_;
    Task roll_;
    bool isanim = false;
};

}  // namespace mg::ludo
