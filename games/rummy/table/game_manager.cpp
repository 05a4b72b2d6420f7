/*
 * Wires the table's buttons to the managers that carry out the moves. The four actions go through
 * bindAction, which delays them briefly and drops them on a bad line; cancelling a declaration and
 * leaving bypass it.
 */
#include "games/rummy/table/game_manager.h"

namespace mg::rummy {
namespace {

constexpr float kActionDelay = 0.1f;

}  // namespace

GameManager::GameManager(Node& node, Hand& hand, GroupManager& groups, CardManager& cards, EmitterManager& emitter,
                         Panels& panels)
    : TableComponent(node), hand_(hand), emitter_(emitter), panels_(panels) {
    bindAction("discardButton", [&cards] { cards.DiscardCard(false); });
    bindAction("groupButton", [&groups] { groups.CreateNewGroup(false); });
    bindAction("finishButton", [&emitter] { emitter.SubmitCardsToServer(); });
    bindAction("declareButton", [this] { Declare(); });
    onClick("declareCancelButton", [this] { NotDeclared(); });
    onClick("leaveConfirmButton", [&emitter] { emitter.LeaveGame(); });
}

void GameManager::bindAction(std::string_view button, std::function<void()> action) {
    onClick(button, [this, action] {
        // One task serves all four buttons, so while an action waits, a press on any of them is
        // ignored, without a sound.
        if (pendingAction_.running()) return;
        audio.Play(sound::ButtonClick);
        pendingAction_ = after(kActionDelay, [this, action] {
            // Tested when the delay ends, not at the press, so a line lost in between still stops
            // the action.
            if (params.isOnline() && !params.internetUnstable) action();
        });
    });
}

void GameManager::Declare() {
    const bool declares = params.cardPickingDroppingEnabled && params.isDeclarePanelPanelOpen && hand_.finishSlotCard;
    panels_.CloseDeclarePanel(declares);
    if (!declares) return;
    hand_.finishSlotCard->data.isDeclaredCard = true;
    // Copied after the flag is set, so that declaredCard carries it too.
    params.declaredCard = hand_.finishSlotCard->data;
    emitter_.DeclareCard();
}

void GameManager::NotDeclared() {
    for (Card* card : hand_.cards()) card->data.isDiscarded = false;
    panels_.CloseDeclarePanel(false);
}

}  // namespace mg::rummy
