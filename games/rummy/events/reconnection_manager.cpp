/*
 * Rebuilds the whole table from the one snapshot that the server sends after a reconnection.
 * Waiting events and running coroutines are dropped first, then the part common to all phases is
 * restored, and then exactly one of game, toss or waiting. The phase is read from params, which
 * restoreTable() has just filled from the snapshot, so that call has to come first. A failure at
 * any step opens the error panel.
 */
#include "games/rummy/events/reconnection_manager.h"

#include "platform/base/numbers.h"

namespace mg::rummy {

ReconnectionManager::ReconnectionManager(Node& node, EventRouter& router, const Table& table)
    : TableComponent(node), router_(router), table(table) {
    // Urgent, because the snapshot must get through while the player's key is awaited; the events
    // queued until then are older and are thrown away.
    router.on({.event = "reconnection", .handlerName = "Reconnection", .isUrgent = true},
              [this](const std::string& data) { Reconnection(data); });
}

// The catch covers the whole body, so the router does not see a standard exception from here: it
// is reported to the server, shown and logged in this place.
void ReconnectionManager::Reconnection(const std::string& data) try {
    // Read before anything is touched, so a snapshot that cannot be parsed drops no waiting events
    // and stops no coroutines.
    const auto snapshot = parseRecord<ReconnectionJSON>(router_.keys.Decrypt(data));
    params.reconnectionDataSet = true;
    router_.forgetWaiting();
    // Stopped before the rebuild, or a step left over from the old table could still act on the
    // new one.
    events.StopEveryCoroutine();

    restoreTable(snapshot);
    if (params.gameStarted) {
        restoreGame(snapshot);
    } else {
        if (snapshot.isConvertedContest) {
            table.ui.OpenNotificationBar(
                fmt::format("Contest converted into {} players contest", snapshot.gameMaxPlayerLimit));
        }
        params.tossStarted ? restoreToss(snapshot) : restoreWaiting(snapshot);
    }

    table.panels.CloseReconnectingPanel();
    params.reconnectionDataSet = false;
    table.ui.announceReshuffle(snapshot.reshuffleCounter);
} catch (const std::exception& error) {
    table.emitter.reportError("Reconnection()", error.what());
    table.panels.OpenSomethingWentWrongPanel(ERROR_IN_RECONNECTION);
    log.error(fmt::format("Recconnection error {}", error.what()));
}

void ReconnectionManager::restoreTable(const ReconnectionJSON& snapshot) {
    params.maxMissedConsecutiveChances = snapshot.maxAutoplayChances;
    params.currentMissedConsecutiveChances = snapshot.currentAutoplayChances;
    params.gameStarted = snapshot.isGameStarted;
    params.tossStarted = snapshot.isTossStarted;
    params.cardsDeclared = snapshot.cardDeclared;
    params.playerMaxGroupCount = snapshot.playerMaxGroupCount;
    params.submitTimerCurrentSeconds = snapshot.submitTimerCurrentSeconds;
    table.timers.toldByTheNews(TimerManager::Count::Submit);

    LocalPlayer& me = params.myPlayer;
    me.GameEntryFee = snapshot.gameEntryFee;
    me.RummyMode = snapshot.rummyMode;
    me.GameModeIndex = snapshot.gameModeIndex;
    me.GameMaxPlayerLimit = snapshot.gameMaxPlayerLimit;
    me.totalAutoplayChances = snapshot.maxAutoPlayChances;
    me.GameMode = snapshot.gameMode;

    table.ui.ShowPlayerDetailsOnUI();
    table.ui.showChancesLeft();
    if (snapshot.hintData) table.hints.SetHintData(*snapshot.hintData);
    table.preferences.showStoredStates();
    // The seats must be there before restoreDeclaration() looks up the declarer.
    table.players.UpdateAllPlayersGO(snapshot.playersInRoom);
    if (snapshot.wildCard) table.ui.CreateWildCard(*snapshot.wildCard);
}

void ReconnectionManager::restoreGame(const ReconnectionJSON& snapshot) {
    params.waitingTimerStarted = params.waitingTimerEnded = true;
    // The old count moves to the previous one as the new one comes in: with 7 on the table and 9
    // in the snapshot, previous becomes 7 and current 9.
    params.previosTurnCount = std::exchange(params.currentTurnCount, snapshot.turnCount);
    params.playerTimerMaxValue = snapshot.turnTimerMaxTime;
    params.currentLeftTurnTimerTime = turnTimeFromTheNews(snapshot.currentTurnTimerSeconds);

    table.ui.EnableGameStartButtons();
    table.toss.DisableTossCards();
    table.ui.GameInformationPanelValueSetter(snapshot.gameInfo);
    table.ui.EnableTableContainer(TableArea::DeckSlot);
    table.players.UpdatePlayersStatusText("");
    table.cards.replaceOpenPile(snapshot.discardedCards);

    // The card that a question about declaring was for goes with the old hand.
    table.panels.CloseDeclarePanel(true);
    if (params.cardsDeclared) restoreDeclaration(snapshot);
    // GameStart() passes true here for a fresh deal; this hand is only put back.
    table.groups.CreateAllGroups(snapshot.myCards, false);
    // The hand announced for the deal has been dealt now, as the table has it: a start said again finds nothing to
    // deal.
    params.myPlayer.myGroupsData.reset();
    // Has to follow CreateAllGroups(), which makes the cards that dragging is taken from.
    if (params.isDropped) events.DisableDragComponentFromCards();
    restoreTurn(snapshot);
}

// Covers both sides, as ReceivedDeclaredCard() does for the live event, but always shows the
// declaration as valid. The last argument for an opponent's card is true here and false there.
void ReconnectionManager::restoreDeclaration(const ReconnectionJSON& snapshot) {
    Player& declarer = table.players.seatOf(snapshot.declaredCardPlayerID);
    params.cardsSubmitted = snapshot.isCardSubmittedByMe;
    if (params.isMe(snapshot.declaredCardPlayerID)) {
        table.finishSlot.SetDeclaredCard(true, snapshot.declaredCard);
    } else {
        table.finishSlot.DeclareCardByOpponent(snapshot.declaredCard, declarer, snapshot.declaredCardPlayerName, true);
    }
    declarer.showDeclared(true);
}

void ReconnectionManager::restoreTurn(const ReconnectionJSON& snapshot) {
    table.turns.TurnPlayer({snapshot.currentTurnPlayerID, snapshot.turnTimerMaxTime, snapshot.turnCount}, true);
    // Asked only after TurnPlayer(), which has been told whose turn it is.
    if (!params.isMyTurn) return;
    // With a card already picked, the closed deck's flag is false and the last argument true;
    // without one it is the other way round.
    table.turns.UpdateMyTurnData({.turnPlayerID = snapshot.currentTurnPlayerID,
                                  .currentAutoplayChances = snapshot.currentAutoplayChances,
                                  .maxAutoplayChances = snapshot.maxAutoplayChances,
                                  .cardPickingDroppingEnabled = snapshot.cardPickingDroppingEnabled,
                                  .closeDeckAnimation = !snapshot.cardPicked,
                                  .openDeckAnimation = true,
                                  .openDeckCard = snapshot.myOpenDeckPickCard,
                                  .closeDeckCard = snapshot.myClosedDeckPickCard},
                                 snapshot.cardPicked);
}

void ReconnectionManager::restoreToss(const ReconnectionJSON& snapshot) {
    params.waitingTimerEnded = true;
    table.ui.EnableTableContainer(TableArea::Toss);
    // Before the toss timer has started there is nothing to count, so showing the toss area is
    // enough.
    if (!snapshot.tossTimerStarted) return;
    // One is added before the test below: 2 seconds left become 3 and the cards are not set, while
    // 3 become 4 and they are.
    params.tossTimerDuration = snapshot.tossTimerCurrentSeconds + 1;
    table.timers.toldByTheNews(TimerManager::Count::Toss);
    if (params.tossTimerDuration > 3) table.toss.SetTossCardData(snapshot.tossData, false);
    table.timers.UpdateTossTimerText();
    params.tossTimerStarted = true;
}

void ReconnectionManager::restoreWaiting(const ReconnectionJSON& snapshot) {
    params.waitingTimerStarted = true;
    // The time already on the table and the snapshot's are both given to ManupulateTime(); the
    // float that comes back is cut to whole seconds, so 7.9 would give 7.
    params.waitingTimerCurrentSeconds =
        truncateToInt(table.timers.ManupulateTime(static_cast<float>(params.waitingTimerCurrentSeconds),
                                                  static_cast<float>(snapshot.waitingTimerCurrentSeconds), false));
    table.timers.toldByTheNews(TimerManager::Count::Waiting);
    table.timers.UpdateWaitingTimerText();
}

}  // namespace mg::rummy
