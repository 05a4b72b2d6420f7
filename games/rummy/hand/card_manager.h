#pragma once

#include "games/rummy/hand/group_manager.h"
#include "games/rummy/hand/open_pile.h"
#include "games/rummy/screens/players_manager.h"
#include "platform/motion/tween.h"

namespace mg::rummy {

// Moves cards between the piles, the seats and the hand.
class CardManager : public TableComponent {
public:
    struct Parts {
        Hand& hand;
        GroupManager& groups;
        OpenPile& pile;
        Flights& flights;
        PlayersManager& players;
        UIManager& ui;
    };

    CardManager(Node& node, Parts parts);

    // A pick by anyone. Throws when the table cannot carry it out, and so no longer agrees with the server.
    void PickedServerCard(const CardObject& cardObj, std::string_view playerId, std::string_view pickedDeckName);
    void DiscardCard(bool discardFromDragging);  // the selected one
    void DiscardOpponentCard(const CardObject& cardObj, std::string_view playerId);
    // The server's move for a turn that the local player let pass.
    void playForMe(const CardObject& card);
    void replaceOpenPile(const std::vector<CardObject>& discardedCards);

private:
    void takeFromOpenPile(const CardObject& card);
    void flyIntoHand(CardObject picked, const Node& from);
    void flyToSeat(Node& card, Player& seat);
    void flyToOpenPile(Node& flying, const CardObject& card, float seconds, std::function<void()> landed = {});
    void landDiscards();

    Hand& hand_;
    GroupManager& groups_;
    OpenPile& pile_;
    Flights& flights_;
    PlayersManager& players_;
    UIManager& ui_;
    Node& closedDeckRect = bind("ClosedDeck");
    Node& openDeckRect = bind("OpenDeck");
    std::vector<Tween> discards_;  // on their way to the open pile
};

}  // namespace mg::rummy
