#include "games/rummy/net/socket_connection_manager.h"

#include "kit/settings.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

SocketConnectionManager::SocketConnectionManager(Node& node)
    : TableComponent(node),
      silentLog_(engine(), {.isOn = [] { return false; }}),
      connection(node.add<kit::Connection>(silentLog_)) {
    connection.cipher.key = engine().shared<kit::Settings>().rummyKey;
    connection.hasEnded = [this] { return params.gameOver; };
    // A table that this player sits at already is taken up again by the reconnection request, which names it.
    connection.opensWith({.joins = {"joinGame", "sendRecoonection"}, .beforeJoin = {"heartBeat"}});
    connection.cipher.onFailure = [&log = log](std::string_view error) { log.info(error); };
    connection.onConnect.add(*this, [this] {
        log.info("OnConnectedToServer");
        opening_ = false;
        params.connectedToServer = true;
        onConnected();
    });
    connection.onDisconnect.add(*this, [this] {
        log.info("disconnected");
        params.connectedToServer = false;
    });
    // The socket gives an attempt its whole connect timeout, and says when one has failed.
    connection.onError.add(*this, [this](const std::string&) { opening_ = false; });
}

void SocketConnectionManager::EstablishConnection() {
    log.info("inside establish connection");
    params.connectedToServer = false;
    try {
        connection.open(params.socketServerUrl);
        hasManager_ = opening_ = true;
    } catch (const std::exception& error) {
        onCannotConnect();
        log.error(fmt::format("inside establish connection exception {}", error.what()));
    }
}

void SocketConnectionManager::ForcedReconnection() {
    disconnect();
    log.info("ForcedReconnection() called");
}

void SocketConnectionManager::disconnect() {
    opening_ = false;
    connection.close();
    params.connectedToServer = false;
}

}  // namespace mg::rummy
