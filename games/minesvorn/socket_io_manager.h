#pragma once

#include "games/minesvorn/round_flow.h"
#include "kit/latency/round_trip.h"

namespace mg::minesvorn {

// The session: it connects, authenticates and pings, replaces a lost connection at once, and hands the events of a
// round to the RoundFlow.
class SocketIoManager : public Component, private Screens {
public:
    SocketIoManager(Node& root, GlobalParam& params, const Screens& screens, kit::Connection& connection,
                    Emitter& emitter, RoundFlow& round);

    void StartSocketWithAuth();
    void SocketConnectionn();
    // Forgets the connection and all that came of it, without a word to the server.
    void endSession();
    // For a connection that the game closes itself.
    void cancelResultPause() { round.cancelResultPause(); }
    // No server event is bound to this.
    void WinHistory(const std::string& payload);

    Signal<float> onPing;  // the round trip, in milliseconds

private:
    template <class Record>
    void on(std::string_view event, std::string_view emptyWarning, std::function<void(const Payload<Record>&)> handler,
            std::function<void()> onEmpty = {});
    void EventSubscirber();
    bool warnsOfEmpty(const std::string& payload, std::string_view warning);
    std::string Decryptdata(const std::string& payload) const;

    void OnConnectedServer();
    void OnDisconnected();
    void giveUp();
    void AuthplayerResponse(const std::string& payload);
    void enterHome();
    void PongResp(const std::string& payload);

    GlobalParam& params;
    kit::Connection& connection;
    Emitter& emitter;
    RoundFlow& round;

    bool isConnected = false;  // ever
    bool isReconnecting = false;
    Task watchdog_;
    Task pingCo;
    kit::RoundTrip& roundTrip_ = node().add<kit::RoundTrip>();  // from the last ping
};

}  // namespace mg::minesvorn
