/*
 * Plays out a declaration on the table, whether the local player's or an opponent's. An accepted
 * one and an opponent's both go through beginSubmitPhase(), which ends the turn's timer and
 * prompts, and then show(), which lays the face on the slot; an opponent's card is flown there
 * first unless this is a reconnection. A refused or cancelled one goes through returnCard(), which
 * gives the card back to its group. params.declaredCard remembers the card between those calls.
 */
#include "games/rummy/hand/finish_slot.h"

#include "games/rummy/screens/card_face.h"
#include "games/rummy/state/names.h"
#include "platform/motion/tween.h"

namespace mg::rummy {
namespace {

constexpr float kInvalidPanelSeconds = 2;

}  // namespace

FinishSlot::FinishSlot(Node& node, Hand& hand, GroupManager& groups, Flights& flights, UIManager& ui, Panels& panels)
    : TableComponent(node), hand_(hand), groups_(groups), flights_(flights), ui_(ui), panels_(panels) {
    panels.onDeclarationCancelled.add(*this, [this] {
        if (!hand_.finishSlotCard || !hand_.finishSlotCard->data.isDeclaredCard) returnCard();
    });
}

void FinishSlot::SetDeclaredCard(bool isValidDeclaration, const CardObject& serversCard) try {
    if (!isValidDeclaration) return refuse();
    beginSubmitPhase("You have");
    // A table that was opened after the declaration knows the card only from the server.
    show(params.declaredCard.value_or(serversCard));
} catch (const std::exception& error) {
    log.error(fmt::format("set Declare error {}", error.what()));
}

void FinishSlot::DeclareCardByOpponent(const CardObject& declaredCard, const Player& opponent, std::string_view name,
                                       bool isReconnection) {
    // launch() throws for an unknown face, so it comes before the submit phase changes anything.
    Node& flying = flights_.launch(declaredCard, opponent.node(), opponentCardInstantiationScale);
    beginSubmitPhase(shownName(name) + " has");
    // The card is captured by value because the landing may run long after this call has returned.
    const auto land = [this, &flying, declaredCard] {
        params.isCardMoving = false;
        flying.destroy();
        show(declaredCard);
    };
    if (isReconnection) return land();
    params.isCardMoving = true;
    tweenScale(flying, kDiscardingScale, cardPickingTime);
    tweenWorldPosition(flying, node().worldPosition(), cardDiscardingTime).onComplete(land);
}

void FinishSlot::beginSubmitPhase(std::string declarer) {
    params.declareCardPlayerName = std::move(declarer);
    params.cardsDeclared = params.receivedServerResponseForDeclaredCard = true;
    // The last seconds of a turn lock the hand, and no further turn will come to unlock it.
    params.cardPickingDroppingEnabled = true;
    params.timerIsRunning = false;
    audio.Stop(sound::Timer);
    panels_.CloseStillTherePanel();
    panels_.CloseTurnMissedPanel();
    ui_.UpdateDecksBlinking(false, false);
    ui_.SetBottomBarButtonState(false);
}

void FinishSlot::show(const CardObject& card) {
    showFace(finishSlotImage, card);
    params.declaredCard = card;
    finishSlotImage.setSize(discardedCardImageUpdatedWidthHeight);
    finishSlotImage.setPosition(discardedCardImageUpdatedPosition);
    finishSlotText.hide();
    finishSlotBottomBannerImage.show();
    EnableFinishSlotHighlighter();
    onCardShown();
}

void FinishSlot::refuse() {
    params.cardsDeclared = false;
    // Left in place, the old card would win over the server's in the next SetDeclaredCard().
    params.declaredCard.reset();
    returnCard();
    panels_.OpenInvalidDeclarationPanel();
    params.isDropped = true;
    ui_.SetBottomBarButtonState(false);
    DisableFinishSlotHighlighter();
    after(kInvalidPanelSeconds, [this] { panels_.CloseInvalidDeclarationPanel(); });
}

void FinishSlot::returnCard() {
    // The slot is emptied first, so a second call finds no card and goes no further than the
    // deselection.
    Card* card = std::exchange(hand_.finishSlotCard, {}).get();
    // The marks go before the deselection, since SelectDeselectCard() passes over a discarded card
    // and this one would stay selected.
    if (card) card->data.isDiscarded = card->data.isDeclaredCard = false;
    hand_.DeselectOtherCards();
    if (card) groups_.CheckForGroupLayoutUpdate(*card, false);
}

}  // namespace mg::rummy
