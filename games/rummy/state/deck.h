#pragma once

#include "games/rummy/state/records.h"

namespace mg::rummy {

// The cards of a game by suit. Only a model: the server shuffles and deals.
struct Deck {
    void CreateMasterSuitList() {
        for (std::vector<CardObject>* suit : {&HeartsSuit, &ClubsSuit, &SpadesSuit, &DiamondsSuit, &JokersSuit}) {
            const std::vector<CardObject> once = *suit;
            if (getDoubleCardsInDeck) suit->insert(suit->end(), once.begin(), once.end());
            MasterSuitList.push_back(*suit);
        }
    }
    size_t GetTotalCardsCount() const {
        return HeartsSuit.size() + SpadesSuit.size() + ClubsSuit.size() + DiamondsSuit.size() + JokersSuit.size();
    }

    bool getDoubleCardsInDeck = true;
    std::vector<CardObject> HeartsSuit, SpadesSuit, ClubsSuit, DiamondsSuit, JokersSuit;
    std::vector<std::vector<CardObject>> MasterSuitList;
    int DeckID = 0;
    std::optional<CardObject> WildCard;
};

}  // namespace mg::rummy
