/*
 * Makes the card nodes that fly across the table, face up or face down, and leaves moving and
 * destroying them to the caller, except when everything is stopped at once.
 */
#include "games/rummy/hand/flights.h"

#include "games/rummy/screens/card_face.h"

namespace mg::rummy {

Flights::Flights(Node& node) : TableComponent(node) {
    events.stopEveryCoroutineInGame.add(*this, [this] {
        this->node().destroyChildren();
        params.isCardMoving = params.isCardCurrentlyPicking = params.isCardDiscarded = params.autoPlayEnabled = false;
    });
}

Node& Flights::launch(const CardObject& card, const Node& from, Vec2 scale) {
    // Looked up first, so that a bad face leaves no card node behind.
    GetCardSprite(scene(), card.cardName, card.suitName);
    Node& copy = launchFaceDown(from, scale);
    showFace(copy, card);
    return copy;
}

Node& Flights::launchFaceDown(const Node& from, Vec2 scale) {
    Node& copy = node().instantiate("FlyingCard");
    copy.setWorldPosition(from.worldPosition());
    copy.setScale(scale);
    return copy;
}

}  // namespace mg::rummy
