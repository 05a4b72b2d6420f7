/*
 * Switches the table's nodes on and off and fills its labels, from params, the state shared with
 * the rest of the table, and from records passed in. Nothing here watches params, so a caller that
 * changes them must call the matching method again to bring buttons, hints or labels up to date.
 * The splash and the notification finish in delayed callbacks. The signals onSplashClosed and
 * onTossOver tell listeners that the table has moved on a phase.
 */
#include "games/rummy/screens/ui_manager.h"

#include "games/rummy/screens/card_face.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

constexpr float notificationSidebarDisplayTime = 2;
constexpr float kSplashLingers = 0.5f;

}  // namespace

UIManager::UIManager(Node& node) : TableComponent(node) {}

void UIManager::EnableDisableSplashScreen(bool enableSpashScreen) {
    // The flag is set by this test and not after the delay, so a second call within the half
    // second is ignored as well, whatever its argument.
    if (std::exchange(params.gameAlreadyJoined, true)) return;
    progressBar.setValue(1);
    after(kSplashLingers, [this, enableSpashScreen] {
        splashScreenPanelGO.setActive(enableSpashScreen);
        gamePlayPanelGO.setActive(!enableSpashScreen);
        // Set before the signal, so listeners already see the splash as closed and the game panel
        // as shown.
        params.splashScreenClosed = !enableSpashScreen;
        if (!enableSpashScreen) onSplashClosed();
    });
}

void UIManager::EnableTableContainer(TableArea area) {
    // Fires on each call with DeckSlot, and before the containers are switched.
    if (area == TableArea::DeckSlot) onTossOver();
    waitingContainer.setActive(area == TableArea::Waiting);
    tossContainer.setActive(area == TableArea::Toss);
    deckSlotContainer.setActive(area == TableArea::DeckSlot);
}

void UIManager::EnableGameStartButtons() {
    hintButton.setActive(params.myPlayer.isPractice());
}

void UIManager::EnableStatusBar() {
    engine().host().showStatusBar();
}

void UIManager::OpenNotificationBar(std::string_view notificationString) {
    // A message that arrives now is not queued, and makes neither sound nor vibration.
    if (notificationPopupGO.isActive()) return;
    notificationPopupText.setText(notificationString);
    if (params.vibrationOn) engine().host().vibrate();
    audio.Play(sound::ErrorNotification);
    notificationPopupGO.show();
    after(notificationSidebarDisplayTime, [this] { notificationPopupGO.hide(); });
}

void UIManager::announceReshuffle(int reshuffleCounter) {
    // With 2 stored, another 2 or a late 1 is ignored, while 3 is stored and announced.
    if (reshuffleCounter <= params.reshuffleCounter) return;
    params.reshuffleCounter = reshuffleCounter;
    OpenNotificationBar(OPEN_DECK_UPDATED);
}

void UIManager::SetBottomBarButtonState(bool disableAllButtons) {
    const bool mayAct =
        !disableAllButtons && !params.autoPlayEnabled && params.cardPickingDroppingEnabled && !params.isDropped;
    // This needs cardsDeclared to be false and mustSubmit needs it true, so the discard and finish
    // buttons are never active together.
    const bool mustDiscard =
        params.isMyTurn && params.isCardPickedFromDeck && !params.isCardDiscarded && !params.cardsDeclared;
    const bool mustSubmit =
        params.cardsDeclared && params.receivedServerResponseForDeclaredCard && !params.cardsSubmitted;
    groupButton.setActive(mayAct && params.selectedCardsCount >= minimumCardsToCreateGroup);
    // hasTimeToMove() compares strictly with cardPickDropDisableTime: at exactly 3 seconds left
    // the button is off, at 3.1 it may still be on.
    discardButton.setActive(mayAct && mustDiscard && params.selectedCardsCount == 1 && params.hasTimeToMove());
    finishButton.setActive(mayAct && mustSubmit);
}

void UIManager::UpdateDecksBlinking(bool blinkClosedDeck, bool blinkOpenDeck) {
    // After a declaration both arguments are overridden, so a call can then only turn the hints
    // off.
    for (Node* hint : {&closeDeckHighlighterGO, &closeDeckArrowGO})
        hint->setActive(blinkClosedDeck && !params.cardsDeclared);
    for (Node* hint : {&openDeckHighlighterGO, &openDeckArrowGO})
        hint->setActive(blinkOpenDeck && !params.cardsDeclared);
}

void UIManager::CreateWildCard(const CardObject& cardJson) {
    showFace(wildCardImage, cardJson.cardName, cardJson.suitName, true);
    params.wildCard = cardJson;
}

void UIManager::ShowPlayerDetailsOnUI() {
    const LocalPlayer& me = params.myPlayer;
    noOfPlayersTopBarText.setText(fmt::format("<sprite=0>: {}", me.GameMaxPlayerLimit));
    noOfAutoPlayChancesTopBarText.setText(fmt::format("<sprite=0>: {}", me.totalAutoplayChances));
    // Only the fee goes through literal(), as the sprite tag beside it has to remain a tag.
    playerEntryFeeText.setText("<sprite=0>₹" + literal(me.GameEntryFee));
    showGameType();
}

void UIManager::showGameType() {
    gameTypeText.setLiteral(params.myPlayer.GameMode);
}

void UIManager::showChancesLeft() {
    // Replaces the total that ShowPlayerDetailsOnUI writes to this same label, so calling that
    // method later brings the total back.
    noOfAutoPlayChancesTopBarText.setText(fmt::format("<sprite=0>: {}", params.chancesLeft()));
}

void UIManager::showRoomNumber() {
    logFileIDText.setLiteral("ID:" + params.logFileText);
}

void UIManager::showServerTime(const TimeData& time) {
    for (Text* clock : {&timeText, &gameOverTimeText})
        clock->setLiteral(fmt::format("Time {}:{}", time.hour, time.minute));
}

void UIManager::GameInformationPanelValueSetter(const GameInformation& info) {
    setText("gameInfoGameID", info.gameID);
    setText("gameInfoGameType", info.gameType);
    setText("gameInfoGameVarient", info.gameVarient);
    setText("gameInfoEntryFee", info.entryFee);
    setText("gameInfoDropPoints",
            fmt::format("First:{},Mid:{},Full:{}", info.firstDropPoint, info.midDropPoint, info.fullDropPoint));
    setText("gameInfoNoOfDecks", info.noOfDecks);
    setText("gameInfoPrintedJokers", info.printedJoker + " per deck");
    setText("gameInfoNoOfSeats", info.noOfSeats);
    setText("gameInfoTurnTime", info.turnTime);
    setText("gameInfoAutoPlayChance", info.autoPlayChances);
    setText("gameInfoPlatFormFee", info.platformFee + "%");
    setText("gameInfoPointValue", "Point Value = ₹" + info.pointValue);
}

void UIManager::setText(std::string_view id, std::string_view text) {
    gameInformationPanelGO.find<Text>(id).setLiteral(text);
}

}  // namespace mg::rummy
