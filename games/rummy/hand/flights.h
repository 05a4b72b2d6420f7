#pragma once

#include "games/rummy/state/table_component.h"

namespace mg::rummy {

// The layer of the cards that are in the air. A snapshot sweeps it, and no landing follows.
class Flights : public TableComponent {
public:
    explicit Flights(Node& node);

    // A card to be flown from there. Throws for a face that no deck holds.
    Node& launch(const CardObject& card, const Node& from, Vec2 scale);
    Node& launchFaceDown(const Node& from, Vec2 scale);
};

}  // namespace mg::rummy
