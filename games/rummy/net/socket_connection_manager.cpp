#include "games/rummy/net/socket_connection_manager.h"

#include "kit/settings.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

constexpr float kAttemptSeconds = 5;

}  // namespace

SocketConnectionManager::SocketConnectionManager(Node& node)
    : TableComponent(node),
      silentLog_(engine(), {.isOn = [] { return false; }}),
      connection(node.add<kit::Connection>(silentLog_)) {
    connection.cipher.key = engine().shared<kit::Settings>().rummyKey;
    // A table that this player sits at already is taken up again by the reconnection request, which names it.
    connection.opensWith({.joins = {"joinGame", "sendRecoonection"}, .beforeJoin = {"heartBeat"}});
    connection.cipher.onFailure = [&log = log](std::string_view error) { log.info(error); };
    connection.onConnect.add(*this, [this] {
        log.info("OnConnectedToServer");
        opening_.stop();
        params.connectedToServer = true;
        onConnected();
    });
    connection.onDisconnect.add(*this, [this] {
        log.info("disconnected");
        params.connectedToServer = false;
    });
    connection.onError.add(*this, [this](const std::string&) { opening_.stop(); });
}

void SocketConnectionManager::EstablishConnection() {
    log.info("inside establish connection");
    params.connectedToServer = false;
    try {
        connection.open(params.socketServerUrl);
        hasManager_ = true;
        opening_ = after(kAttemptSeconds, [] {});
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
    opening_.stop();
    connection.close();
    params.connectedToServer = false;
}

}  // namespace mg::rummy
