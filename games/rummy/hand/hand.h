#pragma once

#include "games/rummy/hand/group.h"
#include "games/rummy/net/emitter_manager.h"
#include "games/rummy/screens/ui_manager.h"

namespace mg::rummy {

// The local player's cards: which group each is in, where it lies, and which are selected.
class Hand : public TableComponent {
public:
    Hand(Node& node, UIManager& ui);

    const std::vector<Group*>& MyGroups() const { return groups_; }
    std::vector<Card*> cards() const;  // from left to right
    Card* GetPickedCard(const CardObject& cardObj) const;
    Group* GetGroupGO(std::string_view cardID) const;

    // Changes. A group goes when its last card does.
    void clear();
    Group& addGroup();
    Card& addCard(Group& group, CardObject card);
    void remove(Card& card);
    void move(Card& card, Group& to, size_t index);
    // Gives the card the place nearest to where it is being held. False when that is the one it has.
    bool moveToNearestPlace(Card& card);
    void arrange();

    // The hand as the server is to get it.
    std::vector<CardObject> GetCurrentPlayingCards(HandQuery query);
    void UpdateGroupData();  // also clears the selection
    // It has changed since the server was last told, so what the server says of it now is out of date.
    bool isAheadOfServer = false;

    const std::vector<Card*>& SelectedCards() const { return selected_; }  // in the order they were chosen
    void SelectDeselectCard(Card& card);
    void DeselectOtherCards();
    void setSelected(Card& card, bool selected);  // at once, without a sound

    Ref<Card> finishSlotCard;

    Signal<Card&> onCardMade;
    Signal<> onCleared;

private:
    void pressed(Card& card);
    Group& groupOf(const Card& card) const;
    void takeOut(Card& card);
    void measure();
    float placeAt(size_t cardsBefore, size_t groupsBefore) const;

    UIManager& ui_;
    Node& cardLayer = bind("cardLayer");
    Node& statusBars = bind("statusBars");
    const float cardWidth_, groupGap_, widestStep_, narrowestStep_;
    float left_ = 0;
    float step_ = 0;       // from a card to the next of its group
    float groupStep_ = 0;  // what is added to that between groups
    std::vector<Group*> groups_;
    std::vector<Card*> selected_;
};

}  // namespace mg::rummy
