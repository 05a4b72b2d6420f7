#pragma once

#include "games/rummy/net/emitter_manager.h"
#include "games/rummy/screens/panels.h"
#include "games/rummy/table/ping_manager.h"
#include "games/rummy/table/second_ticker.h"

namespace mg::rummy {

// Keeps the table connected: watches whether the server can be reached, reconnects, joins and sends the heartbeat.
class InternetConnectionManager : public TableComponent {
public:
    InternetConnectionManager(Node& node, SocketConnectionManager& socket, EmitterManager& emitter, PingManager& ping,
                              Panels& panels);

    void StartInternetChecking(std::string url);

    void update(float elapsed) override;
    void onPause(bool paused) override;

private:
    Routine CheckInternetConnection();
    void resumeChecking();
    void markOffline(std::string_view reason);
    void keepConnected();
    void OnConnectedToServer();

    SocketConnectionManager& socket_;
    EmitterManager& emitter_;
    PingManager& ping_;
    Panels& panels_;
    std::string internetRechabilityURL;
    bool initialInternetCheckingDone = false;
    bool leftTable_ = false;  // for the background
    Task checking_;
    SecondTicker watchdog_;
};

}  // namespace mg::rummy
