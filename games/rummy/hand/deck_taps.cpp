/*
 * Checks a tap against the turn and the state of the table, then moves the announced card at once
 * and tells the server afterwards. If the table cannot carry out the pick, a reconnection is
 * forced and the pick is not sent.
 */
#include "games/rummy/hand/deck_taps.h"

namespace mg::rummy {

DeckTaps::DeckTaps(Node& node, CardManager& cards, OpenPile& pile, SocketConnectionManager& socket,
                   EmitterManager& emitter, UIManager& ui)
    : TableComponent(node), cards_(cards), pile_(pile), socket_(socket), emitter_(emitter), ui_(ui) {
    onClick("ClosedDeck", [this] { tapped(kClosedDeck); });
    onClick("OpenDeck", [this] { tapped(kOpenDeck); });
}

void DeckTaps::tapped(std::string_view deckName) {
    const bool isOpen = deckName == kOpenDeck;
    // The closed pile's cards are not counted here: it is open to taps once the deal animation is
    // over.
    const bool hasCards = isOpen ? pile_.top() != nullptr : params.initialCardAnimationOver;
    if (!hasCards || !mayPick()) return explainRefusal();
    if (!params.isOnline()) return;

    // A reference into params, which PickedServerCard resets on success, so card must not be read
    // after that call.
    const auto& card = isOpen ? params.openDeckPickedCard : params.closedDeckPickedCard;
    if (!card) return log.info(fmt::format("no card was announced for {}", deckName));
    if (isOpen && (card->isWildCard || card->cardName == "JOKER" || card->suitName == "JOKER")) {
        return ui_.OpenNotificationBar(JOKER_PICK_FROM_DISCARDED_DECK_STRING);
    }
    try {
        cards_.PickedServerCard(*card, params.myPlayer.PlayerID, deckName);
    } catch (const std::exception& error) {
        logFailure("PickedServerCard", error);
        return socket_.ForcedReconnection();
    }
    emitter_.PickCard(deckName);
    params.isCardPickedFromDeck = params.cardPickedThisTurn = true;
    // The closed pile offers no card now; the open one takes the discard. The server's answer to the pick, if one
    // comes, lights what it names.
    ui_.UpdateDecksBlinking(false, true);
}

bool DeckTaps::mayPick() const {
    // One pick a turn: after the discard the turn lasts until the next one is told.
    const bool isMyPick =
        params.isMyTurn && !params.cardPickedThisTurn && !params.isDropped && !params.cardsDeclared && !params.gameOver;
    // A picked card sets groupLayoutUpdated to false as it takes off, so the landing alone is not
    // enough: the layout must be refreshed too.
    const bool isTableStill = !params.isCardCurrentlyPicking && !params.isCardMoving && !params.autoPlayEnabled &&
                              params.groupLayoutUpdated && !params.anyPanelOpen;
    return isMyPick && isTableStill && params.cardPickingDroppingEnabled && params.hasTimeToMove() &&
           !params.internetUnstable;
}

// The first match wins: a player who has dropped is told so, and not to wait for a turn. A tap in
// one's own turn while a card is still moving is only logged.
void DeckTaps::explainRefusal() {
    if (params.isMyTurn && params.cardPickedThisTurn) return ui_.OpenNotificationBar(CARD_ALREADY_PICKED);
    if (params.isDropped) return ui_.OpenNotificationBar(DROPPED_STRING);
    if (!params.isMyTurn && !params.cardsSubmitted && !params.gameOver && !params.anyPanelOpen) {
        return ui_.OpenNotificationBar(WAIT_FOR_TURN_STRING);
    }
    log.info("no card can be picked now");
}

}  // namespace mg::rummy
