#pragma once

#include "games/minesvorn/socket_io_manager.h"
#include "kit/session/reachability.h"

namespace mg::minesvorn {

// Watches the device's network, the way to the server and the ping, and closes the connection when the network goes or
// the app goes to the background.
class Reconnection : public Component, private Screens {
public:
    Reconnection(Node& root, GlobalParam& params, const Screens& screens, kit::Connection& connection, Emitter& emitter,
                 SocketIoManager& session);

    void onStart() override { repeatChecks(); }
    void update(float elapsed) override;
    void onPause(bool paused) override;

private:
    void repeatChecks();
    void StartInternetChecking();
    void onChecked(bool answered);
    void judgePing(float milliseconds);
    void SocketDis();
    void SocketCon();
    void Reconnect();

    GlobalParam& params;
    kit::Connection& connection;
    Emitter& emitter;
    SocketIoManager& session;
    kit::Reachability& request_ = node().add<kit::Reachability>();
    Task checks_;
    bool isInternetConnect = false;  // as the device last said
};

}  // namespace mg::minesvorn
