#pragma once

#include "games/rummy/net/grouping_requests.h"
#include "games/rummy/net/socket_connection_manager.h"

namespace mg::rummy {

// Which of the cards' marks a list of the hand carries. A mark that is not asked for is taken off the cards.
struct HandQuery {
    bool declaration = false;  // includes the card on the finish slot
    bool getPickedCard = false;
    bool getDiscardedCard = false;
};

// Everything the table tells the server. A hand of the wrong size is never sent: it forces a reconnection instead.
class EmitterManager : public TableComponent {
public:
    using HandSource = std::function<std::vector<CardObject>(HandQuery)>;

    EmitterManager(Node& node, SocketConnectionManager& socket, HandSource hand);

    void JoinGame();
    void SendReconnectionRequest();
    void RequestDecryptionKey();
    void SendHeartBeat(const HeartBeatObject& heartBeatObj);
    void PickCard(std::string_view pickedDeckName);
    void DiscardCard(const CardObject& card, int points);
    void SendGroupCardsData(bool sendPickedDiscardCard);
    void DeclareCard();
    void SubmitCardsToServer();
    void LeaveGame();
    void DropOtherPlayer();
    void GamePaused();
    void reportError(std::string_view methodName, std::string_view error);

    Signal<> onLeaveWhileOffline;
    GroupingRequests groupings;

private:
    bool holds(const std::vector<CardObject>& cards, int count, std::string_view sender);
    std::string points() const { return std::to_string(params.myPoints); }

    SocketConnectionManager& socket_;
    kit::Connection& connection_;
    const LocalPlayer& me_;
    HandSource GetCurrentPlayingCards;
};

}  // namespace mg::rummy
