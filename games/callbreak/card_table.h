#pragma once

#include "games/callbreak/emitter.h"
#include "games/callbreak/seats.h"

namespace mg::callbreak {

// Takes the cards from the deck to the hands, to the middle, to a trick's winner and back to the deck.
class CardTable : public Component {
public:
    CardTable(Node& screen, const GlobalParams& params, kit::SoundManager& sound, Seats& seats, Emitter& emitter);

    // The hands are being dealt out: a card thrown meanwhile waits for them to be laid out.
    void beginDeal();
    void SetUpCards(const RoomJoinedData& room);
    void allow(const std::vector<Cards>& canMoveCards);
    void ResetAllPlayerCard();
    void OnCardThrown(const CardData& thrown);
    void OnWinningCard(const winCardData& win);
    // The card the player sent is in the middle for good: the server has moved on without telling of it.
    void settleSentCard();
    void ResetAllDeckCard();

private:
    void deal(Card& card, const PlayerData& player);
    void SendCardToServer(Card& card);
    void throwFromHand(const CardData& thrown);
    std::ptrdiff_t trickSize() const;

    const GlobalParams& params;
    kit::SoundManager& sound;
    Seats& seats;
    Emitter& emitter;

    Node& deckCradParent = bind("deckCradParent");  // never shown
    Node& dropHint = bind("dropHint");
    std::vector<Card*> Deck;        // in the order of a sorted hand
    std::vector<Card*> AllWinCard;  // the trick that is being played
    std::vector<Cards> allowed_;    // of the player's own turn to play, until a card goes or the turn ends
    bool dealing_ = false;
    bool hasPlayTurn_ = false;     // in this hand: the player's own card can have gone only since
    std::vector<CardData> early_;  // thrown while the hands were being dealt out
};

}  // namespace mg::callbreak
