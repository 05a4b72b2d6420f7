/*
 * Replays a turn that the server has played: an opponent's move is only shown, while the player's
 * own also updates the missed turns and the hand.
 */
#include "games/rummy/table/autoplay_manager.h"

#include "platform/base/numbers.h"

namespace mg::rummy {

void AutoplayManager::AutoPlay(const AutoPlayJSON& autoPlayObj) {
    const bool isCardPicked = parseBool(autoPlayObj.isCardPicked);
    params.currentLeftTurnTimerTime = turnTimeFromTheNews(parseFloat(autoPlayObj.currentTimerTime));
    if (!params.isMe(autoPlayObj.turnPlayerID)) {
        // If the opponent had not picked yet, the same card is first shown coming from the closed
        // deck, then discarded.
        if (!isCardPicked) cards_.PickedServerCard(autoPlayObj.card, autoPlayObj.turnPlayerID, kClosedDeck);
        return cards_.DiscardOpponentCard(autoPlayObj.card, autoPlayObj.turnPlayerID);
    }

    params.maxMissedConsecutiveChances = parseInt(autoPlayObj.maxAutoPlayTurns);
    params.currentMissedConsecutiveChances = parseInt(autoPlayObj.playerAutoPlayTurnLeft);
    panels_.showMissedTurns();
    ui_.showChancesLeft();
    // Or-ed in, so a pick already noted is kept.
    params.isCardPickedFromDeck |= isCardPicked;
    params.cardPickedThisTurn = true;  // the server has played the turn
    drags_.ResetDraggedCard();
    cards_.playForMe(autoPlayObj.card);
}

}  // namespace mg::rummy
