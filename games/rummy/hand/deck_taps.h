#pragma once

#include "games/rummy/hand/card_manager.h"

namespace mg::rummy {

// Picking: a tap on the closed or the open pile. The card was announced with the turn, so it flies at once.
class DeckTaps : public TableComponent {
public:
    DeckTaps(Node& node, CardManager& cards, OpenPile& pile, SocketConnectionManager& socket, EmitterManager& emitter,
             UIManager& ui);

private:
    void tapped(std::string_view deckName);
    bool mayPick() const;
    void explainRefusal();

    CardManager& cards_;
    OpenPile& pile_;
    SocketConnectionManager& socket_;
    EmitterManager& emitter_;
    UIManager& ui_;
};

}  // namespace mg::rummy
