#pragma once

#include "games/rummy/hand/group_manager.h"
#include "games/rummy/screens/players_manager.h"

namespace mg::rummy {

// Where a player lays the fourteenth card to declare.
class FinishSlot : public TableComponent {
public:
    FinishSlot(Node& node, Hand& hand, GroupManager& groups, Flights& flights, UIManager& ui, Panels& panels);

    void EnableFinishSlotHighlighter() { blinkerImage.show(); }
    void DisableFinishSlotHighlighter() { blinkerImage.hide(); }

    // The server's ruling on the local player's declaration.
    void SetDeclaredCard(bool isValidDeclaration, const CardObject& serversCard);
    void DeclareCardByOpponent(const CardObject& declaredCard, const Player& opponent, std::string_view name,
                               bool isReconnection);
    // Takes the card that lies on the slot back into its group.
    void returnCard();

    Signal<> onCardShown;

private:
    void beginSubmitPhase(std::string declarer);
    void show(const CardObject& card);
    void refuse();

    Hand& hand_;
    GroupManager& groups_;
    Flights& flights_;
    UIManager& ui_;
    Panels& panels_;
    Node& blinkerImage = bind("blinkerImage");
    Node& finishSlotImage = bind("finishSlotImage");
    Node& finishSlotText = bind("finishSlotText");
    Node& finishSlotBottomBannerImage = bind("FinishSlotTextImage");
};

}  // namespace mg::rummy
