#pragma once

#include "games/rummy/state/table_component.h"
#include "kit/session/connection.h"

namespace mg::rummy {

// The table's one connection, sealed with the common socket key.
class SocketConnectionManager : public TableComponent {
public:
    explicit SocketConnectionManager(Node& node);

    void EstablishConnection();
    void ConnectToSocket() { EstablishConnection(); }
    // The watchdog opens the next connection, and the server's snapshot then repairs the table.
    void ForcedReconnection();
    void disconnect();

    bool hasManager() const { return hasManager_; }
    // An attempt is under way, and has neither connected nor failed; the watchdog starts no other meanwhile.
    bool isOpening() const { return opening_; }

    Signal<> onConnected;
    Signal<> onCannotConnect;

private:
    kit::GameLog silentLog_;  // hands and turns are not for the log
    bool opening_ = false;
    bool hasManager_ = false;

public:
    kit::Connection& connection;
};

}  // namespace mg::rummy
