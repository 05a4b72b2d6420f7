#pragma once

#include "games/callbreak/emitter.h"
#include "games/callbreak/seats.h"

namespace mg::callbreak {

// Takes the cards from the deck to the hands, to the middle, to a trick's winner and back to the deck.
class CardTable : public Component {
public:
    CardTable(Node& screen, const GlobalParams& params, kit::SoundManager& sound, Seats& seats, Emitter& emitter);

    void SetUpCards(const RoomJoinedData& room);
    void allow(const std::vector<Cards>& canMoveCards);
    void ResetAllPlayerCard();
    void OnCardThrown(const CardData& thrown);
    void OnWinningCard(const winCardData& win);
    void ResetAllDeckCard();

private:
    void deal(Card& card, const PlayerData& player);
    void SendCardToServer(Card& card);

    const GlobalParams& params;
    kit::SoundManager& sound;
    Seats& seats;
    Emitter& emitter;

    Node& deckCradParent = bind("deckCradParent");  // never shown
    Node& dropHint = bind("dropHint");
    std::vector<Card*> Deck;        // in the order of a sorted hand
    std::vector<Card*> AllWinCard;  // the trick that is being played
    std::vector<Cards> allowed_;    // of the player's own turn to play, until a card goes or the turn ends
};

}  // namespace mg::callbreak
