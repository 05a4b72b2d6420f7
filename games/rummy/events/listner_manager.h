/*
 * Keeps the handlers for the table's server events, all private and reached only through the
 * router. The constructor subscribes them, and after that each event arrives as a call with a
 * parsed record, raw text or nothing. The handlers work together through the shared params and the
 * table's parts, with a single flag of their own for a game that ended without the player.
 */
#pragma once

#include "games/rummy/events/event_router.h"
#include "games/rummy/events/table.h"

namespace mg::rummy {

// What each of the server's events does to the table.
class ListnerManager : public TableComponent {
public:
    // Subscribes at once, so the table's parts must be ready for events when this is called.
    ListnerManager(Node& node, EventRouter& router, const Table& table);

private:
    using Route = EventRouter::Route;

    void SubscribeToEvents();
    // The handler's signature chooses between the two forms of on(); raw text has a name of its
    // own.
    template <class Record>
    void on(Route route, void (ListnerManager::*handler)(const Record&));           // sealed with the common key
    void onText(Route route, void (ListnerManager::*handler)(const std::string&));  // as it came
    void on(Route route, void (ListnerManager::*handler)());                        // the payload is not read

    // Before the game
    void RoomJoined(const std::string& payload);
    void GameInitialDetails(const GameInitialDetailsObject& details);
    void GameInformationData(const GameInformation& information);
    void MyHistory(const HistoryObject& history);
    void Toss(const TossJSON& toss);
    void WildCard(const CardObject& card);
    // Stores the hand that GameStart() deals, so it has to come first.
    void MyCards(const AllGroupsObject& groups);
    void GameStart();

    // Turns
    void Turn(const TurnJSON& turn);
    // Raw text because it is opened with the player's own key, not the common one.
    void MyTurnDataObject(const std::string& payload);
    void CurrentTimerTime(const std::string& payload);
    void GameResume(const CurrentGameState& state);
    void PickedCard(const ReceivedCardPickedJSON& pick);
    void DiscardedCard(const CardDiscardReceiveJSON& discard);
    void ReshuffleDiscardedCards(const ReshuffleDiscardedCardsObject& pile);
    void CannotPickJokerBuzzer();
    void CardAlreadyPicked(const std::string& payload);
    void CardPickingDroppingEnabled(const CardPickingEnabledJSON&);
    void AutoPlayEnabled(const AutoPlayJSON& move);
    void MyGroupsData(const AllGroupsObject& groups);
    void Hint(const HintObject& hint);
    void PlayerDropped(const std::string& playerId);

    // The end
    void ReceivedDeclaredCard(const ReceivedDeclaredCardJSON& declaration);
    void SubmitYourCards(const std::string& payload);
    void CardsAlreadySubmitted();
    void GameOver(const GameOverObject& results);
    void GameAlreadyCompleted(const GameAlreadyCompletedJSON& result);
    void GameAlreadyStarted();
    void PlayersNotMatched();
    void GameCancelled();
    void AuthError();
    void SomethingWentWrong(const std::string& code);
    // Not an event: the common step of the handlers that end the game.
    void endGame();
    bool isDecidedAlready(std::string_view event) const;

    // At any time
    void ServerDateTime(const std::string& payload);
    void HeartBeatData(const std::string& payload);

    // Also used for its keys by the handlers that open raw text themselves.
    EventRouter& router_;
    // Set by GameAlreadyCompleted() and not cleared again in this class.
    bool isAlreadyCompleted_ = false;  // the server gave the result of a game that ended without the player
    Table table;
};

}  // namespace mg::rummy
