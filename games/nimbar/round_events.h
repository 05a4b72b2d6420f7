/*
 * Declares the component that carries the server's room messages to the shared state and the
 * screens. Its handlers are private because they are reached through the subscriptions that the
 * constructor makes.
 */
#pragma once

#include "games/nimbar/network_handler.h"

namespace mg::nimbar {

// What the server says within a room. An event that cannot be read is logged and dropped.
class RoundEvents : public Component {
public:
    RoundEvents(Node& root, Services& game, Emitter& emitter, Screens ui, GameManager& flow, NetworkHandler& network);

private:
    void NextRoundTime(const std::string& seconds);
    void StartCountDownTime(const std::string& details);
    void WaitingTime(const std::string& seconds);
    void GameStatus(const Json& round);
    void endRound(bool roomTimeOver);
    void MultiplerValue(const std::string& multiplier);
    void PreviousRoomStatus(const std::string& status);

    void BetPlaceError(const std::string& reason);
    void BetCancelRequest(const Json& reply);
    void CashoutRequest(const Json& reply);
    void WalletResponse(const Json& reply);

    void LiveUserList(const Json& list);
    void BetHistory(const BetHistoryDetails& history);
    void LastBetsHistory(const BetHistoryDetails& history);
    void SomeThingWentWrong(const std::string& payload);

    Services& game;
    // Taken from game, which must stay declared above it: members are initialised in the order of
    // their declaration.
    Values& values = game.values;
    Emitter& emitter;
    // Held by value, yet it is a struct of references, so it reaches the same screens as the
    // caller's.
    Screens ui;
    GameManager& flow;
    NetworkHandler& network;
};

}  // namespace mg::nimbar
