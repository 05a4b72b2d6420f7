/*
 * Subscribes one handler to each server event and turns its payload into changes of the shared
 * params and calls on the table's parts. The route given with each subscription tells the router
 * whether a failure forces a reconnection and whether the event may pass while the player's key is
 * awaited. Payloads are opened with the common key, with the player's own key or not at all,
 * depending on the event. A game runs from the room through toss, hand and start to turns, a
 * declaration and the result, and later handlers rely on what earlier ones left in params.
 */
#include "games/rummy/events/listner_manager.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::rummy {
namespace {

constexpr float kResultsDelay = 0.1f;
constexpr int kMaxErrorCodeLength = 500;  // of all the server's codes together

// A handler that throws is logged and the table stays as it is.
EventRouter::Route logged(std::string_view event, std::string_view handlerName) {
    return {event, handlerName};
}
// A handler that throws is logged, and the router then forces a reconnection, because the table
// may have missed a step that later events build on.
EventRouter::Route reconnecting(std::string_view event, std::string_view handlerName) {
    return {.event = event, .handlerName = handlerName, .forcesReconnection = true};
}
// Handled at once even while the player's key is awaited; a failure is only logged.
EventRouter::Route urgent(std::string_view event, std::string_view handlerName) {
    return {.event = event, .handlerName = handlerName, .isUrgent = true};
}

}  // namespace

// Record is deduced from the handler's parameter, so the list of subscriptions names no record
// types. Decrypting and parsing happen inside the router's try block, so a payload that cannot be
// read is treated like a failure of the handler itself.
template <class Record>
void ListnerManager::on(Route route, void (ListnerManager::*handler)(const Record&)) {
    router_.on(route, [this, handler](const std::string& payload) {
        (this->*handler)(parseRecord<Record>(router_.keys.Decrypt(payload)));
    });
}

// The handler gets the sealed or plain text and must open it itself where needed: RoomJoined()
// uses the common key, MyTurnDataObject() the player's own, and PlayerDropped() takes the text as
// the id.
void ListnerManager::onText(Route route, void (ListnerManager::*handler)(const std::string&)) {
    router_.on(route, std::bind_front(handler, this));
}

// Since the payload is neither decrypted nor parsed, its content cannot make these events fail.
void ListnerManager::on(Route route, void (ListnerManager::*handler)()) {
    router_.on(route, [this, handler](const std::string&) { (this->*handler)(); });
}

// The subscriptions hold this object's address and are not taken back here, so it must live as
// long as the router can deliver events.
ListnerManager::ListnerManager(Node& node, EventRouter& router, const Table& table)
    : TableComponent(node), router_(router), table(table) {
    SubscribeToEvents();
}

void ListnerManager::SubscribeToEvents() {
    using Self = ListnerManager;
    onText(logged("roomJoined", "RoomJoined"), &Self::RoomJoined);
    on(logged("gameInitDetail", "GameInitialDetails"), &Self::GameInitialDetails);
    on(logged("gameInfo", "GameInformationData"), &Self::GameInformationData);
    on(reconnecting("playerHistory", "MyHistory"), &Self::MyHistory);
    on(reconnecting("toss", "Toss"), &Self::Toss);
    on(logged("wildCard", "WildCard"), &Self::WildCard);
    on(reconnecting("myCards", "MyCards"), &Self::MyCards);
    on(reconnecting("startGame", "GameStart"), &Self::GameStart);

    on(reconnecting("turn", "Turn"), &Self::Turn);
    // If the player's key is missing, this event makes the router ask for it, and then waits in
    // the queue with the later events that are not urgent.
    onText({.event = "myTurnData", .handlerName = "MyTurnDataObject", .needsMyKey = true}, &Self::MyTurnDataObject);
    onText(logged("currentTimerTime", "CurrentTimerTime"), &Self::CurrentTimerTime);
    on(logged("currentGameState", "GameResume"), &Self::GameResume);
    on(reconnecting("pickedCard", "PickedCard"), &Self::PickedCard);
    on(reconnecting("discardedCard", "DiscardedCard"), &Self::DiscardedCard);
    on(logged("discard_result", "ReshuffleDiscardedCards"), &Self::ReshuffleDiscardedCards);
    on(logged("cannotPickJokerBuzzer", "CannotPickJokerBuzzer"), &Self::CannotPickJokerBuzzer);
    onText(logged("cardAlreadyPicked", "CardAlreadyPicked"), &Self::CardAlreadyPicked);
    on(logged("cardPickingDroppingEnabled", "CardPickingDroppingEnabled"), &Self::CardPickingDroppingEnabled);
    on(reconnecting("autoPlayEnabled", "AutoPlayEnabled"), &Self::AutoPlayEnabled);
    on(reconnecting("myCardsPointsAndGroup", "MyGroupsData"), &Self::MyGroupsData);
    on(logged("hint", "Hint"), &Self::Hint);
    onText(logged("playerDropped", "PlayerDropped"), &Self::PlayerDropped);

    on(logged("declaredCard", "ReceivedDeclaredCard"), &Self::ReceivedDeclaredCard);
    onText(logged("submitYourCards", "SubmitYourCards"), &Self::SubmitYourCards);
    on(logged("cardsAlreadySubmitted", "CardsAlreadySubmitted"), &Self::CardsAlreadySubmitted);
    on(logged("gameOver", "GameOver"), &Self::GameOver);
    on(logged("gameAlreadyCompleted", "GameAlreadyCompleted"), &Self::GameAlreadyCompleted);
    on(logged("gameAlreadyStarted", "GameAlreadyStarted"), &Self::GameAlreadyStarted);
    on(logged("playersNotMatched", "PlayersNotMatched"), &Self::PlayersNotMatched);
    // Queued behind the key, this and the next two would open their panels only once the key had
    // come.
    on(urgent("gameCancel", "GameCancelled"), &Self::GameCancelled);
    on(urgent("gameAuthError", "AuthError"), &Self::AuthError);
    onText(urgent("gameError", "SomethingWentWrong"), &Self::SomethingWentWrong);

    onText(logged("serverDateTime", "ServerDateTime"), &Self::ServerDateTime);
    onText(urgent("heartBeatData", "HeartBeatData"), &Self::HeartBeatData);
}

// The request is marked as answered before anything can throw, so even an unreadable room counts
// as an answer.
void ListnerManager::RoomJoined(const std::string& payload) {
    params.isJoiningRequestReceived = true;
    // The joining watchdog has stopped, so a room that cannot be read or seated must not keep the player on the
    // splash: the table opens, and the next room list or the toss seats it.
    const auto openTable = [this] {
        table.ui.EnableDisableSplashScreen(false);
        table.ui.showRoomNumber();
    };
    try {
        const auto room = parseRecord<RoomJoinedJSON>(router_.keys.Decrypt(payload));
        params.waitingTimerCurrentSeconds = room.waitingTimerTime;
        // The seconds are written first and the timers told afterwards; the other handlers that
        // set a count keep the same order.
        table.timers.toldByTheNews(TimerManager::Count::Waiting);
        params.waitingTimerStarted = params.myPlayer.isWaitingTimerStarted = true;
        params.logFileText = room.roomNumberId;
        table.players.UpdateAllPlayersGO(room.playersInRoomList);
    } catch (...) {
        openTable();
        // Thrown on so that the router logs it; this route forces no reconnection.
        throw;
    }
    openTable();
}

void ListnerManager::GameInitialDetails(const GameInitialDetailsObject& details) {
    params.myPlayer.RummyMode = details.rummyMode;
    params.myPlayer.GameModeIndex = details.gameModeIndex;
    params.myPlayer.GameMode = details.gameMode;
    table.ui.showGameType();
    table.preferences.showStoredStates();
}

void ListnerManager::GameInformationData(const GameInformation& information) {
    table.ui.GameInformationPanelValueSetter(information);
}

void ListnerManager::MyHistory(const HistoryObject& history) {
    table.history.CreateHistory(history);
}

// Takes the contest's terms afresh, because a converted contest can come with another player limit
// than the room had. The seats are updated before the toss cards are handed out to them. Anything
// that throws on the way leads to a reconnection.
void ListnerManager::Toss(const TossJSON& toss) {
    LocalPlayer& me = params.myPlayer;
    me.RummyMode = toss.rummyMode;
    me.GameMaxPlayerLimit = toss.gameMaxPlayerLimit;
    me.totalAutoplayChances = toss.maxAutoPlayChances;
    me.GameMode = toss.gameMode;
    me.GameEntryFee = toss.gameEntryFee;
    me.PointValue = toss.pointValue;
    me.adminCommission = toss.adminComission;
    table.ui.ShowPlayerDetailsOnUI();

    params.tossStarted = true;
    table.players.UpdateAllPlayersGO(toss.playersInRoom);
    table.ui.EnableTableContainer(TableArea::Toss);
    table.toss.DistributeTossCardsToPlayers(toss);
    params.waitingTimerEnded = true;
    params.playerMaxGroupCount = toss.playerMaxGroupCount;
    table.players.UpdatePlayersStatusText("Toss");
    // With a new limit of 2 the notice reads "Contest converted into 2 player contest".
    if (!toss.isConvertedContest) return;
    log.info("Contest Conversion text");
    table.ui.OpenNotificationBar(fmt::format("Contest converted into {} player contest", toss.gameMaxPlayerLimit));
}

void ListnerManager::WildCard(const CardObject& card) {
    table.ui.CreateWildCard(card);
}

// The hand is only kept here; GameStart() lays it out. A hand that arrives again before the start
// replaces the earlier one.
void ListnerManager::MyCards(const AllGroupsObject& groups) {
    params.myPlayer.myGroupsData = groups;
}

// Needs the hand from MyCards() and the wild card to be there already. A start is taken for a
// repeat when the game is running and no new hand is waiting; if a new hand has come, it is dealt
// even then.
void ListnerManager::GameStart() {
    params.myPlayer.isGameStarted = true;
    // The start said again finds the hand on the table, perhaps already regrouped or with a card picked: it stays.
    if (params.gameStarted && !params.myPlayer.myGroupsData) return log.info("the game has already started");
    table.toss.DisableTossCards();
    table.ui.EnableTableContainer(TableArea::DeckSlot);
    // Taking the hand out empties the slot, which is how a repeated start is recognised above.
    const auto dealt = std::exchange(params.myPlayer.myGroupsData, {});
    // The throw makes the router reconnect, and the snapshot then brings the hand and the wild
    // card.
    if (!dealt || !params.wildCard) throw std::runtime_error("there are no cards to deal");
    table.groups.CreateAllGroups(*dealt, true);
    // Set only after the hand has been laid out, so a failure before this line does not pass for a
    // started game.
    params.gameStarted = true;
    table.players.UpdatePlayersStatusText("");
    table.ui.EnableGameStartButtons();
}

void ListnerManager::Turn(const TurnJSON& turn) {
    table.players.seatOf(turn.turnPlayerID);  // a stranger's turn means that the seats are out of date
    // Here false stands for a live turn; ReconnectionManager passes true when it restores one from
    // a snapshot.
    table.turns.TurnPlayer(turn, false);
}

// Sealed with the player's own key, which the route makes sure of before this runs. Data for
// another player's turn is dropped without an error.
void ListnerManager::MyTurnDataObject(const std::string& payload) {
    const auto turn = parseRecord<MyTurnJSON>(router_.keys.DecryptMine(payload));
    if (params.isMe(turn.turnPlayerID)) table.turns.UpdateMyTurnData(turn, false);
}

// The payload is a bare number as text. It goes through turnTimeFromTheNews(), as the turn times
// in GameResume() and in the snapshot do, so that all three are treated alike.
void ListnerManager::CurrentTimerTime(const std::string& payload) {
    params.currentLeftTurnTimerTime = turnTimeFromTheNews(parseFloat(router_.keys.Decrypt(payload)));
}

void ListnerManager::GameResume(const CurrentGameState& state) {
    params.currentLeftTurnTimerTime = turnTimeFromTheNews(parseFloat(state.currentTurnTimerTime));
    params.waitingTimerCurrentSeconds = state.currentWaitingTimerTime;
    params.submitTimerCurrentSeconds = parseFloat(state.currentSubmitTimerTime);
    table.timers.toldByTheNews(TimerManager::Count::Waiting);
    table.timers.toldByTheNews(TimerManager::Count::Submit);
}

// For the player's own pick no card is moved here, and the server's flags decide which decks
// blink. For another player the card is moved and both decks stop blinking.
void ListnerManager::PickedCard(const ReceivedCardPickedJSON& pick) {
    if (params.isMe(pick.pickedCardPlayerID))
        return table.ui.UpdateDecksBlinking(pick.closeDeckAnimation, pick.openDeckAnimation);
    table.cards.PickedServerCard(pick.pickedCard, pick.pickedCardPlayerID, pick.pickedCardDeck);
    table.ui.UpdateDecksBlinking(false, false);
}

void ListnerManager::DiscardedCard(const CardDiscardReceiveJSON& discard) {
    table.cards.DiscardOpponentCard(discard.discardedCard, discard.playerID);
    params.isCardDiscarded = false;
}

// The pile is replaced as a whole, not edited, so the table matches the server's list whatever it
// showed before. A reconnection uses the same call.
void ListnerManager::ReshuffleDiscardedCards(const ReshuffleDiscardedCardsObject& pile) {
    table.cards.replaceOpenPile(pile.discardedCards);
    table.ui.announceReshuffle(pile.reshuffleCounter);
}

void ListnerManager::CannotPickJokerBuzzer() {
    table.ui.OpenNotificationBar(JOKER_PICK_FROM_DISCARDED_DECK_STRING);
}

void ListnerManager::CardAlreadyPicked(const std::string& payload) {
    log.info("CardAlreadyPicked received " + payload);
    table.ui.OpenNotificationBar(CARD_ALREADY_PICKED);
}

// The record is not read, since the event itself is the message, but it must still decrypt and
// parse for this to be reached.
void ListnerManager::CardPickingDroppingEnabled(const CardPickingEnabledJSON&) {
    if (params.isDeclarePanelPanelOpen) table.panels.CloseDeclarePanel(false);
    table.ui.SetBottomBarButtonState(false);
}

void ListnerManager::AutoPlayEnabled(const AutoPlayJSON& move) {
    table.autoplay.AutoPlay(move);
}

void ListnerManager::MyGroupsData(const AllGroupsObject& groups) {
    log.info("DataValidation Received " + writeRecord(groups));
    // Every verdict is counted, so that the next is matched to its request.
    const bool isOnTheLatest = table.emitter.groupings.isOnTheLatest(groups);
    // A verdict on an earlier arrangement, or on a hand that has lost or gained a card since, would undo the player's
    // last move; the next one is on its way. Where it still describes the hand as it lies, its labels hold.
    if (!table.hand.isAheadOfServer) table.validation.SetGroupValidationStatus(groups, isOnTheLatest);
}

void ListnerManager::Hint(const HintObject& hint) {
    log.info("hintData " + writeRecord(hint));
    table.hints.SetHintData(hint);
}

// The payload is the bare player id, used as it came without decrypting.
void ListnerManager::PlayerDropped(const std::string& playerId) {
    table.players.SetDroppedPlayer(table.players.seatOf(playerId));
}

// The player's own declaration is shown whether valid or not, with its groups and points. Another
// player's card goes to the finish slot only if the declaration is valid; an invalid one just
// marks the seat.
void ListnerManager::ReceivedDeclaredCard(const ReceivedDeclaredCardJSON& declaration) {
    Player& declarer = table.players.seatOf(declaration.turnPlayerID);
    params.submitTimerCurrentSeconds = parseFloat(declaration.currentSubmitTimerSeconds);
    table.timers.toldByTheNews(TimerManager::Count::Submit);
    params.isCardPickedFromDeck = false;
    if (params.isMe(declaration.turnPlayerID)) {
        table.finishSlot.SetDeclaredCard(declaration.isValidDeclaration, declaration.card);
        // The groups are sealed a second time inside the record: the common key has opened the
        // record, and the player's own key opens these.
        table.validation.SetGroupValidationStatus(
            parseRecord<AllGroupsObject>(router_.keys.DecryptMine(declaration.playerGroupCards)));
        params.receivedServerResponseForDeclaredCard = true;
        table.ui.SetBottomBarButtonState(false);
        table.score.DisplayTotalScore(declaration.points);
    } else if (declaration.isValidDeclaration) {
        table.finishSlot.DeclareCardByOpponent(declaration.card, declarer, declaration.playerName, false);
    }
    declarer.showDeclared(declaration.isValidDeclaration);
}

void ListnerManager::SubmitYourCards(const std::string& payload) {
    log.info("SubmitYourCards " + payload);
}

void ListnerManager::CardsAlreadySubmitted() {
    // A player who has dropped has no hand to submit, so neither the flag nor the buttons change.
    if (params.isDropped) return;
    params.cardsSubmitted = true;
    table.ui.SetBottomBarButtonState(false);
}

// Ignored once the score board has its data, so a result sent again does not fill it twice. The
// turn, the countdown and the blinking are stopped at once; the score board follows after the
// delay.
void ListnerManager::GameOver(const GameOverObject& results) {
    if (params.isScoreBoardDataSet) return;
    endGame();
    params.isMyTurn = false;
    params.currentLeftTurnTimerTime = 0;
    table.ui.UpdateDecksBlinking(false, false);
    table.ui.SetBottomBarButtonState(true);
    table.players.UpdatePlayersStatusText("GameOver");
    // The results are captured by copy, because the parsed record is gone when the delay ends. The
    // seats are read at that later moment, not now.
    after(kResultsDelay, [this, results] {
        for (const auto& [id, seat] : table.players.allPlayers) seat->countDownText.hide();
        table.scoreBoard.SetDetailsInScoreBoard(results);
    });
}

void ListnerManager::GameAlreadyCompleted(const GameAlreadyCompletedJSON& result) {
    // Parsed before any state changes, so an unreadable value throws while the game is still
    // untouched.
    const bool isWon = parseBool(result.isWon);
    endGame();
    // From here on isDecidedAlready() holds back a late playersNotMatched, which would otherwise
    // open its panel over this one.
    isAlreadyCompleted_ = true;
    params.isDropped = true;
    table.ui.SetBottomBarButtonState(true);
    table.panels.OpenGameAlreadyCompletedPanel(isWon, result.playerWinningAmount, result.rank);
}

// Unlike the closing events this does not call endGame(), so gameOver keeps its value; the player
// just counts as dropped.
void ListnerManager::GameAlreadyStarted() {
    params.isDropped = true;
    params.isJoiningRequestReceived = true;  // it is an answer too, so the joining watchdog must not bark
    log.info("gameAlreadyStarted");
    table.panels.OpenGameAlreadyStartedPanel();
}

// The check comes before endGame() so that a result already given is left wholly as it is.
void ListnerManager::PlayersNotMatched() {
    log.info("PlayerNotMatched");
    if (isDecidedAlready("playersNotMatched")) return;
    endGame();
    table.panels.OpenPlayersNotMatchedPanel();
}

// A cancellation, a failed login and an error may be the server's later word on a game that was played: each opens
// its panel over the result, and the panel's own way home closes the table.
void ListnerManager::GameCancelled() {
    endGame();
    table.panels.OpenGameCancelledPanel();
}

void ListnerManager::AuthError() {
    endGame();
    table.panels.OpenAuthenticationFailedPanel();
}

void ListnerManager::SomethingWentWrong(const std::string& code) {
    log.info("Something went wrong " + code);
    // The first code replaces the placeholder and later ones are added after a comma: "12" and
    // then "7" give "12,7". The text is cut at 500 characters, which keeps the earliest codes.
    params.errorCode =
        firstCharacters(params.errorCode == kNoErrorCode ? code : params.errorCode + "," + code, kMaxErrorCodeLength);
    endGame();
    table.panels.OpenSomethingWentWrongPanel(params.errorCode);
}

// Once the score board has given the result, or the server has said that the game ended while the player was away,
// news that nobody was matched cannot be true of that game: the result that the server gave stands, with nothing over
// it.
bool ListnerManager::isDecidedAlready(std::string_view event) const {
    if (!params.isScoreBoardDataSet && !isAlreadyCompleted_) return false;
    log.info(fmt::format("{} after the result, left alone", event));
    return true;
}

// Shared by the events that end the game. It only assigns fixed values and stops the sound, so an
// error that arrives after the result can go through it again.
void ListnerManager::endGame() {
    params.gameOver = true;
    params.timerIsRunning = false;
    audio.Stop(sound::Timer);
}

// The time arrives unsealed, so it is parsed without any key; the same goes for the heartbeat
// below.
void ListnerManager::ServerDateTime(const std::string& payload) {
    table.ui.showServerTime(parseRecord<TimeData>(payload));
}

// Its route is urgent, so a heartbeat is measured when it arrives and not after a wait for the
// key.
void ListnerManager::HeartBeatData(const std::string& payload) {
    table.ping.NewPingValue(parseRecord<HeartBeatObject>(payload));
}

}  // namespace mg::rummy
